/*
 * Prints a Bolm diagnostic event as a dated title, the raw block, a "Diagnostic" line and the
 * unpacked event; dataValues are never printed.
 */
#include <stdio.h>
#include <string.h>

#include "events/dumpRoutines.h"
#include "store/l1store.h"

void dumpL1_1BolmDiagnosticEvent(L1_1BolmDiagnosticEvent record)
{
  /* stringDate1996 overwrites its text on every call. */
  char start[32];
  char stop[32];
  /* Copying each date before the next call keeps the start from showing the stop date's text. */
  strcpy(start, stringDate1996(record.startTime));
  strcpy(stop, stringDate1996(record.stopTime));
  printf("BOLM Diagnostic Event:  %s to %s\n", start, stop);
  L1_1BolmRawEvent raw = record.rawEvent;
  dumpL1_1BolmRawEvent(raw);
  printf("Diagnostic\n");
  L1_1BolmEvent event = record.unpackedEvent;
  dumpbe_bolmEvt(event);
}
