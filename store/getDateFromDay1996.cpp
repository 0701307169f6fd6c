/*
 * Midnight of day d, reached through that day's noon, in the shared tm.
 */
#include "store/l1store.h"

struct tm *getDateFromDay1996(Day1996 d) {
  struct tm *date = getDateFromSecondsSince1996(static_cast<uint32_t>(d) * 86400u - 43200u);
  date->tm_hour = 0;
  date->tm_min = 0;
  date->tm_sec = 0;
  return date;
}
