#include "store/l1store.h"

Day1996 getDay1996FromSecondsSince1996(SecondsSince1996 t) {
  // The shared record is used, so it is left holding 1 January 1996 like
  // every record given to getSecondsSince1996FromDate.
  struct tm *date = getDateFromSecondsSince1996(t);
  date->tm_hour = 0;
  date->tm_min = 0;
  date->tm_sec = 0;
  const int32_t s = static_cast<int32_t>(getSecondsSince1996FromDate(date));
  if (s <= 43200) return 1;
  // The smallest n with 43200 + (n - 1) * 86400 >= s, in 64 bits: s may lie
  // within a day of the largest signed 32-bit value.
  return static_cast<Day1996>(1 + (int64_t{s} - 43200 + 86399) / 86400);
}
