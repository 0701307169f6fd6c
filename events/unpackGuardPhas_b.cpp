/*
 * Reads one telescope's guard pulse heights as count two-byte entries, each a 12-bit value and, in
 * the low three bits, a guard number that picks its slot.
 */
#include "events/bolmEvents.h"

void unpackGuardPhas_b(const uint8_t *bytes, uint32_t *position, int32_t telescope, L1_1BolmEvent *event) {
  const unsigned count = telescope == 1 ? event->noGuards1 : event->noGuards2;
  int16_t *slots = telescope == 1 ? event->guard1 : event->guard2;
  for (int j = 0; j < 6; ++j) slots[j] = -1;
  for (unsigned i = 0; i < count; ++i, *position += 2) {
    const uint8_t *b = bytes + *position;
    const unsigned guardNumber = b[1] & 0x07u;
    // Guard numbers 2 to 7 fill slots 0 to 5; numbers 0 and 1 are read and skipped. A slot that no
    // entry names stays -1.
    if (guardNumber >= 2) slots[guardNumber - 2] = static_cast<int16_t>(b[0] * 16u + (b[1] >> 4));
  }
}
