// Arithmetic shared by the second instrument's Level 1.1 low-priority rate
// computations: values widened exactly to double, divisors floored.
#pragma once

#include <cstdint>

#include "rates/bolmLowRates.h"

// Floors of the divisors: live times in seconds, counters per second.
inline constexpr double kBolmMinimumLiveTime = 1e-06;
inline constexpr double kBolmMinimumProcessedRate = 0.00390625;  // 2^-8

// x, or floor when x is below it.
inline double withFloor(double x, double floor) { return x < floor ? floor : x; }

// The live time a buffer's rates divide by, with its quality byte, and the
// factor (EP + nrebful) / EP that both buffer computations share.
struct BolmBufferScale {
  double factor;
  double liveTime[BOLM_LO_BUFFER_COUNT];
  uint8_t liveTimeQuality[BOLM_LO_BUFFER_COUNT];
  uint8_t counterQuality;  // nevproc OR nrebful
};

inline BolmBufferScale bolmBufferScale(const L1_1BolmLowPriorityRate *out) {
  const double lt = withFloor(static_cast<double>(out->livetim), kBolmMinimumLiveTime);
  const double he = withFloor(static_cast<double>(out->helivet), kBolmMinimumLiveTime);
  const double hy = withFloor(static_cast<double>(out->hylivet), kBolmMinimumLiveTime);
  const double ep = withFloor(static_cast<double>(out->nevproc), kBolmMinimumProcessedRate);
  BolmBufferScale s{};
  s.factor = (ep + static_cast<double>(out->nrebful)) / ep;
  for (int32_t b = 0; b < BOLM_LO_BUFFER_COUNT; ++b) {
    switch (findBolmBufferType(b)) {
      case 0:
        s.liveTime[b] = hy;
        s.liveTimeQuality[b] = out->counterQuality[BOLM_LO_HYLIVET];
        break;
      case 1:
        s.liveTime[b] = he;
        s.liveTimeQuality[b] = out->counterQuality[BOLM_LO_HELIVET];
        break;
      default:
        s.liveTime[b] = lt;
        s.liveTimeQuality[b] = out->counterQuality[BOLM_LO_LIVETIM];
        break;
    }
  }
  s.counterQuality = out->counterQuality[BOLM_LO_NEVPROC] | out->counterQuality[BOLM_LO_NREBFUL];
  return s;
}
