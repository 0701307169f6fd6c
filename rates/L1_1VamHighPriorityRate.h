/* First-instrument Level 1.1 high-priority rates, derived in memory from one
 * L1VamHighPriorityRate record under the command table in force at its time:
 * the rates scaled by their definitions, which stay beside them with the
 * coincidence mask so that each rate can be named. */
#ifndef RATES_L1_1VAMHIGHPRIORITYRATE_H
#define RATES_L1_1VAMHIGHPRIORITYRATE_H

#include <stdint.h>

typedef struct {
  uint32_t scClock;
  uint32_t timeStamp; /* 0 ends a record array */
  uint32_t microseconds;
  float rate[18];            /* decoded count times the scale of rateDef */
  uint32_t rateDef[18];      /* hiprcmd[2i] << 16 | hiprcmd[2i + 1] */
  uint16_t coinmsk;          /* coincidence mask of the command table */
  uint8_t quality[18];       /* of the Level 1 record */
  uint8_t rateCompanion[18]; /* companions of hiprcmd[2i] and [2i + 1], ORed */
  uint8_t coinmskCompanion;
} L1_1VamHighPriorityRate;

#ifdef __cplusplus
#include <cstddef>
static_assert(offsetof(L1_1VamHighPriorityRate, timeStamp) == 4, "timeStamp of L1_1VamHighPriorityRate");
#endif

#endif
