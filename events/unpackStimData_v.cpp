/*
 * Decodes the 10-byte stimulation block only when stimulatedFlag is 1; otherwise it sets the
 * 16-bit fields to 0xFFFF and the 8-bit ones to 0xFF and reads nothing.
 */
#include "events/vamEvents.h"

void unpackStimData_v(const uint8_t *bytes, uint32_t *position, L1_1VamEvent *event) {
  if (event->stimulatedFlag != 1) {
    event->stimMask = event->calSequence = 0xFFFF;
    event->gain_f1 = event->gain_f2 = event->vref = event->vref1 = event->vref2 = 0xFF;
    event->MatrixGndSide = event->AMatrixHvSide = event->BMatrixHvSide = 0xFF;
    return;
  }
  const uint8_t *b = bytes + *position;
  // stimMask and calSequence are big-endian; byte 7 packs gain_f2 in bit 5, gain_f1 in bit 4 and
  // vref in bits 3 to 0.
  event->stimMask = static_cast<uint16_t>(b[0] << 8 | b[1]);
  event->vref1 = b[2];
  event->vref2 = b[3];
  event->MatrixGndSide = b[4];
  event->AMatrixHvSide = b[5];
  event->BMatrixHvSide = b[6];
  event->gain_f2 = (b[7] >> 5) & 1;
  event->gain_f1 = (b[7] >> 4) & 1;
  event->vref = b[7] & 0x0F;
  event->calSequence = static_cast<uint16_t>(b[8] << 8 | b[9]);
  *position += 10;
}
