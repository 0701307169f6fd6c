/* Print routines of the housekeeping tools, generated from their dump
 * specifications: the stored records of both instruments with raw codes and
 * the second instrument's Level 1.1 record in engineering units. */
#ifndef HSKP_DUMPROUTINES_H
#define HSKP_DUMPROUTINES_H

#include "hskp/L1_1BolmHskp.h"
#include "store/records/L1BolmHskp.h"
#include "store/records/L1VamHskp.h"

#ifdef __cplusplus
extern "C" {
#endif

void dumpL1VamHskp(L1VamHskp r);     /* 19 lines */
void dumpL1BolmHskp(L1BolmHskp r);   /* 32 lines */
void dumpL1_1BolmHskp(L1_1BolmHskp r); /* 31 lines */

#ifdef __cplusplus
}
#endif

#endif
