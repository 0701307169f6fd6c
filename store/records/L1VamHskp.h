/* L1VamHskp (152 bytes): the first instrument's housekeeping record, one
 * every 256 seconds: raw 10-bit ADC codes of its monitors, temperature
 * sensors and PostDC channels, four status bytes, and one quality byte per
 * value.  Stored big-endian; the store hands records over in host order. */
#ifndef STORE_RECORDS_L1VAMHSKP_H
#define STORE_RECORDS_L1VAMHSKP_H

#include "store/records/level1Record.h"

/* One quality byte per value, in the values' record order (bytes 104-150),
 * each under the name of its value. */
#define L1VamHskpQuality_FIELDS(FIELD) \
  FIELD(uint8_t, cycleNumber, )        \
  FIELD(uint8_t, commandTableIndex, )  \
  FIELD(uint8_t, monitor, [9])         \
  FIELD(uint8_t, temperature, [16])    \
  FIELD(uint8_t, postDc, [16])         \
  FIELD(uint8_t, telemetrySide, )      \
  FIELD(uint8_t, refreshEnable, )      \
  FIELD(uint8_t, heaterAuto, )         \
  FIELD(uint8_t, heaterLevel, )
L1_NESTED(L1VamHskpQuality)

#define L1VamHskp_FIELDS(FIELD) \
  FIELD(uint32_t, scClock, ) /* spacecraft clock */                                           \
  FIELD(uint32_t, timeStamp, ) /* SecondsSince1996; 0 ends a record array */                  \
  FIELD(uint32_t, microseconds, )                                                             \
  FIELD(uint32_t, cycleNumber, )                                                              \
  FIELD(uint16_t, commandTableIndex, ) /* printed and carried, never interpreted */           \
  FIELD(uint16_t, monitor, [9]) /* +4V, +5V, +7V, -7V, +13V, -13V, +19V, currents A and B */  \
  FIELD(uint16_t, temperature, [16]) /* Motherboard ... T78B Board */                         \
  FIELD(uint16_t, postDc, [16]) /* T1A to T8A, T1B to T8B */                                  \
  FIELD(uint8_t, telemetrySide, )                                                             \
  FIELD(uint8_t, refreshEnable, )                                                             \
  FIELD(uint8_t, heaterAuto, )                                                                \
  FIELD(uint8_t, heaterLevel, )                                                               \
  FIELD(L1VamHskpQuality, quality, )                                                          \
  FIELD(uint8_t, pad, ) /* never read */
L1_RECORD(L1VamHskp)

#endif
