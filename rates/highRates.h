/* High-priority rates: the splitting, scaling and naming of the first
 * instrument's rate-definition words, and the groupers of both instruments.
 * Readable from C (generated print routines) and C++. */
#ifndef RATES_HIGHRATES_H
#define RATES_HIGHRATES_H

#include <stdint.h>

#include "rates/L1_1VamHighPriorityRate.h"
#include "store/l1store.h"
#include "store/records/L1BolmHighPriorityRate.h"
#include "store/records/L1VamHighPriorityRate.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The fields of a rate-definition word, each shifted down to bit 0. */
typedef struct {
  uint8_t firstCode;        /* bits 0-7: code of the first (or only) part; selects the scale */
  uint8_t secondCode;       /* bits 8-15: code of the second part of the ratio form */
  uint8_t spare1;           /* bits 16-18 */
  uint8_t spare2;           /* bits 19-21 */
  uint8_t ratioFlag;        /* bit 22: ratio form of two parts */
  uint8_t compoundFlag;     /* bit 23: 0 names firstCode alone */
  uint8_t prescaleExponent; /* bits 24-27 */
  uint8_t pairFlag;         /* bit 28: each part joined with its partner (code + 20) */
} VamHighPriorityRateDef;

void expandVamHighPriorityRateDef(uint32_t word, VamHighPriorityRateDef *out);

/* Factor that turns a decoded count into the rate the word defines. */
double scaleVamHighPriorityRate(uint32_t word);

/* Names.  The texts live in static buffers that the next call of the same
 * routine overwrites. */
/* Name of the low 8 bits of code (a value number); the empty text above 212. */
const char *stringVamRate(uint32_t code);
/* 'T' and the digits of the set bits of one byte of the coincidence mask:
 * bits 0-7 when which is 0, else bits 8-15; the empty text for no bit. */
const char *stringVamCoinRate(uint32_t mask, uint32_t which);
/* Printable name of the rate the word defines under the coincidence mask. */
const char *stringVamHighPriorityRate(uint32_t word, uint32_t mask);

/* Groupers: record arrays ended by an all-zero record.  With keep nonzero
 * the grouper holds the array and frees it on a later call; with keep 0 the
 * caller owns it. */
L1VamHighPriorityRate *getGroupHiRates_v(SecondsSince1996 start, SecondsSince1996 stop, int keep);
L1BolmHighPriorityRate *getGroupHiRates_b(SecondsSince1996 start, SecondsSince1996 stop, int keep);
/* Level 1.1 rates named and scaled by the command table in force; no
 * records at all when no command table is found for the range's rates. */
L1_1VamHighPriorityRate *getGroupHiRates_ve(SecondsSince1996 start, SecondsSince1996 stop, int keep);

#ifdef __cplusplus
}
#endif

#endif
