/*
 * Decodes the second instrument's event header from bytes 0 to 5, plus byte 6 only when secondTel
 * is set, and advances position by 7 or 6.
 */
#include "events/bolmEvents.h"

void unpackEventHeader_b(const uint8_t *bytes, uint32_t *position, L1_1BolmEvent *event) {
  const uint8_t *b = bytes + *position;
  event->length = b[0];
  event->stim = b[1] >> 7;
  event->prime = (b[1] >> 6) & 1;
  event->buffer = b[1] & 0x3F;
  event->guardOr = b[2] >> 7;
  event->hazard = (b[2] >> 6) & 1;
  event->noGuards1 = (b[2] >> 3) & 7;
  // The low three bits hold the range less 2; a byte of 0x5B gives hazard 1, noGuards1 3 and
  // range1 5.
  event->range1 = (b[2] & 7) + 2;
  event->secondTel = b[3] >> 7;
  event->guards = (b[3] >> 6) & 1;
  event->centErr = (b[3] >> 5) & 1;
  event->nblobs = b[3] & 0x1F;
  event->npix = static_cast<int32_t>(uncompressNPixel_b(b[4]));
  event->activity = b[5] >> 6;
  event->age = b[5] & 0x3F;
  if (event->secondTel != 0) {
    event->noGuards2 = (b[6] >> 3) & 7;
    event->range2 = (b[6] & 7) + 2;
    *position += 7;
  } else {
    // With both set to zero, the telescope-2 center and guard unpackers read nothing.
    event->noGuards2 = 0;
    event->range2 = 0;
    *position += 6;
  }
}
