/* Print routines of the subset and summary tools, each generated from the
 * dump specification of its name: each prints one record, passed by value,
 * on standard output, and nothing before or after its lines. */
#ifndef SUBSUM_SUBSUMDUMPS_H
#define SUBSUM_SUBSUMDUMPS_H

#include "store/records/L1BolmSubset.h"
#include "store/records/L1BolmSummary.h"
#include "store/records/L1VamSubset.h"
#include "store/records/L1VamSummary.h"
#include "subsum/L1_1BolmSubset.h"
#include "subsum/L1_1BolmSummary.h"
#include "subsum/L1_1VamSubset.h"
#include "subsum/L1_1VamSummary.h"

#ifdef __cplusplus
extern "C" {
#endif

void dumpL1VamSubset(L1VamSubset s);                      /* 14 lines */
void dumpL1_1VamSubset(L1_1VamSubset s);                  /* 14 lines */
void dumpL1VamSubsetTelemetry(L1VamSubset s);             /* 9 lines */
void dumpL1_1VamSubsetTelemetry(L1_1VamSubset s);         /* 9 lines */
void dumpL1VamSubsetHskp(L1VamSubset s);                  /* 1 line */
void dumpL1_1VamSubsetHskp(L1_1VamSubset s);              /* 1 line */
void dumpL1BolmSubsetHskp(L1BolmSubset s);                /* 1 line */
void dumpL1_1BolmSubsetHskp(L1_1BolmSubset s);            /* 1 line */

void dumpL1VamSummary(L1VamSummary s);                    /* 6 lines */
void dumpL1_1VamSummary(L1_1VamSummary s);                /* 6 lines */
void dumpL1VamSummaryHskp(L1VamSummary s);                /* 1 line */
void dumpL1_1VamSummaryHskp(L1_1VamSummary s);            /* 1 line */
void dumpL1BolmSummary(L1BolmSummary s);                  /* 6 lines */
void dumpL1_1BolmSummary(L1_1BolmSummary s);              /* 6 lines */
void dumpL1BolmSummaryHskp(L1BolmSummary s);              /* 1 line */
void dumpL1_1BolmSummaryHskp(L1_1BolmSummary s);          /* 1 line */

#ifdef __cplusplus
}
#endif

#endif
