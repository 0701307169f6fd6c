/* First-instrument low-priority rate record, one every 256 seconds, in host
 * byte order.  The 213 compressed 16-bit values from rejectCount to nhdwrej
 * are numbered 0 to 212 in record order; quality[j] belongs to value j. */
#ifndef STORE_RECORDS_L1VAMLOWPRIORITYRATE_H
#define STORE_RECORDS_L1VAMLOWPRIORITYRATE_H

#include "store/records/level1Record.h"

/* Value numbers of the compressed values. */
enum {
  VAM_LO_REJECT_VALUE = 0,    /* rejectCount[0..48] */
  VAM_LO_VALID_VALUE = 49,    /* validCount[0..48] */
  VAM_LO_BUFFER_VALUE = 98,   /* bufCount[0..95] */
  VAM_LO_CLASACC_VALUE = 194, /* clasacc[0..3] */
  VAM_LO_CLASTOT_VALUE = 198, /* clastot[0..3] */
  VAM_LO_LIVETIM_VALUE = 202, /* then helivet, hylivet, ntagint, nvldint, nevproc, */
  VAM_LO_NRTPROC_VALUE = 208, /* then nbadid, ncebful, nrebful, */
  VAM_LO_NHDWREJ_VALUE = 212
};

/* Rates in rate order, buffers 32 to 127, event classes per buffer. */
enum { VAM_LO_RATE_COUNT = 49, VAM_LO_BUFFER_COUNT = 96, VAM_LO_FIRST_BUFFER = 32, VAM_LO_CLASS_COUNT = 4 };

#define L1VamLowPriorityRate_FIELDS(FIELD) \
  FIELD(uint32_t, scClock, )                                                     \
  FIELD(uint32_t, timeStamp, ) /* 0 ends a record array */                       \
  FIELD(uint32_t, microseconds, )                                                \
  FIELD(uint16_t, rejectCount, [49]) /* compressed, rate order */                \
  FIELD(uint16_t, validCount, [49]) /* compressed, rate order */                 \
  FIELD(uint16_t, bufCount, [96]) /* compressed, buffers 32 to 127 */            \
  FIELD(uint16_t, clasacc, [4]) /* compressed, per class */                      \
  FIELD(uint16_t, clastot, [4]) /* compressed, per class */                      \
  FIELD(uint16_t, livetim, ) /* compressed live-time counters, units of 8 us */  \
  FIELD(uint16_t, helivet, )                                                     \
  FIELD(uint16_t, hylivet, )                                                     \
  FIELD(uint16_t, ntagint, ) /* compressed counters */                           \
  FIELD(uint16_t, nvldint, )                                                     \
  FIELD(uint16_t, nevproc, )                                                     \
  FIELD(uint16_t, nrtproc, )                                                     \
  FIELD(uint16_t, nbadid, )                                                      \
  FIELD(uint16_t, ncebful, )                                                     \
  FIELD(uint16_t, nrebful, )                                                     \
  FIELD(uint16_t, nhdwrej, )                                                     \
  FIELD(uint16_t, classCount, [96][4]) /* plain counts, buffer-major */          \
  FIELD(uint8_t, quality, [213]) /* one per compressed value */                  \
  FIELD(uint8_t, QualityNumberEvents, ) /* covers the whole classCount block */
L1_RECORD(L1VamLowPriorityRate)

#endif
