#include "events/vamEvents.h"

namespace {

// A 20-bit strip word: group in bits 19-18, strip in 17-12, value in 11-0.
void storeStrip(L1_1VamEvent *event, uint32_t word) {
  event->matrix[(word >> 18) & 3][(word >> 12) & 0x3F] = static_cast<int16_t>(word & 0xFFF);
}

}  // namespace

void unpackMatrixStrips_v(const uint8_t *bytes, uint32_t *position, L1_1VamEvent *event) {
  for (auto &group : event->matrix)
    for (int16_t &strip : group) strip = -1;
  const unsigned m = event->NumMatrixStrips;
  unsigned j = 0;
  // Two words in five bytes, an odd last word in three.
  for (; j + 1 < m; j += 2, *position += 5) {
    const uint8_t *b = bytes + *position;
    storeStrip(event, b[0] * 4096u + b[1] * 16u + (b[2] >> 4));
    storeStrip(event, (b[2] & 0x0Fu) * 65536u + b[3] * 256u + b[4]);
  }
  if (j < m) {
    const uint8_t *b = bytes + *position;
    storeStrip(event, b[0] * 4096u + b[1] * 16u + (b[2] >> 4));
    *position += 3;
  }
}
