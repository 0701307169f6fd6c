// Housekeeping groupers: the stored records of both instruments (Level 1)
// and the second instrument's records in engineering units (Level 1.1).
// Every array ends with an all-zero record.  With keep nonzero the grouper
// holds the array and frees it on a later call; with keep 0 the caller owns
// it.
#pragma once

#include "hskp/L1_1BolmHskp.h"
#include "store/l1store.h"
#include "store/records/L1BolmHskp.h"
#include "store/records/L1VamHskp.h"

// First-instrument rule: the held array is freed only by a call with keep set.
L1VamHskp *getGroupHskps_v(SecondsSince1996 start, SecondsSince1996 stop, int keep);
// Second-instrument rule: the held array is freed by every call.
L1BolmHskp *getGroupHskps_b(SecondsSince1996 start, SecondsSince1996 stop, int keep);
// One L1_1BolmHskp per L1BolmHskp of the range.
L1_1BolmHskp *getGroupHskps_be(SecondsSince1996 start, SecondsSince1996 stop, int keep);
