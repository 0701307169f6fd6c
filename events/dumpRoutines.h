/* Print routines of the diagnostic events: the four generated from their
 * dump specifications and the two joins the tools call. */
#ifndef EVENTS_DUMPROUTINES_H
#define EVENTS_DUMPROUTINES_H

#include "events/L1_1BolmDiagnosticEvent.h"
#include "events/L1_1BolmEvent.h"
#include "events/L1_1VamDiagnosticEvent.h"
#include "events/L1_1VamEvent.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 45 lines: both telescopes' flags, the cycle flags, t1 to t8, the matrix. */
void dumpL1_1VamRawEvent(L1_1VamRawEvent raw);
/* 39 lines. */
void dumpL1_1VamEvent(L1_1VamEvent e);
/* 86 lines: a title line with the start and stop dates, the raw block, a
 * line "Diagnostic", the unpacked event. */
void dumpL1_1VamDiagnosticEvent(L1_1VamDiagnosticEvent record);

/* 13 lines: both telescopes' values with their flags, the event and trigger
 * flags, the cycle count. */
void dumpL1_1BolmRawEvent(L1_1BolmRawEvent raw);
/* 30 lines. */
void dumpbe_bolmEvt(L1_1BolmEvent e);
/* 45 lines: a title line with the start and stop dates, the raw block, a
 * line "Diagnostic", the unpacked event.  The data values are not printed. */
void dumpL1_1BolmDiagnosticEvent(L1_1BolmDiagnosticEvent record);

#ifdef __cplusplus
}
#endif

#endif
