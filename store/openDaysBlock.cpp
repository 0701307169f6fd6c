/*
 * Opens a day file read-only, ending the process on failure, and finds the run of records a
 * retrieval needs.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "store/storeInternal.hpp"

namespace l1 {

int openDayFile(const char *path) {
  const int fd = open(path, O_RDONLY);
  if (fd < 0) {
    std::perror("getSubsetOfDaysStructs\n\t");
    std::fprintf(stderr, "Unable to open file %s\n\nExiting.\n\n", path);
    std::exit(1);
  }
  return fd;
}

// Gives an open descriptor with block holding the first index and count, or -1 and an empty block
// when no record lies in range; the caller closes the descriptor.
int openDaysBlock(Day1996 day, const char *path, const RecordKind &kind, SecondsSince1996 lo,
                  SecondsSince1996 stop, DayBlock &block) {
  block = {};
  const int32_t count = getFilesStructCount(path, kind.size, 1);
  if (count == 0) return -1;
  const int fd = openDayFile(path);
  const std::string name(kind.name);
  BlockNumbers numbers;
  getDataBlockStartAndStopNumbers(day, fd, name.c_str(), lo, stop, count, &numbers);
  if (numbers.first < 0 || numbers.last < numbers.first) {
    close(fd);
    return -1;
  }
  block = {numbers.first, numbers.last - numbers.first + 1};
  return fd;
}

}  // namespace l1
