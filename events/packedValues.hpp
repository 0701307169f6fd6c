// Reading the bit-packed blocks that both instruments' compressed events
// share.
#pragma once

#include <cstdint>

namespace events {

// count 12-bit values packed two to three bytes (an odd last one in two)
// into slots 0, 1, ...; values beyond the capacity'th slot are read but not
// stored.  Advances position by the bytes read.
inline void read12BitValues(const uint8_t *bytes, uint32_t &position, unsigned count, int16_t *slots,
                            unsigned capacity) {
  const auto store = [&](unsigned j, unsigned value) {
    if (j < capacity) slots[j] = static_cast<int16_t>(value);
  };
  unsigned j = 0;
  for (; j + 1 < count; j += 2, position += 3) {
    const uint8_t *b = bytes + position;
    store(j, b[0] * 16u + (b[1] >> 4));
    store(j + 1, (b[1] & 0x0Fu) * 256u + b[2]);
  }
  if (j < count) {
    const uint8_t *b = bytes + position;
    store(j, b[0] * 16u + (b[1] >> 4));
    position += 2;
  }
}

// The event-number offset and event offset of the trailer at position.
struct Trailer {
  uint32_t numberOffset;
  uint8_t eventOffset;
};

inline Trailer readTrailer(const uint8_t *bytes, uint32_t position) {
  return {bytes[position] * 256u + bytes[position + 1], bytes[position + 2]};
}

// Whether count bytes from position lie inside a run of size bytes.
inline bool fits(uint32_t position, uint32_t count, uint32_t size) {
  return position <= size && count <= size - position;
}

}  // namespace events
