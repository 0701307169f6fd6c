/*
 * Builds Level 1.1 low-priority rate records from the Level 1 records that getGroupLoRates_v
 * returns, deriving each one through deriveVamLowPriorityRate.
 */
#include "frame/level11Grouper.hpp"
#include "rates/lowRates.h"

L1_1VamLowPriorityRate *getGroupLoRates_ve(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static L1_1VamLowPriorityRate *allocatedMemory = nullptr;
  return groupLevel11(start, stop, keep, getGroupLoRates_v, "L1VamLowPriorityRate", "L1_1VamLowPriorityRate",
                      allocatedMemory, [](const L1VamLowPriorityRate &in, L1_1VamLowPriorityRate &out) { deriveVamLowPriorityRate(&in, &out); });
}
