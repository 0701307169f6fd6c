/*
 * Prints a second-instrument Level 1 record: single block, empty line, buffer block.
 */
#include <stdio.h>

#include "rates/bolmLowRateDumps.h"

void dumpL1BolmLowPriorityRate(L1BolmLowPriorityRate record)
{
  L1BolmLowPriorityRate local = record;
  dumpL1BolmLowPriorityRateSingle(local);
  printf("\n");
  local = record;
  dumpL1BolmLowPriorityRateBuffer(local);
}
