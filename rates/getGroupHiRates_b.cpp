/*
 * Groups second-instrument Level 1 high-priority records from start to stop; the static pSaved
 * holds the array between calls.
 */
#include "frame/level1Grouper.hpp"
#include "rates/highRates.h"

extern "C" L1BolmHighPriorityRate *getGroupHiRates_b(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static void *pSaved = nullptr;
  return static_cast<L1BolmHighPriorityRate *>(
      groupLevel1(start, stop, keep, "L1BolmHighPriorityRate", FreeingRule::everyCall, pSaved));
}
