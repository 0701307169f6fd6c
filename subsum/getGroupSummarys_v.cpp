/*
 * Fetches the stored L1VamSummary records from start to stop through groupLevel1; unlike the other
 * Level 1 groupers it uses the whenKeeping rule, with pSaved across calls.
 */
#include "frame/level1Grouper.hpp"
#include "subsum/subsumGroupers.h"

L1VamSummary *getGroupSummarys_v(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static void *pSaved = nullptr;
  return static_cast<L1VamSummary *>(groupLevel1(start, stop, keep, "L1VamSummary", FreeingRule::whenKeeping, pSaved));
}
