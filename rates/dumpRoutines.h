/* Print routines of the first instrument's low-priority rates: the four
 * generated from their dump specifications and the two joins. */
#ifndef RATES_DUMPROUTINES_H
#define RATES_DUMPROUTINES_H

#include "store/records/L1VamLowPriorityRate.h"
#include "rates/L1_1VamLowPriorityRate.h"

#ifdef __cplusplus
extern "C" {
#endif

void dumpL1VamLowPriorityRateSingle(L1VamLowPriorityRate r);
void dumpL1VamLowPriorityRateBuffer(L1VamLowPriorityRate r);
/* Single block, an empty line, buffer block. */
void dumpL1VamLowPriorityRate(L1VamLowPriorityRate record);

void dumpL1_1VamLowPriorityRateSingle(L1_1VamLowPriorityRate r);
void dumpL1_1VamLowPriorityRateBuffer(L1_1VamLowPriorityRate r);
/* Single block, an empty line, buffer block. */
void dumpL1_1VamLowPriorityRate(L1_1VamLowPriorityRate record);

#ifdef __cplusplus
}
#endif

#endif
