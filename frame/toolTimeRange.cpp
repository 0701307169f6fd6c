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

// The message of a date outside the time base, and status 2.
[[noreturn]] void stopWithDate(const char *tool, const char *which, const char *date) {
  std::fprintf(stderr, "%s: %s date %s is not a date from 960101 to 401231\n", tool, which, date);
  std::exit(2);
}

// The time of a yymmdd and an hhmmss argument.  A date outside the time base
// (years 1996 to 2040, months 1 to 12), or a day 00 of January 1996 whose
// time, counted on, stays before its end (before the first second of 1996),
// ends the process with status 2.  Every other day and time counts on.
SecondsSince1996 argumentTime(const char *tool, const char *which, const char *dateText, const char *timeText) {
  const long ymd = std::atol(dateText);
  const long hms = std::atol(timeText);
  const long yy = ymd / 10000;
  const long year = yy + 1900 < 1950 ? yy + 2000 : yy + 1900;
  const long month = (ymd / 100) % 100;
  if (year < 1996 || year > 2040 || month < 1 || month > 12) stopWithDate(tool, which, dateText);
  const long secondsOfDay = hms / 10000 * 3600 + hms / 100 % 100 * 60 + hms % 100;
  if (ymd == 960100 && secondsOfDay < 86400) stopWithDate(tool, which, dateText);
  return cvtToSec1996_ymd_hms(static_cast<int32_t>(ymd), static_cast<int32_t>(hms));
}

}  // namespace

TimeRange toolTimeRange(int argc, char **argv) {
  if (argc < 5) stopWithUsage(argv[0]);
  for (int i = 1; i <= 4; ++i) {
    if (!isArgumentNumber(argv[i])) stopWithUsage(argv[0]);
  }
  const SecondsSince1996 start = argumentTime(argv[0], "start", argv[1], argv[2]);
  const SecondsSince1996 stop = argumentTime(argv[0], "stop", argv[3], argv[4]);
  return {start, stop};
}
