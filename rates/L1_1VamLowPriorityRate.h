/* First-instrument Level 1.1 low-priority rates, derived in memory from one
 * L1VamLowPriorityRate record: rates in counts per second, live times in
 * seconds, and a quality byte beside every value.  Rate order, buffers
 * (32 to 127) and classes as in the Level 1 record. */
#ifndef RATES_L1_1VAMLOWPRIORITYRATE_H
#define RATES_L1_1VAMLOWPRIORITYRATE_H

#include <stdint.h>

typedef struct {
  uint32_t scClock;
  uint32_t timeStamp; /* 0 ends a record array */
  uint32_t microseconds;
  float rejectRate[49];
  float validRate[49];
  float singleRate[49];
  float bufRate[96];
  float livetim; /* live times, seconds */
  float helivet;
  float hylivet;
  float ntagint; /* counters per second */
  float nvldint;
  float nevproc;
  float nrtproc;
  float nbadid;
  float ncebful;
  float nrebful;
  float nhdwrej;
  float classRate[96][4];
  float evtRate[96];
  uint8_t rejectQuality[49];
  uint8_t validQuality[49];
  uint8_t singleQuality[49];
  uint8_t bufRateQuality[96];
  uint8_t miscQuality[11]; /* livetim ... nhdwrej, in field order */
  uint8_t classRateQuality[96][4];
  uint8_t evtRateQuality[96];
} L1_1VamLowPriorityRate;

#ifdef __cplusplus
#include <cstddef>
static_assert(sizeof(L1_1VamLowPriorityRate) == 3684, "size of L1_1VamLowPriorityRate");
static_assert(offsetof(L1_1VamLowPriorityRate, timeStamp) == 4, "timeStamp of L1_1VamLowPriorityRate");
#endif

#endif
