/* Print routines of the high-priority rates, generated from their dump
 * specifications. */
#ifndef RATES_HIGHRATEDUMPS_H
#define RATES_HIGHRATEDUMPS_H

#include "rates/L1_1VamHighPriorityRate.h"
#include "store/records/L1BolmHighPriorityRate.h"
#include "store/records/L1VamHighPriorityRate.h"

#ifdef __cplusplus
extern "C" {
#endif

void dumpL1_1VamHighPriorityRate(L1_1VamHighPriorityRate r);
void dumpL1VamHighPriorityRate(L1VamHighPriorityRate r);
void dumpL1BolmHighPriorityRate(L1BolmHighPriorityRate r);

#ifdef __cplusplus
}
#endif

#endif
