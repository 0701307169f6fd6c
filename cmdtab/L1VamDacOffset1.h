/* L1VamDacOffset1: the first instrument's fine-matrix and offset DAC
 * settings (2060 bytes, 768 values).  Stored big-endian; the store hands
 * records over in host order.  companion[j] belongs to value j counted in
 * record order: fineM1a 0-127, fineM2a 128-255, fineM1b 256-383,
 * fineM2b 384-511, offsetM1b 512-639, offsetM2b 640-767. */
#ifndef L1VAMDACOFFSET1_H
#define L1VAMDACOFFSET1_H

#include <stdint.h>

typedef struct {
  uint32_t scClock;       /* spacecraft clock */
  uint32_t timeStamp;     /* SecondsSince1996; 0 ends a record array */
  uint32_t microseconds;  /* sub-second part of timeStamp */
  uint16_t fineM1a[128];  /* Fine Matrix DAC values */
  uint16_t fineM2a[128];
  uint16_t fineM1b[128];
  uint16_t fineM2b[128];
  uint8_t offsetM1b[128]; /* Offset values */
  uint8_t offsetM2b[128];
  uint8_t companion[768];
} L1VamDacOffset1;

#ifdef __cplusplus
#include "store/catalogue.hpp"

L1_CHECK_SIZE(L1VamDacOffset1);
L1_CHECK_FIELD(L1VamDacOffset1, scClock);
L1_CHECK_FIELD(L1VamDacOffset1, timeStamp);
L1_CHECK_FIELD(L1VamDacOffset1, microseconds);
L1_CHECK_FIELD(L1VamDacOffset1, fineM1a);
L1_CHECK_FIELD(L1VamDacOffset1, fineM2a);
L1_CHECK_FIELD(L1VamDacOffset1, fineM1b);
L1_CHECK_FIELD(L1VamDacOffset1, fineM2b);
L1_CHECK_FIELD(L1VamDacOffset1, offsetM1b);
L1_CHECK_FIELD(L1VamDacOffset1, offsetM2b);
L1_CHECK_FIELD(L1VamDacOffset1, companion);
#endif

#endif
