// Groupers of subsets and summaries: record arrays ended by an all-zero
// record.  With keep nonzero the grouper holds the array and frees it on a
// later call; with keep 0 the caller owns it.
#pragma once

#include "store/l1store.h"
#include "store/records/L1BolmSubset.h"
#include "store/records/L1BolmSummary.h"
#include "store/records/L1VamSubset.h"
#include "store/records/L1VamSummary.h"
#include "subsum/L1_1BolmSubset.h"
#include "subsum/L1_1BolmSummary.h"
#include "subsum/L1_1VamSubset.h"
#include "subsum/L1_1VamSummary.h"

// Level 1: the records as stored.
L1VamSubset *getGroupSubsets_v(SecondsSince1996 start, SecondsSince1996 stop, int keep);
L1BolmSubset *getGroupSubsets_b(SecondsSince1996 start, SecondsSince1996 stop, int keep);
L1VamSummary *getGroupSummarys_v(SecondsSince1996 start, SecondsSince1996 stop, int keep);
L1BolmSummary *getGroupSummarys_b(SecondsSince1996 start, SecondsSince1996 stop, int keep);

// Level 1.1: one record derived from each Level 1 record, housekeeping in
// engineering units.
L1_1VamSubset *getGroupSubsets_ve(SecondsSince1996 start, SecondsSince1996 stop, int keep);
L1_1BolmSubset *getGroupSubsets_be(SecondsSince1996 start, SecondsSince1996 stop, int keep);
L1_1VamSummary *getGroupSummarys_ve(SecondsSince1996 start, SecondsSince1996 stop, int keep);
L1_1BolmSummary *getGroupSummarys_be(SecondsSince1996 start, SecondsSince1996 stop, int keep);
