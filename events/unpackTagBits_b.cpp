/*
 * Reads one telescope's big-endian 16-bit tag word; telescope 2's word is read only when secondTel
 * is 1.
 */
#include "events/bolmEvents.h"

void unpackTagBits_b(const uint8_t *bytes, uint32_t *position, int32_t telescope, L1_1BolmEvent *event) {
  const uint8_t *b = bytes + *position;
  if (telescope == 1) {
    event->tags1 = static_cast<uint16_t>(b[0] << 8 | b[1]);
  } else if (event->secondTel == 1) {
    event->tags2 = static_cast<uint16_t>(b[0] << 8 | b[1]);
  } else {
    // Returning here leaves position unchanged.
    return;
  }
  *position += 2;
}
