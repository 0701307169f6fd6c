#include "store/l1store.h"

Day1996 getDay1996FromSecondsSince1996(SecondsSince1996 t) {
  struct tm date = *getDateFromSecondsSince1996(t);
  date.tm_hour = 0;
  date.tm_min = 0;
  date.tm_sec = 0;
  const int32_t s = static_cast<int32_t>(getSecondsSince1996FromDate(&date));
  if (s <= 43200) return 1;
  // The smallest n with 43200 + (n - 1) * 86400 >= s.
  return 1 + (s - 43200 + 86399) / 86400;
}
