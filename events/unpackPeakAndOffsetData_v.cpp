/*
 * Decodes the optional 4-byte peak-time block only when peakTimeFlag is 1; otherwise it fills in
 * marker values and leaves position unchanged.
 */
#include "events/vamEvents.h"

void unpackPeakAndOffsetData_v(const uint8_t *bytes, uint32_t *position, L1_1VamEvent *event) {
  if (event->peakTimeFlag != 1) {
    // 0xFF for the times and -1 for the offsets mark the block as absent.
    event->peakTimeM1 = event->peakTimeM2 = event->peakTimeT1 = 0xFF;
    event->M1GndSideOffset = event->M1HvSideOffset = event->M2GndSideOffset = event->M2HvSideOffset = -1;
    return;
  }
  const uint8_t *b = bytes + *position;
  // Big-endian word: T1 in bits 31 to 28, M2 in 27 to 24, M1 in 23 to 20, then four 5-bit offsets;
  // bytes 12 34 56 78 give T1 1, M2 2, M1 3, offsets 8, 21, 19, 24.
  const uint32_t p = uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3];
  event->peakTimeT1 = static_cast<uint8_t>(p >> 28);
  event->peakTimeM2 = static_cast<uint8_t>((p >> 24) & 0x0F);
  event->peakTimeM1 = static_cast<uint8_t>((p >> 20) & 0x0F);
  event->M1GndSideOffset = static_cast<int8_t>((p >> 15) & 0x1F);
  event->M1HvSideOffset = static_cast<int8_t>((p >> 10) & 0x1F);
  event->M2GndSideOffset = static_cast<int8_t>((p >> 5) & 0x1F);
  event->M2HvSideOffset = static_cast<int8_t>(p & 0x1F);
  *position += 4;
}
