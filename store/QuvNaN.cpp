#include <bit>
#include <cstdint>

#include "store/l1store.h"

// The constant itself, never a NaN computed from another, so its sign bit is
// always clear and it prints as "nan".
float QuvNaN(void) { return std::bit_cast<float>(uint32_t{0x7FC00000}); }
