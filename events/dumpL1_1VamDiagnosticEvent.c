/*
 * Prints a Vam diagnostic event as a dated title, the raw block, a "Diagnostic" line and the
 * unpacked event, which prints as zeros without a compressed event.
 */
#include <stdio.h>
#include <string.h>

#include "events/dumpRoutines.h"
#include "store/l1store.h"

void dumpL1_1VamDiagnosticEvent(L1_1VamDiagnosticEvent record)
{
  /* stringDate1996 overwrites its text on every call. */
  char start[32];
  char stop[32];
  /* Copying each date before the next call keeps the start from showing the stop date's text. */
  strcpy(start, stringDate1996(record.startTime));
  strcpy(stop, stringDate1996(record.stopTime));
  printf("VAM Diagnostic Event:  %s to %s\n", start, stop);
  L1_1VamRawEvent raw = record.rawEvent;
  dumpL1_1VamRawEvent(raw);
  printf("Diagnostic\n");
  L1_1VamEvent event = record.unpackedEvent;
  dumpL1_1VamEvent(event);
}
