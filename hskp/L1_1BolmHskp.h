/* L1_1BolmHskp: the second instrument's housekeeping in engineering units,
 * derived in memory from one L1BolmHskp record (getGroupHskps_be) and never
 * stored.  Element k of each array comes from element k of the Level 1 array
 * it is converted from (monitor, temperature, postDc, dac). */
#ifndef HSKP_L1_1BOLMHSKP_H
#define HSKP_L1_1BOLMHSKP_H

#include <stdint.h>

/* One quality byte per value, in the field order of the record: the Level 1
 * quality byte of the value's source, ORed with that of the DAC code for the
 * leakage currents computed with one. */
typedef struct {
  uint8_t monitorValue[19];
  uint8_t temperatureDegC[28];
  uint8_t leakageCurrent[32];
  uint8_t dacVoltage[14];
} L1_1BolmHskpQuality;

typedef struct {
  uint32_t scClock;
  uint32_t timeStamp; /* 0 ends a record array */
  uint32_t microseconds;
  float monitorValue[19];    /* volts, MCP1 and MCP2 in kilovolts, HVPS 1-4 scaled volts, PloxPS microamperes */
  float temperatureDegC[28]; /* degrees Celsius */
  float leakageCurrent[32];  /* microamperes */
  float dacVoltage[14];      /* control voltages, volts */
  L1_1BolmHskpQuality quality;
} L1_1BolmHskp;

#endif
