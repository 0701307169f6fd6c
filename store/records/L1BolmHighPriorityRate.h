/* L1BolmHighPriorityRate (24 bytes): the second instrument's two
 * high-priority rates of one 16-second period, as raw counts. */
#ifndef STORE_RECORDS_L1BOLMHIGHPRIORITYRATE_H
#define STORE_RECORDS_L1BOLMHIGHPRIORITYRATE_H

#include "store/records/level1Record.h"

#define L1BolmHighPriorityRate_FIELDS(FIELD) \
  FIELD(uint32_t, scClock, ) /* spacecraft clock */                          \
  FIELD(uint32_t, timeStamp, ) /* SecondsSince1996; 0 ends a record array */ \
  FIELD(uint32_t, microseconds, )                                            \
  FIELD(uint32_t, rate, [2]) /* counts */                                    \
  FIELD(uint8_t, quality, [2]) /* one per rate */                            \
  FIELD(uint8_t, pad, [2])
L1_RECORD(L1BolmHighPriorityRate)

#endif
