/*
 * Single rates are reject plus valid rates, so both computations must run first.
 */
#include "rates/lowRates.h"

// Added in single precision.
void computeVamSingleRates(L1_1VamLowPriorityRate *out) {
  for (int r = 0; r < VAM_LO_RATE_COUNT; ++r) {
    out->singleRate[r] = out->rejectRate[r] + out->validRate[r];
    out->singleQuality[r] = out->rejectQuality[r] | out->validQuality[r];
  }
}
