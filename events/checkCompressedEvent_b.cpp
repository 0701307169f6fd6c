#include "events/bolmEvents.h"

namespace {

// Bytes of range + 1 center pulse heights of 12 bits.
unsigned centerBytes(unsigned range) { return (3 * (range + 1) + 1) >> 1; }

}  // namespace

int32_t checkCompressedEvent_b(const uint8_t *bytes, uint32_t offset, L1_1BolmEvent *event) {
  const uint8_t *b = bytes + offset;
  event->length = b[0];
  event->stim = b[1] >> 7;
  event->noGuards1 = (b[2] >> 3) & 7;
  event->range1 = (b[2] & 7) + 2;
  event->secondTel = b[3] >> 7;
  event->guards = (b[3] >> 6) & 1;
  event->nblobs = b[3] & 0x1F;
  unsigned header = 6;
  if (event->secondTel != 0) {
    event->noGuards2 = (b[6] >> 3) & 7;
    event->range2 = (b[6] & 7) + 2;
    header = 7;
  } else {
    event->noGuards2 = 0;
    event->range2 = 0;
  }

  unsigned expected = header + 3u * event->nblobs + 2 + centerBytes(event->range1);
  if (event->guards == 1) expected += 2u * (event->noGuards1 + event->noGuards2);
  if (event->secondTel == 1) expected += 2 + centerBytes(event->range2);
  if (event->stim == 1) expected += 4;

  // Without the guards flag the length counts no guard bytes, while the
  // unpacking reads every counted guard entry: such an event has no end
  // that both agree on.
  const bool guardsCounted = event->guards == 1 || (event->noGuards1 == 0 && event->noGuards2 == 0);
  const bool valid =
      (expected & 0xFFu) == event->length && event->noGuards1 <= 6 && event->noGuards2 <= 6 && guardsCounted;
  return valid ? 0 : 1;
}
