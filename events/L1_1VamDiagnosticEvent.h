/* L1_1VamDiagnosticEvent: one first-instrument diagnostic event in memory:
 * the header words of its L1VamDiagnosticEvent, every flag of the record as
 * a byte of its own beside its raw values, and its compressed event
 * unpacked. */
#ifndef EVENTS_L1_1VAMDIAGNOSTICEVENT_H
#define EVENTS_L1_1VAMDIAGNOSTICEVENT_H

#include <stdint.h>

#include "events/L1_1VamEvent.h"

/* The flags of one telescope. */
typedef struct {
  uint8_t m1;
  uint8_t m1h;
  uint8_t m2;
  uint8_t m2h;
  uint8_t t1;
  uint8_t t2;
  uint8_t t3;
  uint8_t t4;
  uint8_t t5;
  uint8_t t6;
  uint8_t t7;
  uint8_t t8;
  uint8_t m12;
  uint8_t adc2;
  uint8_t adc3;
  uint8_t mor;
  uint8_t hor;
  uint8_t hiz;
  uint8_t maybe_hiz;
  uint8_t z2;
  uint8_t maybe_z2;
  uint8_t maybe_z1;
  uint8_t time_m1; /* 0 to 15 */
  uint8_t time_m2;
  uint8_t time_t1;
} L1_1VamTelescopeFlags;

typedef struct {
  uint16_t tValues[8];        /* t1 to t8 */
  int16_t matrixValues[4][64]; /* m1-, m1+, m2-, m2+ */
  L1_1VamTelescopeFlags telescopeA;
  L1_1VamTelescopeFlags telescopeB;
  uint8_t telescope;
  uint8_t coin_valid;
  uint8_t rej_fast;
  uint8_t stim_anti;
  uint8_t stim_coin;
  uint8_t stim_offset;
  uint8_t hazard;
  uint8_t hydrogen_enable;
  uint8_t helium_enable;
  uint8_t stop_acknowledge;
  uint8_t cycleCount; /* 0 to 255 */
  uint8_t phase;      /* 0 to 31 */
  uint8_t eventClass; /* 0 to 3 */
} L1_1VamRawEvent;

typedef struct {
  uint32_t startClock;
  uint32_t stopClock;
  uint32_t startTime; /* 0 ends a record array */
  uint32_t startMicroseconds;
  uint32_t stopTime;
  uint32_t stopMicroseconds;
  L1_1VamRawEvent rawEvent;
  L1_1VamEvent unpackedEvent; /* all zero when the record carries no compressed event */
} L1_1VamDiagnosticEvent;

#endif
