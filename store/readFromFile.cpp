#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "store/l1store.h"

namespace {
void localTerminationProcedure() {
  if (getAppTerminatePermission() == 1) {
    std::fputs("\n\tExiting.\n\n", stderr);
    std::exit(1);
  }
  std::fputs("\n\tSERIOUS ERROR!\n\n", stderr);
}
}  // namespace

int32_t readFromFile(int fd, void *buffer, uint32_t count) {
  uint32_t total = 0;
  ssize_t got = 0;
  // A regular file delivers the whole count in one read; the loop only
  // guards against a read that is cut short by the system.
  while (total < count && (got = read(fd, static_cast<char *>(buffer) + total, count - total)) > 0)
    total += static_cast<uint32_t>(got);
  if (total == count) return static_cast<int32_t>(count);
  std::perror("readFromFile\n\t");
  std::fprintf(stderr, "Tried reading %u bytes, read %u\n", count, got < 0 ? 0xFFFFFFFFu : total);
  localTerminationProcedure();
  return -1;
}
