/*
 * Names one byte of a coincidence mask by the numbers of its set bits.
 */
#include <cstdio>

#include "rates/highRates.h"

extern "C" const char *stringVamCoinRate(uint32_t mask, uint32_t which) {
  static char stringRate[32];
  uint32_t byte = which == 0 ? mask & 0xFFu : (mask >> 8) & 0xFFu;
  unsigned long digits = 0;
  for (unsigned long k = 1; k <= 8; ++k) {
    // Bits are read lowest first, so byte 0x05 gives the digits 13 and the text "T13".
    if (byte & 1u) digits = digits * 10 + k;
    byte >>= 1;
  }
  if (digits == 0) return "";
  std::snprintf(stringRate, sizeof stringRate, "T%lu", digits);
  return stringRate;
}
