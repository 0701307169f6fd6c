/* L1VamEventCycle (75032 bytes): the words the store reads; the rest of the record is
 * kept as stored bytes until a print routine needs its fields. */
#ifndef STORE_RECORDS_L1VAMEVENTCYCLE_H
#define STORE_RECORDS_L1VAMEVENTCYCLE_H

#include "store/records/level1Record.h"

#define L1VamEventCycle_FIELDS(FIELD) \
  FIELD(uint32_t, scClock, )                                                                           \
  FIELD(uint32_t, timeStamp, ) /* SecondsSince1996; 0 ends a record array */                           \
  FIELD(uint8_t, unlaid, [75024]) /* the rest of the record, not laid out: stored bytes as they are */
L1_RECORD(L1VamEventCycle)

#endif
