/*
 * Copies the time words, then runs the counter computation first, because the single and buffer
 * computations read its results from out.
 */
#include "rates/bolmLowRates.h"

void deriveBolmLowPriorityRate(const L1BolmLowPriorityRate *in, L1_1BolmLowPriorityRate *out) {
  out->scClock = in->scClock;
  out->timeStamp = in->timeStamp;
  out->microseconds = in->microseconds;
  computeBolmMiscRates(in, out);
  computeBolmSingleRates(in, out);
  computeBolmDataBufferRates(in, out);
  computeBolmEventBufferRates(in, out);
}
