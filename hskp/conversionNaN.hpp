// The value a housekeeping conversion returns for a code or channel beyond
// its tables: the single-precision quiet NaN with the bits 0x7FC00000 (it
// prints as "nan").  Returned as this constant, never computed from another
// NaN, so its sign bit is always clear.
#pragma once

#include <bit>
#include <cstdint>

inline float conversionNaN() { return std::bit_cast<float>(UINT32_C(0x7FC00000)); }
