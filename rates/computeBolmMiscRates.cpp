/*
 * Converts the raw counters of one second-instrument Level 1 low-priority record into Level 1.1
 * live times and per-second rates and copies their sixteen quality bytes; the single and buffer
 * computations read these results from the output, so this runs first.
 */
#include "rates/bolmLowRates.h"

namespace {

// Live time in seconds from a count and its unit of 128 * factor microseconds.
float liveTime(uint32_t count, double factor) {
  // Example: a livetim count of 1000 with factor 1e-6 gives 1000 * 128e-6 = 0.128 s, while helivet
  // and hylivet units are twice as long.
  return static_cast<float>(static_cast<double>(count) * 128.0 * factor);
}

float perSecond(uint32_t count, double seconds) { return static_cast<float>(static_cast<double>(count) / seconds); }

}  // namespace

void computeBolmMiscRates(const L1BolmLowPriorityRate *in, L1_1BolmLowPriorityRate *out) {
  out->livetim = liveTime(in->livetim, 1e-6);
  out->helivet = liveTime(in->helivet, 2e-6);
  out->hylivet = liveTime(in->hylivet, 2e-6);
  // The trigger counters are uncompressed and taken over 64 seconds; the others, nhdwrej after
  // uncompressing, over 256.
  out->trg0rat = perSecond(uncompressBolmRate(in->trg0rat), 64.0);
  out->trg1rat = perSecond(uncompressBolmRate(in->trg1rat), 64.0);
  out->trg01 = perSecond(uncompressBolmRate(in->trg01), 64.0);
  out->ntagint = perSecond(in->ntagint, 256.0);
  out->nvldint = perSecond(in->nvldint, 256.0);
  out->nevproc = perSecond(in->nevproc, 256.0);
  out->nrtproc = perSecond(in->nrtproc, 256.0);
  out->nplxerr = perSecond(in->nplxerr, 256.0);
  out->nbadid = perSecond(in->nbadid, 256.0);
  out->ncebful = perSecond(in->ncebful, 256.0);
  out->nrebful = perSecond(in->nrebful, 256.0);
  out->nmacsys = perSecond(in->nmacsys, 256.0);
  out->nhdwrej = perSecond(uncompressBolmRate(in->nhdwrej), 256.0);
  for (int k = 0; k < BOLM_LO_COUNTER_COUNT; ++k) out->counterQuality[k] = in->counterQuality[k];
}
