#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "store/storeInternal.hpp"

// A failed stat and a file that is not a whole number of records (a file
// shorter than its header among them) end the process with status 1.  So
// does a file of whole records that take more than 4294967295 bytes (or
// number 2147483647 or more): counts are 32-bit, and the store reads no more.
int32_t getFilesStructCount(const char *path, int32_t size, int headerFlag) {
  if (fileExists(path) == 0) return 0;
  struct stat status;
  if (stat(path, &status) != 0) {
    std::fprintf(stderr, "stat for %s failed.  Exiting.\n\n", path);
    std::exit(1);
  }
  int64_t bytes = status.st_size;
  if (headerFlag != 0) bytes -= l1::dayFileHeaderBytes;
  if (bytes < 0 || size <= 0 || bytes % size != 0) {
    std::fprintf(stderr, "non-integral number of structs calculated for %s\n", path);
    std::fputs("Exiting.\n\n", stderr);
    std::exit(1);
  }
  if (bytes > UINT32_MAX || bytes / size > INT32_MAX - 1) {
    std::fprintf(stderr, "%s holds more records than the store reads\n", path);
    std::fputs("Exiting.\n\n", stderr);
    std::exit(1);
  }
  return static_cast<int32_t>(bytes / size);
}
