#include "rates/bolmRateArithmetic.hpp"

// Buffer rate: bufCount over the live time of the buffer's type, scaled by
// (nevproc + nrebful) / nevproc.
void computeBolmEventBufferRates(const L1BolmLowPriorityRate *in, L1_1BolmLowPriorityRate *out) {
  const BolmBufferScale s = bolmBufferScale(out);
  for (int b = 0; b < BOLM_LO_BUFFER_COUNT; ++b) {
    const double perCount = s.factor / s.liveTime[b];
    out->bufferRate[b] = static_cast<float>(perCount * static_cast<double>(in->bufCount[b]));
    out->bufferQuality[b] = in->bufQuality[b] | s.liveTimeQuality[b] | s.counterQuality;
  }
}
