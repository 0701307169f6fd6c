/* Second-instrument Level 1.1 summary, derived in memory from one
 * L1BolmSummary record: the five housekeeping codes in volts, amperes and
 * degrees Celsius (NaN for a code of 255), everything else copied.  The
 * header words stand where the Level 1 record has them. */
#ifndef SUBSUM_L1_1BOLMSUMMARY_H
#define SUBSUM_L1_1BOLMSUMMARY_H

#include <stdint.h>

typedef struct {
  uint32_t scClock;
  uint32_t timeStamp; /* 0 ends a record array */
  uint32_t microseconds;
  uint8_t spareByte;
  uint8_t MJF[2];
  uint8_t Quality;
  float MainBusVoltage;       /* V */
  float BolmCurrent;          /* A */
  float InternalTemperature1; /* degrees Celsius */
  float InternalTemperature2;
  float InterfaceTemperature;
  uint8_t hskp[3];
} L1_1BolmSummary;

#endif
