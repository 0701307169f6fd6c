#include "rates/uncompressBolmRate.h"

// Values up to 0x100000 are the count itself.  Above, the excess over
// 0x100000 counts in units of 32; bits shifted beyond bit 31 are lost.
extern "C" uint32_t uncompressBolmRate(uint32_t value) {
  constexpr uint32_t kLargestPlain = 0x100000u;
  if (value <= kLargestPlain) return value;
  return (value - kLargestPlain) << 5;
}
