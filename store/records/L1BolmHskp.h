/* L1BolmHskp (292 bytes): the second instrument's housekeeping record, one
 * every 256 seconds: raw 10-bit ADC codes of its monitors, temperature
 * sensors and PostDC channels, its 14 DAC settings, three heater and two
 * status bytes, and one quality byte per value.  Stored big-endian; the store
 * hands records over in host order. */
#ifndef STORE_RECORDS_L1BOLMHSKP_H
#define STORE_RECORDS_L1BOLMHSKP_H

#include "store/records/level1Record.h"

/* One quality byte per value, in the values' record order (bytes 191-289),
 * each under the name of its value. */
#define L1BolmHskpQuality_FIELDS(FIELD) \
  FIELD(uint8_t, commandTableIndex, )   \
  FIELD(uint8_t, monitor, [19])         \
  FIELD(uint8_t, temperature, [28])     \
  FIELD(uint8_t, postDc, [32])          \
  FIELD(uint8_t, dac, [14])             \
  FIELD(uint8_t, heater, [3])           \
  FIELD(uint8_t, statusTmSide, )        \
  FIELD(uint8_t, statusRefresh, )
L1_NESTED(L1BolmHskpQuality)

#define L1BolmHskp_FIELDS(FIELD) \
  FIELD(uint32_t, scClock, ) /* spacecraft clock */                                          \
  FIELD(uint32_t, timeStamp, ) /* SecondsSince1996; 0 ends a record array */                 \
  FIELD(uint32_t, microseconds, )                                                            \
  FIELD(uint16_t, commandTableIndex, ) /* printed, never interpreted */                      \
  FIELD(uint16_t, monitor, [19]) /* +5V ... +19V, MCP1, MCP2, HVPS 1-4, PloxPS A and B */    \
  FIELD(uint16_t, temperature, [28]) /* Motherboard Elect ... HVPS 2 */                      \
  FIELD(uint16_t, postDc, [32]) /* E1A, E1B, E2AB-E9AB, G2AB-G7AB, then the CD side */       \
  FIELD(uint8_t, dac, [14]) /* G2AB-G7AB, E9AB, G2CD-G7CD, E9CD */                           \
  FIELD(uint8_t, heater, [3]) /* CCD A, CCD B, BOLM */                                       \
  FIELD(uint8_t, statusTmSide, )                                                             \
  FIELD(uint8_t, statusRefresh, )                                                            \
  FIELD(L1BolmHskpQuality, quality, )                                                        \
  FIELD(uint8_t, pad, [2]) /* never read */
L1_RECORD(L1BolmHskp)

#endif
