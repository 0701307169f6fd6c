/*
 * Checks one compressed event: 0 when its 7-bit length byte matches the length implied by its
 * counts and flags and n is at most 8, else 1.
 */
#include "events/vamEvents.h"

int32_t checkCompressedEvent_v(const uint8_t *bytes, uint32_t offset) {
  const uint8_t *b = bytes + offset;
  const unsigned length = b[0] & 0x7Fu;
  const unsigned n = b[2] & 0x0Fu;
  const unsigned m = b[3] & 0x1Fu;
  const unsigned peakTime = (b[2] >> 5) & 1u;
  const unsigned stimulated = b[1] >> 7;
  // n = 3, m = 2, no flags: 5 + 5 + 5 = 15.
  const unsigned expected = 5 + 4 * peakTime + ((12 * n + 4) >> 3) + ((20 * m + 4) >> 3) + 10 * stimulated;
  return (expected & 0xFFu) == length && n <= 8 ? 0 : 1;
}
