/*
 * Fetches the stored L1BolmSubset records from start to stop through groupLevel1 under the
 * everyCall rule; pSaved carries its array between calls.
 */
#include "frame/level1Grouper.hpp"
#include "subsum/subsumGroupers.h"

L1BolmSubset *getGroupSubsets_b(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static void *pSaved = nullptr;
  return static_cast<L1BolmSubset *>(groupLevel1(start, stop, keep, "L1BolmSubset", FreeingRule::everyCall, pSaved));
}
