#include <cstdio>
#include <cstdlib>

#include "frame/printTool.hpp"

namespace {

[[noreturn]] void stopWithUsage(const char *tool) {
  std::fprintf(stderr, "usage: %s start-yymmdd start-hhmmss stop-yymmdd stop-hhmmss\n", tool);
  std::exit(2);
}

// A decimal number of one to six digits, nothing else: no sign, no blank.
bool isArgumentNumber(const char *text) {
  int digits = 0;
  for (; text[digits] != '\0'; ++digits) {
    if (digits == 6 || text[digits] < '0' || text[digits] > '9') return false;
  }
  return digits > 0;
}

// The yymmdd argument as a number; a date outside the time base (years
// 1996 to 2040, months 1 to 12) ends the process with status 2.
int32_t dateArgument(const char *tool, const char *which, const char *text) {
  const long ymd = std::atol(text);
  const long yy = ymd / 10000;
  const long year = yy + 1900 < 1950 ? yy + 2000 : yy + 1900;
  const long month = (ymd / 100) % 100;
  if (year < 1996 || year > 2040 || month < 1 || month > 12) {
    std::fprintf(stderr, "%s: %s date %s is not a date from 960101 to 401231\n", tool, which, text);
    std::exit(2);
  }
  return static_cast<int32_t>(ymd);
}

}  // namespace

TimeRange toolTimeRange(int argc, char **argv) {
  if (argc < 5) stopWithUsage(argv[0]);
  for (int i = 1; i <= 4; ++i) {
    if (!isArgumentNumber(argv[i])) stopWithUsage(argv[0]);
  }
  const int32_t startDate = dateArgument(argv[0], "start", argv[1]);
  const int32_t stopDate = dateArgument(argv[0], "stop", argv[3]);
  return {cvtToSec1996_ymd_hms(startDate, static_cast<int32_t>(std::atol(argv[2]))),
          cvtToSec1996_ymd_hms(stopDate, static_cast<int32_t>(std::atol(argv[4])))};
}
