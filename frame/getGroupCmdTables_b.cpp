/*
 * Returns the L1BolmCommandTable records over the range through groupLevel1, freeing the held
 * array on every call.
 */
#include "frame/commandTableGroupers.h"
#include "frame/level1Grouper.hpp"

L1BolmCommandTable *getGroupCmdTables_b(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static void *pSaved = nullptr;
  return static_cast<L1BolmCommandTable *>(
      groupLevel1(start, stop, keep, "L1BolmCommandTable", FreeingRule::everyCall, pSaved));
}
