/*
 * Returns one float NaN, built once from a fixed bit pattern.
 */
#include <bit>
#include <cstdint>

#include "subsum/subsumConversions.h"

float QuvNaN() {
  static const float NaN = std::bit_cast<float>(uint32_t{0x7FC00000});
  return NaN;
}
