/* L1BolmDiagnosticEvent (2260 bytes): the words the store reads; the rest of the record is
 * kept as stored bytes until a print routine needs its fields. */
#ifndef STORE_RECORDS_L1BOLMDIAGNOSTICEVENT_H
#define STORE_RECORDS_L1BOLMDIAGNOSTICEVENT_H

#include "store/records/level1Record.h"

#define L1BolmDiagnosticEvent_FIELDS(FIELD) \
  FIELD(uint8_t, unread, [8]) /* words 0 and 1, not read */                                           \
  FIELD(uint32_t, startTime, ) /* SecondsSince1996; 0 ends a record array */                          \
  FIELD(uint32_t, startMicroseconds, )                                                                \
  FIELD(uint32_t, stopTime, )                                                                         \
  FIELD(uint8_t, unlaid, [2240]) /* the rest of the record, not laid out: stored bytes as they are */
L1_RECORD(L1BolmDiagnosticEvent)

#endif
