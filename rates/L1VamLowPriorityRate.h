/* First-instrument low-priority rate record, one every 256 seconds, in host
 * byte order.  The 213 compressed 16-bit values from rejectCount to nhdwrej
 * are numbered 0 to 212 in record order; quality[j] belongs to value j. */
#ifndef L1VAMLOWPRIORITYRATE_H
#define L1VAMLOWPRIORITYRATE_H

#include <stdint.h>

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

typedef struct {
  uint32_t scClock;
  uint32_t timeStamp; /* 0 ends a record array */
  uint32_t microseconds;
  uint16_t rejectCount[49]; /* compressed, rate order */
  uint16_t validCount[49];  /* compressed, rate order */
  uint16_t bufCount[96];    /* compressed, buffers 32 to 127 */
  uint16_t clasacc[4];      /* compressed, per class */
  uint16_t clastot[4];      /* compressed, per class */
  uint16_t livetim;         /* compressed live-time counters, units of 8 us */
  uint16_t helivet;
  uint16_t hylivet;
  uint16_t ntagint; /* compressed counters */
  uint16_t nvldint;
  uint16_t nevproc;
  uint16_t nrtproc;
  uint16_t nbadid;
  uint16_t ncebful;
  uint16_t nrebful;
  uint16_t nhdwrej;
  uint16_t classCount[96][4]; /* plain counts, buffer-major */
  uint8_t quality[213];       /* one per compressed value */
  uint8_t QualityNumberEvents; /* covers the whole classCount block */
} L1VamLowPriorityRate;

#ifdef __cplusplus
#include "store/catalogue.hpp"
L1_CHECK_SIZE(L1VamLowPriorityRate);
L1_CHECK_FIELD(L1VamLowPriorityRate, scClock);
L1_CHECK_FIELD(L1VamLowPriorityRate, timeStamp);
L1_CHECK_FIELD(L1VamLowPriorityRate, microseconds);
L1_CHECK_FIELD(L1VamLowPriorityRate, rejectCount);
L1_CHECK_FIELD(L1VamLowPriorityRate, validCount);
L1_CHECK_FIELD(L1VamLowPriorityRate, bufCount);
L1_CHECK_FIELD(L1VamLowPriorityRate, clasacc);
L1_CHECK_FIELD(L1VamLowPriorityRate, clastot);
L1_CHECK_FIELD(L1VamLowPriorityRate, livetim);
L1_CHECK_FIELD(L1VamLowPriorityRate, helivet);
L1_CHECK_FIELD(L1VamLowPriorityRate, hylivet);
L1_CHECK_FIELD(L1VamLowPriorityRate, ntagint);
L1_CHECK_FIELD(L1VamLowPriorityRate, nvldint);
L1_CHECK_FIELD(L1VamLowPriorityRate, nevproc);
L1_CHECK_FIELD(L1VamLowPriorityRate, nrtproc);
L1_CHECK_FIELD(L1VamLowPriorityRate, nbadid);
L1_CHECK_FIELD(L1VamLowPriorityRate, ncebful);
L1_CHECK_FIELD(L1VamLowPriorityRate, nrebful);
L1_CHECK_FIELD(L1VamLowPriorityRate, nhdwrej);
L1_CHECK_FIELD(L1VamLowPriorityRate, classCount);
L1_CHECK_FIELD(L1VamLowPriorityRate, quality);
L1_CHECK_FIELD(L1VamLowPriorityRate, QualityNumberEvents);
#endif

#endif
