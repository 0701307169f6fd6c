#include "events/vamEvents.h"

void unpackEventHeader_v(const uint8_t *bytes, uint32_t *position, L1_1VamEvent *event) {
  const uint8_t *b = bytes + *position;
  event->stimulatedFlag = b[1] >> 7;
  event->maybeFlag = b[0] >> 7;
  event->hazardFlag = (b[2] >> 4) & 1;
  event->peakTimeFlag = (b[2] >> 5) & 1;
  event->length = b[0] & 0x7F;
  event->BufferId = b[1] & 0x7F;
  event->OtherMatrixGroups = b[3] >> 5;
  event->NumMatrixStrips = b[3] & 0x1F;
  event->timeTag = b[4] >> 5;
  event->phase = b[4] & 0x1F;

  // Bit 7 of byte 2 says which stack holds the n pulse heights; bit 6 gives
  // the other stack status 2 (set) or 0.
  const uint8_t n = b[2] & 0x0F;
  const uint8_t otherStatus = (b[2] & 0x40) != 0 ? 2 : 0;
  if ((b[2] & 0x80) == 0) {
    event->statusA = 1;
    event->statusB = otherStatus;
    event->rangeA = n;
    event->rangeB = 0;
  } else {
    event->statusA = otherStatus;
    event->statusB = 1;
    event->rangeA = 0;
    event->rangeB = n;
  }
  *position += 5;
}
