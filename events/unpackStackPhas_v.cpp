#include "events/packedValues.hpp"
#include "events/vamEvents.h"

void unpackStackPhas_v(const uint8_t *bytes, uint32_t *position, L1_1VamEvent *event) {
  for (int i = 0; i < 8; ++i) event->stackA[i] = event->stackB[i] = -1;
  // One of the two ranges is 0.  A checked event has at most 8 values.
  events::read12BitValues(bytes, *position, event->rangeA, event->stackA, 8);
  events::read12BitValues(bytes, *position, event->rangeB, event->stackB, 8);
}
