// Second-instrument low-priority rates: buffer types, the Level 1.1
// computations and the two groupers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rates/L1_1BolmLowPriorityRate.h"
#include "rates/uncompressBolmRate.h"
#include "store/l1store.h"
#include "store/records/L1BolmLowPriorityRate.h"

enum { BOLM_LO_SINGLE_COUNT = 48, BOLM_LO_BUFFER_COUNT = 64, BOLM_LO_COUNTER_COUNT = 16 };

// Positions of the counters in counterQuality (record order).
enum {
  BOLM_LO_LIVETIM = 0,
  BOLM_LO_HELIVET = 1,
  BOLM_LO_HYLIVET = 2,
  BOLM_LO_NEVPROC = 8,
  BOLM_LO_NRTPROC = 9,
  BOLM_LO_NREBFUL = 13,
  BOLM_LO_NHDWREJ = 15
};

// The 48 single counts in record order; singleQuality[i] belongs to the i-th.
#define BOLM_SINGLE_COUNTS(X)                                                                  \
  X(stmco) X(stmoff) X(z1ab) X(z2ab) X(z_gt_2ab) X(z1cd) X(z2cd) X(z_gt_2cd) X(hazard) X(gh) X(mor) \
  X(hor) X(adc2ab) X(mnrgab) X(adc2cd) X(mnrgcd) X(e1a) X(e1b) X(e2ab) X(e3ab) X(e4ab) X(e5ab)      \
  X(e6ab) X(e7ab) X(e8ab) X(e9ab) X(g2ab) X(g3ab) X(g4ab) X(g5ab) X(g6ab) X(g7ab) X(e1c) X(e1d)     \
  X(e2cd) X(e3cd) X(e4cd) X(e5cd) X(e6cd) X(e7cd) X(e8cd) X(e9cd) X(g2cd) X(g3cd) X(g4cd) X(g5cd)   \
  X(g6cd) X(g7cd)

// Type (0 to 5) of a buffer 0 to 63: 0 divides by hylivet, 1 by helivet,
// the others by livetim.  Numbers below 0 count as 0, numbers from 64 on
// give the type of buffer 0.
int32_t findBolmBufferType(int32_t buffer);

// The four computations, to be run in this order: the last three read the
// counters and counter quality bytes that the first stores in the Level 1.1
// record.
void computeBolmMiscRates(const L1BolmLowPriorityRate *in, L1_1BolmLowPriorityRate *out);
void computeBolmSingleRates(const L1BolmLowPriorityRate *in, L1_1BolmLowPriorityRate *out);
void computeBolmDataBufferRates(const L1BolmLowPriorityRate *in, L1_1BolmLowPriorityRate *out);
void computeBolmEventBufferRates(const L1BolmLowPriorityRate *in, L1_1BolmLowPriorityRate *out);

// The Level 1.1 record of one Level 1 record: its clock and time words, then
// the four computations in their order.
void deriveBolmLowPriorityRate(const L1BolmLowPriorityRate *in, L1_1BolmLowPriorityRate *out);

// Groupers: record arrays ended by an all-zero record.  Both free the array
// they hold on every call; with keep nonzero they hold the new array, with
// keep 0 the caller owns it.
L1BolmLowPriorityRate *getGroupLoRates_b(SecondsSince1996 start, SecondsSince1996 stop, int keep);
L1_1BolmLowPriorityRate *getGroupLoRates_be(SecondsSince1996 start, SecondsSince1996 stop, int keep);
