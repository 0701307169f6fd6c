// Diagnostic events: the Level 1 groupers of both instruments and the
// Level 1.1 groupers that build one record per diagnostic event.  Every
// grouper returns a record array ended by a record whose startTime is 0.
// With keep nonzero the grouper holds the array and frees it on a later
// call; with keep 0 the caller owns it.
#pragma once

#include "events/L1_1BolmDiagnosticEvent.h"
#include "events/L1_1VamDiagnosticEvent.h"
#include "store/l1store.h"
#include "store/records/L1BolmDiagnosticEvent.h"
#include "store/records/L1VamDiagnosticEvent.h"

// The diagnostic events of the range, the one in force at start included.
L1VamDiagnosticEvent *getGroupDiagnosticEvents_v(SecondsSince1996 start, SecondsSince1996 stop, int keep);
L1BolmDiagnosticEvent *getGroupDiagnosticEvents_b(SecondsSince1996 start, SecondsSince1996 stop, int keep);

// One record per L1VamDiagnosticEvent of the range, in order.
L1_1VamDiagnosticEvent *getGroupDiagnosticEvents_ve(SecondsSince1996 start, SecondsSince1996 stop, int keep);
// One record per run of consecutive L1BolmDiagnosticEvent records with the
// same startTime: header of the run's first record, raw block and event of
// its last, data values of its first three.  An event still in force at stop
// is left out with all its parts when an earlier event comes before it.
L1_1BolmDiagnosticEvent *getGroupDiagnosticEvents_be(SecondsSince1996 start, SecondsSince1996 stop, int keep);
