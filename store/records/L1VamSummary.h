/* L1VamSummary (28 bytes, one a second): header, MJF, quality, the five
 * housekeeping codes, the cover telltale and 6 housekeeping bytes. */
#ifndef STORE_RECORDS_L1VAMSUMMARY_H
#define STORE_RECORDS_L1VAMSUMMARY_H

#include "store/records/level1Record.h"

#define L1VamSummary_FIELDS(FIELD) \
  FIELD(uint32_t, scClock, ) /* spacecraft clock */                                   \
  FIELD(uint32_t, timeStamp, ) /* SecondsSince1996; 0 ends a record array */          \
  FIELD(uint32_t, microseconds, ) /* sub-second part of timeStamp */                  \
  FIELD(uint8_t, spareByte, ) /* not interpreted */                                   \
  FIELD(uint8_t, MJF, [2])                                                            \
  FIELD(uint8_t, Quality, ) /* quality byte of the whole record */                    \
  FIELD(uint8_t, MainBusVoltage, ) /* housekeeping codes; 255 has no value */         \
  FIELD(uint8_t, VamCurrent, )                                                        \
  FIELD(uint8_t, InternalTemperature1, )                                              \
  FIELD(uint8_t, InternalTemperature2, )                                              \
  FIELD(uint8_t, InterfaceTemperature, )                                              \
  FIELD(uint8_t, VamCoverTelltale, )                                                  \
  FIELD(uint8_t, data, [6]) /* housekeeping bytes */
L1_RECORD(L1VamSummary)

#endif
