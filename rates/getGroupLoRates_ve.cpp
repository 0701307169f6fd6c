#include <cstdlib>

#include "rates/lowRates.h"

L1_1VamLowPriorityRate *getGroupLoRates_ve(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static L1_1VamLowPriorityRate *allocatedMemory = nullptr;
  free(allocatedMemory);
  allocatedMemory = nullptr;

  L1VamLowPriorityRate *level1 = getGroupLoRates_v(start, stop, 0);
  const auto n = static_cast<std::size_t>(countNonzeroStructsInArray(level1, "L1VamLowPriorityRate"));

  auto *rates = static_cast<L1_1VamLowPriorityRate *>(
      allocateRecords(n + 1, sizeof(L1_1VamLowPriorityRate), "L1_1VamLowPriorityRate"));
  for (std::size_t i = 0; i < n; ++i) {
    const L1VamLowPriorityRate *in = &level1[i];
    L1_1VamLowPriorityRate *out = &rates[i];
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
  free(level1);

  allocatedMemory = keep ? rates : nullptr;
  return rates;
}
