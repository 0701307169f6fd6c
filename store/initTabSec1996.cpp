/*
 * Fills table with the second since 1996 at which each month from January 1996 through December
 * 2040 starts: day offset times 86400 plus leap seconds.
 */
#include "store/l1store.h"

namespace {

// Leap seconds inserted at the end of each half-year, 1996 to 2040.
constexpr int halfYearLeaps[90] = {0, 0, 1};

}  // namespace

void initTabSec1996(uint32_t table[540]) {
  static constexpr uint32_t firstDayOfMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  uint32_t days[540];
  for (int m = 0; m < 12; ++m) days[m] = firstDayOfMonth[m] + 1;
  for (int year = 1997; year <= 2040; ++year) {
    const int k = (year - 1996) * 12;
    for (int m = 0; m < 12; ++m) days[k + m] = days[k - 12 + m] + (year % 4 == 0 ? 366 : 365);
  }
  // Counts were built as if 29 February had passed; January and February of leap years take that
  // day back.
  for (int year = 1996; year <= 2040; year += 4) {
    days[(year - 1996) * 12] -= 1;
    days[(year - 1996) * 12 + 1] -= 1;
  }
  uint32_t leaps = 0;
  for (int y = 0; y < 45; ++y) {
    for (int m = 0; m < 6; ++m) table[y * 12 + m] = days[y * 12 + m] * 86400 + leaps;
    leaps += halfYearLeaps[2 * y];
    for (int m = 6; m < 12; ++m) table[y * 12 + m] = days[y * 12 + m] * 86400 + leaps;
    leaps += halfYearLeaps[2 * y + 1];
  }
}
