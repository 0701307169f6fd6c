// The command-table groupers: record arrays of the tables in force over a
// time range, ended by a record whose startTime is 0.  With keep nonzero the
// grouper holds the array and frees it on a later call; with keep 0 the
// caller owns it.
#pragma once

#include "store/records/L1BolmCommandTable.h"
#include "store/records/L1VamCommandTable.h"
#include "store/l1store.h"

L1VamCommandTable *getGroupCmdTables_v(SecondsSince1996 start, SecondsSince1996 stop, int keep);
L1BolmCommandTable *getGroupCmdTables_b(SecondsSince1996 start, SecondsSince1996 stop, int keep);
