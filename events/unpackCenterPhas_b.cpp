/*
 * Reads one telescope's center pulse heights: range + 1 packed 12-bit values into at most ten
 * slots.
 */
#include "events/bolmEvents.h"
#include "events/packedValues.hpp"

void unpackCenterPhas_b(const uint8_t *bytes, uint32_t *position, int32_t telescope, L1_1BolmEvent *event) {
  const unsigned range = telescope == 1 ? event->range1 : event->range2;
  int16_t *slots = telescope == 1 ? event->center1 : event->center2;
  // Slot range itself is then overwritten by the read below, so -1 stays only from range + 1 on;
  // with range 0 all ten slots stay -1 and nothing is read.
  for (unsigned j = range; j < 10; ++j) slots[j] = -1;
  if (range == 0) return;
  events::read12BitValues(bytes, *position, range + 1, slots, 10);
}
