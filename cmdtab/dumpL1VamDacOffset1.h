/* dumpL1VamDacOffset1: prints one L1VamDacOffset1 record as 134 lines on
 * standard output.  Generated from dumpL1VamDacOffset1.form. */
#ifndef CMDTAB_DUMPL1VAMDACOFFSET1_H
#define CMDTAB_DUMPL1VAMDACOFFSET1_H

#include "store/records/L1VamDacOffset1.h"

#ifdef __cplusplus
extern "C" {
#endif

void dumpL1VamDacOffset1(L1VamDacOffset1 dacs);

#ifdef __cplusplus
}
#endif

#endif
