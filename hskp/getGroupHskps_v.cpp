/*
 * Returns the first instrument's stored housekeeping records of a time range through groupLevel1.
 */
#include "frame/level1Grouper.hpp"
#include "hskp/hskpGroupers.h"

L1VamHskp *getGroupHskps_v(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  // pSaved holds the kept array between calls; under whenKeeping, only a call with keep set frees
  // it.
  static void *pSaved = nullptr;
  return static_cast<L1VamHskp *>(groupLevel1(start, stop, keep, "L1VamHskp", FreeingRule::whenKeeping, pSaved));
}
