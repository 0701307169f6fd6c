/* Print routines of the second instrument's Level 1.1 low-priority rates:
 * the single block (22 lines) and the buffer block (37 lines) generated from
 * their dump specifications, and dumpL1_1BolmLowPriorityRate, which prints
 * both with an empty line between them. */
#ifndef RATES_DUMPL1_1BOLMLOWPRIORITYRATE_H
#define RATES_DUMPL1_1BOLMLOWPRIORITYRATE_H

#include "rates/L1_1BolmLowPriorityRate.h"

#ifdef __cplusplus
extern "C" {
#endif

void dumpL1_1BolmLowPriorityRateSingle(L1_1BolmLowPriorityRate r);
void dumpL1_1BolmLowPriorityRateBuffer(L1_1BolmLowPriorityRate r);
/* Single block, an empty line, buffer block. */
void dumpL1_1BolmLowPriorityRate(L1_1BolmLowPriorityRate record);

#ifdef __cplusplus
}
#endif

#endif
