/*
 * Splits seconds since 1996 into calendar fields by finding the month in the month-start table.
 */
#include "store/storeInternal.hpp"

namespace {
constexpr uint32_t SecTypicalMonth = 2629800;
}

DateTime1996 cvtFromSec1996(SecondsSince1996 t) {
  const uint32_t *table = l1::monthTable();
  // The length of a typical month gives a first guess at the month index, clamped to the table.
  // The guess is then moved by at most one month each way.
  uint32_t k = t / SecTypicalMonth;
  if (k < 1) k = 1;
  if (k > 539) k = 539;
  if (t < table[k]) --k;
  if (k > 538) k = 538;
  if (t >= table[k + 1]) ++k;
  const uint32_t r = t - table[k];
  DateTime1996 calendar;
  calendar.year = static_cast<int32_t>(1996 + k / 12);
  calendar.month = static_cast<int32_t>(k % 12 + 1);
  calendar.day = static_cast<int32_t>(r / 86400 + 1);
  calendar.hour = static_cast<int32_t>((r / 3600) % 24);
  calendar.minute = static_cast<int32_t>((r / 60) % 60);
  calendar.second = static_cast<int32_t>(r % 60);
  // A day past the month's end in June or December is shown as hour 24 of the month's last day.
  if ((calendar.month == 6 && calendar.day == 31) || (calendar.month == 12 && calendar.day == 32)) {
    calendar.day -= 1;
    calendar.hour += 24;
  }
  return calendar;
}
