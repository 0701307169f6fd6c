/* dumpL1_1BolmSubsetTelemetry: prints one L1_1BolmSubset record on
 * standard output in 3 lines: header and the 58 telemetry bytes.  Generated
 * from dumpL1_1BolmSubsetTelemetry.form. */
#ifndef SUBSUM_DUMPL1_1BOLMSUBSETTELEMETRY_H
#define SUBSUM_DUMPL1_1BOLMSUBSETTELEMETRY_H

#include "subsum/L1_1BolmSubset.h"

#ifdef __cplusplus
extern "C" {
#endif

void dumpL1_1BolmSubsetTelemetry(L1_1BolmSubset s);

#ifdef __cplusplus
}
#endif

#endif
