/*
 * Expands an 8-bit pixel-count code; codes 0 to 31 stand for themselves.
 */
#include "events/bolmEvents.h"

uint32_t uncompressNPixel_b(int32_t code) {
  // Only the low byte of code counts.
  const uint32_t c = static_cast<uint32_t>(code) & 0xFFu;
  if (c <= 31) return c;
  // Code 53 (0x35) gives (33 + 10) << 1, less 1, which is 85; code 32 gives 32.
  return ((33 + 2 * (c & 15)) << ((c >> 4) - 2)) - 1;
}
