/*
 * Decodes the 4-byte stimulation block only when stim is 1; otherwise it sets every stimulation
 * field to 0xFF and reads nothing.
 */
#include "events/bolmEvents.h"

void unpackStimData_b(const uint8_t *bytes, uint32_t *position, L1_1BolmEvent *event) {
  if (event->stim != 1) {
    event->centerHighGain = event->centerPulsers = event->centerDacLevel = 0xFF;
    event->guardHighGain = event->guardPulsers = event->guardDacLevel = 0xFF;
    event->ploxLedPulse = 0xFF;
    return;
  }
  const uint8_t *b = bytes + *position;
  // Byte 0 splits into guard pulsers (high nibble) and center pulsers (low); byte 3 holds the two
  // gain bits and a 6-bit LED pulse.
  event->guardPulsers = b[0] >> 4;
  event->centerPulsers = b[0] & 0x0F;
  event->guardDacLevel = b[1];
  event->centerDacLevel = b[2];
  event->guardHighGain = b[3] >> 7;
  event->centerHighGain = (b[3] >> 6) & 1;
  event->ploxLedPulse = b[3] & 0x3F;
  *position += 4;
}
