#include <algorithm>

#include "store/storeInternal.hpp"

// Dates outside the month table (years before 1996 or after 2040, months
// outside 1 to 12) take the nearest month of the table.
SecondsSince1996 cvtToSec1996(DateTime1996 calendar) {
  const int64_t index = (int64_t{calendar.year} - 1996) * 12 + calendar.month - 1;
  const uint32_t monthStart = l1::monthTable()[std::clamp<int64_t>(index, 0, 539)];
  return monthStart + static_cast<uint32_t>(calendar.day - 1) * 86400u + static_cast<uint32_t>(calendar.hour) * 3600u +
         static_cast<uint32_t>(calendar.minute) * 60u + static_cast<uint32_t>(calendar.second);
}
