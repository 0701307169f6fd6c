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

// The count may reach 4 GiB - 1 and is returned as a 64-bit value.  One read
// delivers at most about 2 GiB, and the system may cut any read short: the
// reads go on until the whole count is in or the file or a read fails.
int64_t readFromFile(int fd, void *buffer, uint32_t count) {
  uint32_t total = 0;
  ssize_t got = 0;
  while (total < count && (got = read(fd, static_cast<char *>(buffer) + total, count - total)) > 0)
    total += static_cast<uint32_t>(got);
  if (total == count) return count;
  std::perror("readFromFile\n\t");
  std::fprintf(stderr, "Tried reading %u bytes, read %u\n", count, got < 0 ? 0xFFFFFFFFu : total);
  localTerminationProcedure();
  return -1;
}
