/*
 * Groups first-instrument Level 1 high-priority records from start to stop, under the whenKeeping
 * rule rather than everyCall.
 */
#include "frame/level1Grouper.hpp"
#include "rates/highRates.h"

extern "C" L1VamHighPriorityRate *getGroupHiRates_v(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static void *pSaved = nullptr;
  return static_cast<L1VamHighPriorityRate *>(
      groupLevel1(start, stop, keep, "L1VamHighPriorityRate", FreeingRule::whenKeeping, pSaved));
}
