/* L1VamDiagnosticEvent (676 bytes): one first-instrument diagnostic event,
 * with its raw trigger and flag words, its raw pulse heights and the same
 * event in the compressed event format. */
#ifndef STORE_RECORDS_L1VAMDIAGNOSTICEVENT_H
#define STORE_RECORDS_L1VAMDIAGNOSTICEVENT_H

#include "store/records/level1Record.h"

#define L1VamDiagnosticEvent_FIELDS(FIELD) \
  FIELD(uint32_t, startClock, ) /* copied, never interpreted */                                       \
  FIELD(uint32_t, stopClock, ) /* copied, never interpreted */                                        \
  FIELD(uint32_t, startTime, ) /* SecondsSince1996; 0 ends a record array */                         \
  FIELD(uint32_t, startMicroseconds, )                                                               \
  FIELD(uint32_t, stopTime, ) /* SecondsSince1996: end of the event */                               \
  FIELD(uint32_t, stopMicroseconds, ) /* copied, never interpreted */                                \
  FIELD(uint16_t, flagsA1, ) /* telescope A: m2h m2 m1h m1 (15-12), time_t1, time_m2, time_m1 */     \
  FIELD(uint16_t, flagsA2, ) /* telescope A: maybe_z1 ... m12 (15-8), t8 ... t1 (7-0) */             \
  FIELD(uint16_t, flagsB1, ) /* telescope B, as flagsA1 */                                           \
  FIELD(uint16_t, flagsB2, ) /* telescope B, as flagsA2 */                                           \
  FIELD(uint16_t, flagsCommon, ) /* flags of both telescopes, adc2/adc3 of A and B (12-9) */         \
  FIELD(uint16_t, flagsCycle, ) /* cycle count (15-8), telescope, class (6-5), phase (4-0) */         \
  FIELD(uint16_t, tValues, [8]) /* t1 to t8 */                                                       \
  FIELD(int16_t, matrixValues, [4][64]) /* strip values of m1-, m1+, m2-, m2+ */                     \
  FIELD(uint8_t, compressedEvent, [112]) /* byte 0: Maybe Flag (bit 7), length (6-0); 0: none */
L1_RECORD(L1VamDiagnosticEvent)

#endif
