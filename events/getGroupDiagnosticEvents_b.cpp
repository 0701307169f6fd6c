/*
 * Retrieves the second instrument's diagnostic events from start to stop through groupLevel1,
 * under the everyCall freeing rule.
 */
#include "events/diagnosticEvents.h"
#include "frame/level1Grouper.hpp"

L1BolmDiagnosticEvent *getGroupDiagnosticEvents_b(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static void *pSaved = nullptr;
  return static_cast<L1BolmDiagnosticEvent *>(
      groupLevel1(start, stop, keep, "L1BolmDiagnosticEvent", FreeingRule::everyCall, pSaved));
}
