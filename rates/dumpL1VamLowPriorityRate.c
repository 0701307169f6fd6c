/*
 * Prints a first-instrument Level 1 record: single block, empty line, buffer block.
 */
#include <stdio.h>

#include "rates/dumpRoutines.h"

void dumpL1VamLowPriorityRate(L1VamLowPriorityRate record)
{
  L1VamLowPriorityRate local = record;
  dumpL1VamLowPriorityRateSingle(local);
  printf("\n");
  local = record;
  dumpL1VamLowPriorityRateBuffer(local);
}
