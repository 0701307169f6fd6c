/* dumpL1BolmSubsetTelemetry: prints one L1BolmSubset record on standard
 * output in 3 lines: header and the 58 telemetry bytes.  Generated from
 * dumpL1BolmSubsetTelemetry.form. */
#ifndef SUBSUM_DUMPL1BOLMSUBSETTELEMETRY_H
#define SUBSUM_DUMPL1BOLMSUBSETTELEMETRY_H

#include "store/records/L1BolmSubset.h"

#ifdef __cplusplus
extern "C" {
#endif

void dumpL1BolmSubsetTelemetry(L1BolmSubset s);

#ifdef __cplusplus
}
#endif

#endif
