// Arithmetic shared by the first instrument's Level 1.1 low-priority rate
// computations.
#pragma once

#include <cstdint>

#include "store/records/L1VamLowPriorityRate.h"
#include "rates/uncompressVamValue.h"

// Floors of the divisors: live times in seconds, counters per second.
inline constexpr double minimumLiveTime = 1e-06;
inline constexpr double minimumProcessedRate = 0.00390625;  // 2^-8

// x, or floor when x is below it.
inline double atLeast(double x, double floor) { return x < floor ? floor : x; }

// A stored compressed value decoded and widened to double.
inline double decodedVamValue(uint16_t stored) { return static_cast<double>(uncompressVamValue(stored)); }

// Quality bytes of livetim, nrtproc and nhdwrej, which every reject and
// valid rate carries.
inline uint8_t vamRateCounterQuality(const L1VamLowPriorityRate *in) {
  return in->quality[VAM_LO_LIVETIM_VALUE] | in->quality[VAM_LO_NRTPROC_VALUE] | in->quality[VAM_LO_NHDWREJ_VALUE];
}
