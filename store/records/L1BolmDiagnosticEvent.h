/* L1BolmDiagnosticEvent (2260 bytes): one part of a second-instrument
 * diagnostic event.  The parts of one event are consecutive records with
 * the same startTime, each with 1000 further data values. */
#ifndef STORE_RECORDS_L1BOLMDIAGNOSTICEVENT_H
#define STORE_RECORDS_L1BOLMDIAGNOSTICEVENT_H

#include "store/records/level1Record.h"

#define L1BolmDiagnosticEvent_FIELDS(FIELD) \
  FIELD(uint32_t, startClock, ) /* copied, never interpreted */                                        \
  FIELD(uint32_t, stopClock, ) /* copied, never interpreted */                                         \
  FIELD(uint32_t, startTime, ) /* SecondsSince1996; 0 ends a record array */                          \
  FIELD(uint32_t, startMicroseconds, )                                                                \
  FIELD(uint32_t, stopTime, ) /* SecondsSince1996: end of the event */                                \
  FIELD(uint32_t, stopMicroseconds, ) /* copied, never interpreted */                                 \
  FIELD(uint16_t, flagsCommon, ) /* event flags of both telescopes */                                 \
  FIELD(uint16_t, valueFlagsAB, ) /* bit k: flag of valuesAB[k] */                                    \
  FIELD(uint16_t, valueFlagsCD, ) /* bit k: flag of valuesCD[k] */                                    \
  FIELD(uint16_t, flagsTrigger, ) /* cycle_count (11-4), he_en, hy_en, plox_trig1, plox_trig0 */      \
  FIELD(uint16_t, valuesAB, [16]) /* e1, e1, e2 ... e9, g2 ... g7 */                                  \
  FIELD(uint16_t, valuesCD, [16])                                                                     \
  FIELD(uint16_t, dataValues, [1000])                                                                 \
  FIELD(uint8_t, compressedEvent, [162]) /* byte 0: length */                                         \
  FIELD(uint8_t, skipEvent, ) /* not 0: the compressed event is not unpacked */                       \
  FIELD(uint8_t, unread, ) /* not read */
L1_RECORD(L1BolmDiagnosticEvent)

#endif
