/* L1VamCommandEcho (96 bytes): the words the store reads; the rest of the record is
 * kept as stored bytes until a print routine needs its fields. */
#ifndef STORE_RECORDS_L1VAMCOMMANDECHO_H
#define STORE_RECORDS_L1VAMCOMMANDECHO_H

#include "store/records/level1Record.h"

#define L1VamCommandEcho_FIELDS(FIELD) \
  FIELD(uint32_t, scClock, )                                                                        \
  FIELD(uint32_t, timeStamp, ) /* SecondsSince1996; 0 ends a record array */                        \
  FIELD(uint8_t, unlaid, [88]) /* the rest of the record, not laid out: stored bytes as they are */
L1_RECORD(L1VamCommandEcho)

#endif
