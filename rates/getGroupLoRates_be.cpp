/*
 * Derives Level 1.1 records from the Level 1 ones getGroupLoRates_b returns, converting each
 * through deriveBolmLowPriorityRate; the static allocatedMemory holds the kept array between
 * calls.
 */
#include "frame/level11Grouper.hpp"
#include "rates/bolmLowRates.h"

L1_1BolmLowPriorityRate *getGroupLoRates_be(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static L1_1BolmLowPriorityRate *allocatedMemory = nullptr;
  return groupLevel11(start, stop, keep, getGroupLoRates_b, "L1BolmLowPriorityRate", "L1_1BolmLowPriorityRate",
                      allocatedMemory, [](const L1BolmLowPriorityRate &in, L1_1BolmLowPriorityRate &out) { deriveBolmLowPriorityRate(&in, &out); });
}
