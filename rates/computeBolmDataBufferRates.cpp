#include "rates/bolmRateArithmetic.hpp"

// Data rate of a buffer: its evtCount over the live time of its type, scaled
// by (nevproc + nrebful) / nevproc.
void computeBolmDataBufferRates(const L1BolmLowPriorityRate *in, L1_1BolmLowPriorityRate *out) {
  const BolmBufferScale s = bolmBufferScale(out);
  for (int b = 0; b < BOLM_LO_BUFFER_COUNT; ++b) {
    const double perCount = s.factor / s.liveTime[b];
    out->dataRate[b] = static_cast<float>(perCount * static_cast<double>(in->evtCount[b]));
    out->dataQuality[b] = in->QualityNumberEvents | s.liveTimeQuality[b] | s.counterQuality;
  }
}
