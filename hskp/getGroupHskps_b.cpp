/*
 * Returns the second instrument's stored housekeeping records of a time range through groupLevel1.
 */
#include "frame/level1Grouper.hpp"
#include "hskp/hskpGroupers.h"

L1BolmHskp *getGroupHskps_b(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  // pSaved holds the kept array between calls; under everyCall, any call frees it.
  static void *pSaved = nullptr;
  return static_cast<L1BolmHskp *>(groupLevel1(start, stop, keep, "L1BolmHskp", FreeingRule::everyCall, pSaved));
}
