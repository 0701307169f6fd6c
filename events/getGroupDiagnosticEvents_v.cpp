/*
 * Retrieves the first instrument's diagnostic events from start to stop through groupLevel1, under
 * the whenKeeping freeing rule.
 */
#include "events/diagnosticEvents.h"
#include "frame/level1Grouper.hpp"

L1VamDiagnosticEvent *getGroupDiagnosticEvents_v(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static void *pSaved = nullptr;
  return static_cast<L1VamDiagnosticEvent *>(
      groupLevel1(start, stop, keep, "L1VamDiagnosticEvent", FreeingRule::whenKeeping, pSaved));
}
