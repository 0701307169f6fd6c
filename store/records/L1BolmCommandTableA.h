/* L1BolmCommandTableA (1524 bytes): the words the store reads; the rest of the record is
 * kept as stored bytes until a print routine needs its fields. */
#ifndef STORE_RECORDS_L1BOLMCOMMANDTABLEA_H
#define STORE_RECORDS_L1BOLMCOMMANDTABLEA_H

#include "store/records/level1Record.h"

#define L1BolmCommandTableA_FIELDS(FIELD) \
  FIELD(uint32_t, startClock, )                                                                       \
  FIELD(uint32_t, stopClock, )                                                                        \
  FIELD(uint32_t, startTime, ) /* SecondsSince1996; 0 ends a record array */                          \
  FIELD(uint32_t, startMicroseconds, )                                                                \
  FIELD(uint32_t, stopTime, )                                                                         \
  FIELD(uint32_t, stopMicroseconds, )                                                                 \
  FIELD(uint16_t, echoCount, )                                                                        \
  FIELD(uint8_t, unlaid, [1498]) /* the rest of the record, not laid out: stored bytes as they are */
L1_RECORD(L1BolmCommandTableA)

#endif
