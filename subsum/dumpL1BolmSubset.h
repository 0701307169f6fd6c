/* dumpL1BolmSubset: prints one L1BolmSubset record on standard output in
 * 8 lines: header, Quality, the five housekeeping codes, an empty line and
 * the 58 telemetry bytes.  Generated from dumpL1BolmSubset.form. */
#ifndef SUBSUM_DUMPL1BOLMSUBSET_H
#define SUBSUM_DUMPL1BOLMSUBSET_H

#include "store/records/L1BolmSubset.h"

#ifdef __cplusplus
extern "C" {
#endif

void dumpL1BolmSubset(L1BolmSubset s);

#ifdef __cplusplus
}
#endif

#endif
