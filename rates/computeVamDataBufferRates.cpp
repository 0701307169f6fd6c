#include "rates/lowRates.h"

// Event rate of a buffer: its four class rates added in double precision.
void computeVamDataBufferRates(L1_1VamLowPriorityRate *out) {
  for (int k = 0; k < VAM_LO_BUFFER_COUNT; ++k) {
    const float *rate = out->classRate[k];
    const uint8_t *quality = out->classRateQuality[k];
    out->evtRate[k] = static_cast<float>(((static_cast<double>(rate[0]) + static_cast<double>(rate[1])) +
                                          static_cast<double>(rate[2])) +
                                         static_cast<double>(rate[3]));
    out->evtRateQuality[k] = quality[0] | quality[1] | quality[2] | quality[3];
  }
}
