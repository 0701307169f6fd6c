/* L1VamHighPriorityRate (68 bytes): the first instrument's 18 high-priority
 * rates of one 32-second period, as compressed counts.  What each rate
 * counts is defined by the command table in force. */
#ifndef STORE_RECORDS_L1VAMHIGHPRIORITYRATE_H
#define STORE_RECORDS_L1VAMHIGHPRIORITYRATE_H

#include "store/records/level1Record.h"

#define L1VamHighPriorityRate_FIELDS(FIELD) \
  FIELD(uint32_t, scClock, ) /* spacecraft clock */                          \
  FIELD(uint32_t, timeStamp, ) /* SecondsSince1996; 0 ends a record array */ \
  FIELD(uint32_t, microseconds, )                                            \
  FIELD(uint16_t, rate, [18]) /* compressed counts (uncompressVamValue) */   \
  FIELD(uint8_t, quality, [18]) /* one per rate */                           \
  FIELD(uint8_t, pad, [2])
L1_RECORD(L1VamHighPriorityRate)

#endif
