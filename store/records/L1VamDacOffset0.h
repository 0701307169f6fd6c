/* L1VamDacOffset0 (2060 bytes): the words the store reads; the rest of the record is
 * kept as stored bytes until a print routine needs its fields. */
#ifndef STORE_RECORDS_L1VAMDACOFFSET0_H
#define STORE_RECORDS_L1VAMDACOFFSET0_H

#include "store/records/level1Record.h"

#define L1VamDacOffset0_FIELDS(FIELD) \
  FIELD(uint32_t, scClock, ) /* spacecraft clock */                                                   \
  FIELD(uint32_t, timeStamp, ) /* SecondsSince1996; 0 ends a record array */                          \
  FIELD(uint32_t, microseconds, )                                                                     \
  FIELD(uint8_t, unlaid, [2048]) /* the rest of the record, not laid out: stored bytes as they are */
L1_RECORD(L1VamDacOffset0)

#endif
