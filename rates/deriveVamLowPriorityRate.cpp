/*
 * Order matters: counters first, single rates after reject and valid, buffer event rates after
 * class rates, buffer rates after event rates.
 */
#include "rates/lowRates.h"

void deriveVamLowPriorityRate(const L1VamLowPriorityRate *in, L1_1VamLowPriorityRate *out) {
  out->scClock = in->scClock;
  out->timeStamp = in->timeStamp;
  out->microseconds = in->microseconds;
  computeVamMiscRates(in, out);
  computeVamRejectRates(in, out);
  computeVamValidRates(in, out);
  computeVamSingleRates(out);
  computeVamDataClassRates(in, out);
  computeVamDataBufferRates(out);
  computeVamEventBufferRates(in, out);
}
