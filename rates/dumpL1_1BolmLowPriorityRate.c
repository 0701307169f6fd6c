/*
 * Prints a second-instrument Level 1.1 record: single block, an empty line, then buffer block.
 */
#include <stdio.h>

#include "rates/dumpL1_1BolmLowPriorityRate.h"

void dumpL1_1BolmLowPriorityRate(L1_1BolmLowPriorityRate record)
{
  L1_1BolmLowPriorityRate local = record;
  dumpL1_1BolmLowPriorityRateSingle(local);
  printf("\n");
  local = record;
  dumpL1_1BolmLowPriorityRateBuffer(local);
}
