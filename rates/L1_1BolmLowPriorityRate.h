/* Second-instrument Level 1.1 low-priority rates, derived in memory from one
 * L1BolmLowPriorityRate record: the single counts and per-buffer counts as
 * counts per second, the live times in seconds, the other counters per
 * second, and a quality byte beside every value.  Names and order follow
 * the Level 1 record. */
#ifndef RATES_L1_1BOLMLOWPRIORITYRATE_H
#define RATES_L1_1BOLMLOWPRIORITYRATE_H

#include <stdint.h>

typedef struct {
  uint32_t scClock;
  uint32_t timeStamp; /* 0 ends a record array */
  uint32_t microseconds;
  /* single rates */
  float stmco, stmoff, z1ab, z2ab, z_gt_2ab, z1cd, z2cd, z_gt_2cd;
  float hazard, gh, mor, hor, adc2ab, mnrgab, adc2cd, mnrgcd;
  float e1a, e1b, e2ab, e3ab, e4ab, e5ab, e6ab, e7ab;
  float e8ab, e9ab, g2ab, g3ab, g4ab, g5ab, g6ab, g7ab;
  float e1c, e1d, e2cd, e3cd, e4cd, e5cd, e6cd, e7cd;
  float e8cd, e9cd, g2cd, g3cd, g4cd, g5cd, g6cd, g7cd;
  float bufferRate[64]; /* from bufCount, buffers 0 to 63 */
  /* counters: live times in seconds, the others per second */
  float livetim, helivet, hylivet;
  float trg0rat, trg1rat, trg01;
  float ntagint, nvldint, nevproc, nrtproc, nplxerr, nbadid, ncebful, nrebful, nmacsys;
  float nhdwrej;
  float dataRate[64]; /* from evtCount, buffers 0 to 63 */
  uint8_t singleQuality[48];
  uint8_t bufferQuality[64];
  uint8_t counterQuality[16]; /* livetim ... nhdwrej, in field order */
  uint8_t dataQuality[64];
} L1_1BolmLowPriorityRate;

#ifdef __cplusplus
#include <cstddef>
static_assert(sizeof(L1_1BolmLowPriorityRate) == 972, "size of L1_1BolmLowPriorityRate");
static_assert(offsetof(L1_1BolmLowPriorityRate, timeStamp) == 4, "timeStamp of L1_1BolmLowPriorityRate");
static_assert(offsetof(L1_1BolmLowPriorityRate, g7cd) == 12 + 47 * 4, "single rates of L1_1BolmLowPriorityRate");
static_assert(offsetof(L1_1BolmLowPriorityRate, nhdwrej) == 460 + 15 * 4, "counters of L1_1BolmLowPriorityRate");
static_assert(offsetof(L1_1BolmLowPriorityRate, dataQuality) == 908, "quality bytes of L1_1BolmLowPriorityRate");
#endif

#endif
