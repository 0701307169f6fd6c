/* L1_1BolmDiagnosticEvent: one second-instrument diagnostic event in memory,
 * built from a run of L1BolmDiagnosticEvent records with the same startTime:
 * the header words of the run's first record, the raw block and the
 * unpacked compressed event of its last record, and the data values of its
 * first three records. */
#ifndef EVENTS_L1_1BOLMDIAGNOSTICEVENT_H
#define EVENTS_L1_1BOLMDIAGNOSTICEVENT_H

#include <stdint.h>

#include "events/L1_1BolmEvent.h"

/* One telescope's flags and values. */
typedef struct {
  uint8_t z1;
  uint8_t z2;
  uint8_t z_gt_2;
  uint8_t adc2;
  uint8_t min_range;
  uint8_t valueFlags[16]; /* bit k of the record's value flags in element k */
  uint16_t values[16];    /* e1, e1, e2 ... e9, g2 ... g7 */
} L1_1BolmTelescopeValues;

typedef struct {
  L1_1BolmTelescopeValues telescopeAB;
  L1_1BolmTelescopeValues telescopeCD;
  uint8_t stim_puls_tag;
  uint8_t stim_off_tag;
  uint8_t hazard;
  uint8_t ghor;
  uint8_t mor;
  uint8_t hor; /* no source bit: always 0 */
  uint8_t plox_trig0;
  uint8_t plox_trig1;
  uint8_t hy_en;
  uint8_t he_en;
  uint8_t cycle_count;
} L1_1BolmRawEvent;

enum { BOLM_DIAGNOSTIC_DATA_VALUES = 3000 };

typedef struct {
  uint32_t startClock;
  uint32_t stopClock;
  uint32_t startTime; /* 0 ends a record array */
  uint32_t startMicroseconds;
  uint32_t stopTime;
  uint32_t stopMicroseconds;
  L1_1BolmRawEvent rawEvent;
  L1_1BolmEvent unpackedEvent; /* all zero when the last record's skipEvent is set */
  uint16_t dataValues[BOLM_DIAGNOSTIC_DATA_VALUES]; /* first three records, 1000 each */
} L1_1BolmDiagnosticEvent;

#endif
