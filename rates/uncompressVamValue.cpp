#include "rates/uncompressVamValue.h"

// Values up to 0x0FFF are the count itself.  Above, bits 11-15 are an
// exponent e and bits 0-10 a mantissa m: the count is (0x1000 | m << 1 | 1)
// shifted left by e - 2 in 32 bits (high bits lost), less one half.
extern "C" float uncompressVamValue(int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value) & 0xFFFFu;
  if (v <= 0x0FFFu) return static_cast<float>(v);
  const uint32_t e = v >> 11;
  const uint32_t m = v & 0x7FFu;
  const uint32_t n = (0x1000u | (m << 1) | 1u) << (e - 2);
  return static_cast<float>(static_cast<double>(static_cast<float>(n)) - 0.5);
}
