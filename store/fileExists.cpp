/*
 * Checks a path with stat: 1 when it exists, 0 when missing; any other failure is reported, then
 * ends the process when permitted, else gives -1.
 */
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "store/l1store.h"

namespace {
void localTerminationProcedure() {
  if (getAppTerminatePermission() == 1) {
    std::fputs("\n\tExiting.\n\n", stderr);
    std::perror("error");
    std::exit(1);
  }
  std::fputs("\n\tSERIOUS ERROR!\n\n", stderr);
}
}  // namespace

int fileExists(const char *path) {
  struct stat status;
  if (stat(path, &status) == 0) return 1;
  if (errno == ENOENT) return 0;
  const int error = errno;
  std::fprintf(stderr, "stat for %s failed.\n", path);
  std::fprintf(stderr, "errno = %d\n", error);
  // Restored so that perror reports the stat error rather than one left by fprintf.
  errno = error;
  localTerminationProcedure();
  return -1;
}
