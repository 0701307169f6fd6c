/*
 * Decodes the first instrument's counters into Level 1.1 live times and per-second rates and
 * copies their eleven quality bytes in field order; the later computations read these, so it runs
 * first.
 */
#include "rates/lowRates.h"
#include "rates/vamRateArithmetic.hpp"

// Live-time counters count units of 8 microseconds; the other counters are
// per 256-second record.
void computeVamMiscRates(const L1VamLowPriorityRate *in, L1_1VamLowPriorityRate *out) {
  const auto liveTime = [](uint16_t stored) { return static_cast<float>(decodedVamValue(stored) * 8e-06); };
  // 0.00390625 is 1 / 256, so a decoded count of 512 becomes 2 per second.
  const auto perSecond = [](uint16_t stored) { return static_cast<float>(decodedVamValue(stored) * 0.00390625); };
  out->livetim = liveTime(in->livetim);
  out->helivet = liveTime(in->helivet);
  out->hylivet = liveTime(in->hylivet);
  out->ntagint = perSecond(in->ntagint);
  out->nvldint = perSecond(in->nvldint);
  out->nevproc = perSecond(in->nevproc);
  out->nrtproc = perSecond(in->nrtproc);
  out->nbadid = perSecond(in->nbadid);
  out->ncebful = perSecond(in->ncebful);
  out->nrebful = perSecond(in->nrebful);
  out->nhdwrej = perSecond(in->nhdwrej);
  for (int i = 0; i < 11; ++i) out->miscQuality[i] = in->quality[VAM_LO_LIVETIM_VALUE + i];
}
