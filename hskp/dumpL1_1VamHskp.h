/* dumpL1_1VamHskp: prints one L1_1VamHskp record (getGroupHskps_ve) as 19
 * lines on standard output.  Generated from dumpL1_1VamHskp.form. */
#ifndef HSKP_DUMPL1_1VAMHSKP_H
#define HSKP_DUMPL1_1VAMHSKP_H

#include "hskp/L1_1VamHskp.h"

#ifdef __cplusplus
extern "C" {
#endif

void dumpL1_1VamHskp(L1_1VamHskp r);

#ifdef __cplusplus
}
#endif

#endif
