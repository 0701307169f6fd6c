#include <cstdlib>

#include "rates/bolmLowRates.h"

L1_1BolmLowPriorityRate *getGroupLoRates_be(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static L1_1BolmLowPriorityRate *allocatedMemory = nullptr;
  free(allocatedMemory);
  allocatedMemory = nullptr;

  L1BolmLowPriorityRate *level1 = getGroupLoRates_b(start, stop, 0);
  const auto n = static_cast<std::size_t>(countNonzeroStructsInArray(level1, "L1BolmLowPriorityRate"));

  auto *rates = static_cast<L1_1BolmLowPriorityRate *>(
      allocateRecords(n + 1, sizeof(L1_1BolmLowPriorityRate), "L1_1BolmLowPriorityRate"));
  for (std::size_t i = 0; i < n; ++i) {
    const L1BolmLowPriorityRate *in = &level1[i];
    L1_1BolmLowPriorityRate *out = &rates[i];
    out->scClock = in->scClock;
    out->timeStamp = in->timeStamp;
    out->microseconds = in->microseconds;
    computeBolmMiscRates(in, out);
    computeBolmSingleRates(in, out);
    computeBolmDataBufferRates(in, out);
    computeBolmEventBufferRates(in, out);
  }
  free(level1);

  allocatedMemory = keep ? rates : nullptr;
  return rates;
}
