/* getGroupHskps_ve: the first instrument's housekeeping of a time range in
 * engineering units, one L1_1VamHskp per stored L1VamHskp record, the array
 * ended by an all-zero record.  With keep nonzero the array stays valid until
 * the next call, which frees it; with keep 0 the caller owns it (free()).
 *
 * Temperatures come from cvtVamAdcToDegC (hskp/cvtVamAdcToDegC.h), which the
 * program links in with its calibration. */
#ifndef HSKP_GETGROUPHSKPS_VE_H
#define HSKP_GETGROUPHSKPS_VE_H

#include "hskp/L1_1VamHskp.h"
#include "store/l1store.h"

#ifdef __cplusplus
extern "C" {
#endif

L1_1VamHskp *getGroupHskps_ve(SecondsSince1996 start, SecondsSince1996 stop, int keep);

#ifdef __cplusplus
}
#endif

#endif
