/* Print routines of the second instrument's Level 1 low-priority rates: the
 * single and buffer blocks generated from their dump specifications, and
 * their join. */
#ifndef RATES_BOLMLOWRATEDUMPS_H
#define RATES_BOLMLOWRATEDUMPS_H

#include "store/records/L1BolmLowPriorityRate.h"

#ifdef __cplusplus
extern "C" {
#endif

void dumpL1BolmLowPriorityRateSingle(L1BolmLowPriorityRate r);
void dumpL1BolmLowPriorityRateBuffer(L1BolmLowPriorityRate r);
/* Single block, an empty line, buffer block. */
void dumpL1BolmLowPriorityRate(L1BolmLowPriorityRate record);

#ifdef __cplusplus
}
#endif

#endif
