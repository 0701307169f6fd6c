/*
 * Valid rates are the decoded valid counts over the floored livetim; the reciprocal is taken once
 * for all rates.
 */
#include "rates/lowRates.h"
#include "rates/vamRateArithmetic.hpp"

void computeVamValidRates(const L1VamLowPriorityRate *in, L1_1VamLowPriorityRate *out) {
  const double inverse = 1.0 / atLeast(static_cast<double>(out->livetim), minimumLiveTime);
  const uint8_t base = vamRateCounterQuality(in);
  for (int r = 0; r < VAM_LO_RATE_COUNT; ++r) {
    out->validRate[r] = static_cast<float>(inverse * decodedVamValue(in->validCount[r]));
    out->validQuality[r] = in->quality[VAM_LO_VALID_VALUE + r] | base;
  }
}
