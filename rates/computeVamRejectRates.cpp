/*
 * Scales each decoded reject count by nhdwrej / (nrtproc * livetim), using the floored counters
 * from computeVamMiscRates, and ORs the shared counter quality into each quality byte.
 */
#include "rates/lowRates.h"
#include "rates/vamRateArithmetic.hpp"

void computeVamRejectRates(const L1VamLowPriorityRate *in, L1_1VamLowPriorityRate *out) {
  const double live = atLeast(static_cast<double>(out->livetim), minimumLiveTime);
  const double processed = atLeast(static_cast<double>(out->nrtproc), minimumProcessedRate);
  const double factor = static_cast<double>(out->nhdwrej) / (processed * live);
  const uint8_t base = vamRateCounterQuality(in);
  for (int r = 0; r < VAM_LO_RATE_COUNT; ++r) {
    out->rejectRate[r] = static_cast<float>(factor * decodedVamValue(in->rejectCount[r]));
    out->rejectQuality[r] = in->quality[VAM_LO_REJECT_VALUE + r] | base;
  }
}
