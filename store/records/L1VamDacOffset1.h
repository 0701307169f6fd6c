/* L1VamDacOffset1: the first instrument's fine-matrix and offset DAC
 * settings (2060 bytes, 768 values).  Stored big-endian; the store hands
 * records over in host order.  companion[j] belongs to value j counted in
 * record order: fineM1a 0-127, fineM2a 128-255, fineM1b 256-383,
 * fineM2b 384-511, offsetM1b 512-639, offsetM2b 640-767. */
#ifndef STORE_RECORDS_L1VAMDACOFFSET1_H
#define STORE_RECORDS_L1VAMDACOFFSET1_H

#include "store/records/level1Record.h"

#define L1VamDacOffset1_FIELDS(FIELD) \
  FIELD(uint32_t, scClock, ) /* spacecraft clock */                         \
  FIELD(uint32_t, timeStamp, ) /* SecondsSince1996; 0 ends a record array */ \
  FIELD(uint32_t, microseconds, ) /* sub-second part of timeStamp */        \
  FIELD(uint16_t, fineM1a, [128]) /* Fine Matrix DAC values */              \
  FIELD(uint16_t, fineM2a, [128])                                           \
  FIELD(uint16_t, fineM1b, [128])                                           \
  FIELD(uint16_t, fineM2b, [128])                                           \
  FIELD(uint8_t, offsetM1b, [128]) /* Offset values */                      \
  FIELD(uint8_t, offsetM2b, [128])                                          \
  FIELD(uint8_t, companion, [768])
L1_RECORD(L1VamDacOffset1)

#endif
