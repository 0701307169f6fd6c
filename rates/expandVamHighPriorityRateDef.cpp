/*
 * Unpacks a rate definition word by bit position: codes in bits 0-7 and 8-15, spares in 16-18 and
 * 19-21, flags at 22 and 23, prescale exponent in 24-27, pair flag at 28; bits 29-31 are ignored.
 */
#include "rates/highRates.h"

extern "C" void expandVamHighPriorityRateDef(uint32_t word, VamHighPriorityRateDef *out) {
  out->firstCode = static_cast<uint8_t>(word & 0xFFu);
  out->secondCode = static_cast<uint8_t>((word >> 8) & 0xFFu);
  out->spare1 = static_cast<uint8_t>((word >> 16) & 0x7u);
  out->spare2 = static_cast<uint8_t>((word >> 19) & 0x7u);
  out->ratioFlag = static_cast<uint8_t>((word >> 22) & 0x1u);
  out->compoundFlag = static_cast<uint8_t>((word >> 23) & 0x1u);
  out->prescaleExponent = static_cast<uint8_t>((word >> 24) & 0xFu);
  out->pairFlag = static_cast<uint8_t>((word >> 28) & 0x1u);
}
