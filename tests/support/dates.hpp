// Times of the test fixtures, in seconds since 1996.
#pragma once

#include <cstdint>

namespace l1test {

inline constexpr uint32_t kHour = 3600;
inline constexpr uint32_t kDay = 86400;
inline constexpr uint32_t kJanuary1st1996 = 0;      // the epoch, day 1
inline constexpr uint32_t kJanuary2nd1996 = 86400;  // day 2
inline constexpr uint32_t kJuly1st1997 = 47260801;  // 1997-07-01 00:00:00, just after the leap second
inline constexpr uint32_t kMarch4th1998 = 68515201;  // 1998-03-04 00:00:00, day 794
inline constexpr uint32_t kMarch5th1998 = 68601601;  // day 795
inline constexpr uint32_t kMarch6th1998 = 68688001;  // day 796

}  // namespace l1test
