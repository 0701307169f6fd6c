#include "store/l1store.h"

namespace {
// First second after each inserted leap second, ended by 0.
constexpr uint32_t leapSecondsSince1996[] = {47260801, 0};
}  // namespace

// The calendar difference is taken in UTC (timegm), so the local time zone
// and its daylight-saving rules never enter it.
SecondsSince1996 getSecondsSince1996FromDate(struct tm *record) {
  record->tm_isdst = 0;
  const time_t a = timegm(record);
  *record = {};
  record->tm_year = 96;
  record->tm_mday = 1;
  const time_t b = timegm(record);
  int32_t d = static_cast<int32_t>(a - b);
  for (const uint32_t *leap = leapSecondsSince1996; *leap != 0; ++leap) {
    if (d < static_cast<int32_t>(*leap - 1)) break;
    ++d;
  }
  return static_cast<SecondsSince1996>(d);
}
