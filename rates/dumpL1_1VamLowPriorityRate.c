/*
 * Prints a first-instrument Level 1.1 record: single block, empty line, buffer block.
 */
#include <stdio.h>

#include "rates/dumpRoutines.h"

void dumpL1_1VamLowPriorityRate(L1_1VamLowPriorityRate record)
{
  L1_1VamLowPriorityRate local = record;
  dumpL1_1VamLowPriorityRateSingle(local);
  printf("\n");
  local = record;
  dumpL1_1VamLowPriorityRateBuffer(local);
}
