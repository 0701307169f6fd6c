/*
 * Groups the first instrument's Level 1 low-priority rate records of a time range; the static
 * pointer persists between calls for the grouper's keep handling.
 */
#include "frame/level1Grouper.hpp"
#include "rates/lowRates.h"

L1VamLowPriorityRate *getGroupLoRates_v(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static void *pSaved = nullptr;
  return static_cast<L1VamLowPriorityRate *>(
      groupLevel1(start, stop, keep, "L1VamLowPriorityRate", FreeingRule::whenKeeping, pSaved));
}
