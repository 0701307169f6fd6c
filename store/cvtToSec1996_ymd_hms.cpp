/*
 * Converts packed yymmdd and hhmmss integers into seconds since 1996.
 */
#include "store/l1store.h"

SecondsSince1996 cvtToSec1996_ymd_hms(int32_t ymd, int32_t hms) {
  const int32_t yy = ymd / 10000;
  DateTime1996 calendar;
  // A two-digit year below 50 means 20xx and any other means 19xx: 960101 gives 1996 and 300101
  // gives 2030.
  calendar.year = yy + 1900 < 1950 ? yy + 2000 : yy + 1900;
  calendar.month = (ymd / 100) % 100;
  calendar.day = ymd % 100;
  calendar.hour = hms / 10000;
  calendar.minute = (hms / 100) % 100;
  calendar.second = hms % 100;
  return cvtToSec1996(calendar);
}
