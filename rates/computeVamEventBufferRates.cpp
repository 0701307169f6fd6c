#include "rates/lowRates.h"
#include "rates/vamRateArithmetic.hpp"

// Buffer rate: the decoded buffer count per event counted in the classes,
// times the buffer's event rate.  A buffer count without class counts is
// flagged 0x80.
void computeVamEventBufferRates(const L1VamLowPriorityRate *in, L1_1VamLowPriorityRate *out) {
  for (int k = 0; k < VAM_LO_BUFFER_COUNT; ++k) {
    const uint16_t *count = in->classCount[k];
    const uint16_t events = static_cast<uint16_t>(count[0] + count[1] + count[2] + count[3]);
    const double divisor = events != 0 ? static_cast<double>(events) : 1.0;
    out->bufRate[k] =
        static_cast<float>((decodedVamValue(in->bufCount[k]) / divisor) * static_cast<double>(out->evtRate[k]));
    out->bufRateQuality[k] = in->quality[VAM_LO_BUFFER_VALUE + k] | out->evtRateQuality[k];
    if (events == 0 && in->bufCount[k] != 0) out->bufRateQuality[k] |= 0x80;
  }
}
