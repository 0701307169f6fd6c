// The NaN that a housekeeping conversion returns beyond its tables.
#pragma once

#include <bit>
#include <cstdint>

namespace hskptest {

inline uint32_t bitsOf(float f) { return std::bit_cast<uint32_t>(f); }
inline constexpr uint32_t kNaNBits = 0x7FC00000u;

}  // namespace hskptest
