// First-instrument low-priority rates: buffer types, the Level 1.1
// computations and the two groupers.
#pragma once

#include <cstdint>

#include "store/records/L1VamLowPriorityRate.h"
#include "rates/L1_1VamLowPriorityRate.h"
#include "rates/uncompressVamValue.h"
#include "store/l1store.h"

// Type (0 to 5) of a buffer 32 to 127; any other number gives the type of buffer 32.
int32_t findVamBufferType(int32_t buffer);

// The seven computations, to be run in this order: later ones read what
// earlier ones stored in the Level 1.1 record.
void computeVamMiscRates(const L1VamLowPriorityRate *in, L1_1VamLowPriorityRate *out);
void computeVamRejectRates(const L1VamLowPriorityRate *in, L1_1VamLowPriorityRate *out);
void computeVamValidRates(const L1VamLowPriorityRate *in, L1_1VamLowPriorityRate *out);
void computeVamSingleRates(L1_1VamLowPriorityRate *out);
void computeVamDataClassRates(const L1VamLowPriorityRate *in, L1_1VamLowPriorityRate *out);
void computeVamDataBufferRates(L1_1VamLowPriorityRate *out);
void computeVamEventBufferRates(const L1VamLowPriorityRate *in, L1_1VamLowPriorityRate *out);

// The Level 1.1 record of one Level 1 record: its clock and time words, then
// the seven computations in their order.
void deriveVamLowPriorityRate(const L1VamLowPriorityRate *in, L1_1VamLowPriorityRate *out);

// Groupers: record arrays ended by an all-zero record.  With keep nonzero
// the grouper holds the array and frees it on a later call; with keep 0 the
// caller owns it.
L1VamLowPriorityRate *getGroupLoRates_v(SecondsSince1996 start, SecondsSince1996 stop, int keep);
L1_1VamLowPriorityRate *getGroupLoRates_ve(SecondsSince1996 start, SecondsSince1996 stop, int keep);
