/*
 * Returns second-instrument low-priority Level 1 records from start to stop; pSaved is static so
 * the held array is found again next call.
 */
#include "frame/level1Grouper.hpp"
#include "rates/bolmLowRates.h"

L1BolmLowPriorityRate *getGroupLoRates_b(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static void *pSaved = nullptr;
  return static_cast<L1BolmLowPriorityRate *>(
      groupLevel1(start, stop, keep, "L1BolmLowPriorityRate", FreeingRule::everyCall, pSaved));
}
