/* The second instrument's compressed events: the length check, the walk
 * over an event cycle and its block unpackers, the pixel-count expansion and
 * the intensity table.
 *
 * A compressed event is a 6-byte header (7 with a second telescope), the
 * hodoscope blobs, per telescope its tag word, center pulse heights and
 * guard pulse heights, and the optional stimulation block, L bytes in all
 * (its first byte), followed by a 3-byte trailer: the 16-bit event-number
 * offset and the event offset. */
#ifndef EVENTS_BOLMEVENTS_H
#define EVENTS_BOLMEVENTS_H

#include <stdint.h>

#include "events/L1_1BolmEvent.h"
#include "store/records/L1BolmEventCycle.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Intensity of each 5-bit intensity code of a hodoscope blob. */
extern const uint32_t Intensity_code[32];

/* Pixel count of an npix code (the low 8 bits of code count). */
uint32_t uncompressNPixel_b(int32_t code);

/* 0 when the event whose byte 0 is bytes[offset] is valid, else 1.  Valid:
 * its length agrees with its counts and flags, neither telescope has more
 * than 6 guards, and it has no guards unless its guards flag is set (the
 * length counts guard bytes only with the flag).  Stores length, stim,
 * noGuards1, range1, secondTel, guards, nblobs, noGuards2 and range2 into
 * event either way.  Reads the event's bytes 0 to 3 and, with a second
 * telescope, byte 6. */
int32_t checkCompressedEvent_b(const uint8_t *bytes, uint32_t offset, L1_1BolmEvent *event);

/* Unpacks every valid event of the cycle, in order, into events[0], ...,
 * writes the terminator behind them and returns their number.  events has
 * room for eventCount + 1 records.  A not-valid event is passed over (its
 * L + 3 bytes); the fields its check stored stay in the next slot.  The walk
 * never reads beyond packedEvents: when an event does not lie wholly inside,
 * the walk stops there, and that event and the ones after it count as not
 * valid. */
int32_t unpackEventCycle_b(const L1BolmEventCycle *cycle, L1_1BolmEvent *events);

/* Block unpackers, run on an event that passed the check: the header, the
 * blobs, then for telescope 1 and telescope 2 (any telescope other than 1)
 * the tag word, the center and the guard pulse heights, then the
 * stimulation block.  position is the offset of the block in bytes on entry
 * and of the byte behind it on return. */
void unpackEventHeader_b(const uint8_t *bytes, uint32_t *position, L1_1BolmEvent *event);
void unpackHodoscopeData_b(const uint8_t *bytes, uint32_t *position, L1_1BolmEvent *event);
void unpackTagBits_b(const uint8_t *bytes, uint32_t *position, int32_t telescope, L1_1BolmEvent *event);
void unpackCenterPhas_b(const uint8_t *bytes, uint32_t *position, int32_t telescope, L1_1BolmEvent *event);
/* A guard entry's value goes to the slot of its guard number (2 to 7); an
 * entry numbered 0 or 1 has no slot and is passed over. */
void unpackGuardPhas_b(const uint8_t *bytes, uint32_t *position, int32_t telescope, L1_1BolmEvent *event);
void unpackStimData_b(const uint8_t *bytes, uint32_t *position, L1_1BolmEvent *event);

#ifdef __cplusplus
}
#endif

#endif
