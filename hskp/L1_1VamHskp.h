/* L1_1VamHskp: the first instrument's housekeeping in engineering units,
 * derived in memory from one L1VamHskp record (getGroupHskps_ve) and never
 * stored.  Element k of each array comes from element k of the Level 1 array
 * it is converted from; every value keeps its Level 1 quality byte. */
#ifndef HSKP_L1_1VAMHSKP_H
#define HSKP_L1_1VAMHSKP_H

#include <stdint.h>

/* One quality byte per value, in the field order of the record. */
typedef struct {
  uint8_t cycleNumber;
  uint8_t monitorValue[9];
  uint8_t temperatureDegC[16];
  uint8_t leakageCurrent[16];
  uint8_t commandTableIndex;
  uint8_t telemetrySide;
  uint8_t refreshEnable;
  uint8_t heaterAuto;
  uint8_t heaterLevel;
} L1_1VamHskpQuality;

typedef struct {
  uint32_t scClock;
  uint32_t timeStamp; /* 0 ends a record array */
  uint32_t microseconds;
  uint32_t cycleNumber;
  float monitorValue[9];     /* volts (+4V to +19V), then currents A and B as scaled volts */
  float temperatureDegC[16]; /* degrees Celsius */
  float leakageCurrent[16];  /* microamperes, T1A to T8A, T1B to T8B */
  uint16_t commandTableIndex;
  uint8_t telemetrySide;
  uint8_t refreshEnable;
  uint8_t heaterAuto;
  uint8_t heaterLevel;
  L1_1VamHskpQuality quality;
} L1_1VamHskp;

#endif
