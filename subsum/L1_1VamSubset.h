/* First-instrument Level 1.1 subset, derived in memory from one L1VamSubset
 * record: the five housekeeping codes in volts, amperes and degrees Celsius
 * (NaN for a code of 255), everything else copied.  The header words stand
 * where the Level 1 record has them. */
#ifndef SUBSUM_L1_1VAMSUBSET_H
#define SUBSUM_L1_1VAMSUBSET_H

#include <stdint.h>

typedef struct {
  uint32_t scClock;
  uint32_t timeStamp; /* 0 ends a record array */
  uint32_t microseconds;
  uint8_t spareByte;
  uint8_t MJF[2];
  uint8_t Quality;
  float MainBusVoltage;       /* V */
  float VamCurrent;           /* A */
  float InternalTemperature1; /* degrees Celsius */
  float InternalTemperature2;
  float InterfaceTemperature;
  uint8_t VamCoverTelltale;
  uint8_t data[249];
} L1_1VamSubset;

#endif
