/*
 * Returns the L1VamCommandTable records over the range through groupLevel1; only a call with keep
 * set frees the held array.
 */
#include "frame/commandTableGroupers.h"
#include "frame/level1Grouper.hpp"

L1VamCommandTable *getGroupCmdTables_v(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static void *pSaved = nullptr;
  return static_cast<L1VamCommandTable *>(
      groupLevel1(start, stop, keep, "L1VamCommandTable", FreeingRule::whenKeeping, pSaved));
}
