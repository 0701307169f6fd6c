/* dumpL1_1BolmSubset: prints one L1_1BolmSubset record on standard output
 * in 8 lines: header, Quality, the five housekeeping values, an empty line
 * and the 58 telemetry bytes.  Generated from dumpL1_1BolmSubset.form. */
#ifndef SUBSUM_DUMPL1_1BOLMSUBSET_H
#define SUBSUM_DUMPL1_1BOLMSUBSET_H

#include "subsum/L1_1BolmSubset.h"

#ifdef __cplusplus
extern "C" {
#endif

void dumpL1_1BolmSubset(L1_1BolmSubset s);

#ifdef __cplusplus
}
#endif

#endif
