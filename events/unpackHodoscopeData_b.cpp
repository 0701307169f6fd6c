/*
 * Reads up to 31 three-byte blob words: x from the top ten bits plus an offset, y from the next
 * nine, intensity through a 5-bit index into Intensity_code.
 */
#include "events/bolmEvents.h"

void unpackHodoscopeData_b(const uint8_t *bytes, uint32_t *position, L1_1BolmEvent *event) {
  // The camera selects the x offset of the blobs.
  const int xOffset = event->camera != 0 ? 48 : 44;
  int k = 0;
  // Bytes 00 40 20 give x 1 + 48 = 49, y 1 and intensity index 0.
  for (; k < event->nblobs && k < 31; ++k, *position += 3) {
    const uint8_t *b = bytes + *position;
    const uint32_t w = uint32_t{b[0]} << 16 | uint32_t{b[1]} << 8 | b[2];
    event->hodoscope[k].x = static_cast<int16_t>(static_cast<int>(w >> 14) + xOffset);
    event->hodoscope[k].y = static_cast<int16_t>((w >> 5) & 0x1FF);
    event->hodoscope[k].intensity = Intensity_code[w & 31];
  }
  // Blobs that were not read get coordinates of -1 and Intensity_code[0].
  for (; k < 31; ++k) {
    event->hodoscope[k].x = -1;
    event->hodoscope[k].y = -1;
    event->hodoscope[k].intensity = Intensity_code[0];
  }
}
