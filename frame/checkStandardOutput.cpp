#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/printTool.hpp"

void checkStandardOutput(const char *tool, bool flush) {
  const bool flushFailed = flush && std::fflush(stdout) != 0;
  if (!flushFailed && std::ferror(stdout) == 0) {
    return;
  }
  // errno still holds the failed write's error: nothing since has set it.
  const int error = errno != 0 ? errno : EIO;
  std::fprintf(stderr, "%s: error writing standard output: %s\n", tool, std::strerror(error));
  std::exit(1);
}
