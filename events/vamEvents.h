/* The first instrument's compressed events: the length check, the walk over
 * an event cycle and the five block unpackers it runs for each valid event.
 *
 * A compressed event is a 5-byte header, the optional peak-time block, the
 * stack pulse heights, the matrix strips and the optional stimulation block,
 * L bytes in all (bits 6-0 of its first byte), followed by a 3-byte trailer:
 * the 16-bit event-number offset and the event offset. */
#ifndef EVENTS_VAMEVENTS_H
#define EVENTS_VAMEVENTS_H

#include <stdint.h>

#include "events/L1_1VamEvent.h"
#include "store/records/L1VamEventCycle.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 0 when the event whose byte 0 is bytes[offset] is valid (its length agrees
 * with its counts and flags, and it has at most 8 stack pulse heights), else
 * 1.  Reads the event's bytes 0 to 3 only. */
int32_t checkCompressedEvent_v(const uint8_t *bytes, uint32_t offset);

/* Unpacks every valid event of the cycle, in order, into events[0], ...,
 * writes the terminator behind them and returns their number.  events has
 * room for eventCount + 1 records.  A not-valid event is passed over (its
 * L + 3 bytes).  The walk never reads beyond packedEvents: when an event
 * does not lie wholly inside, the walk stops there, and that event and the
 * ones after it count as not valid. */
int32_t unpackEventCycle_v(const L1VamEventCycle *cycle, L1_1VamEvent *events);

/* Block unpackers, run in this order on an event that passed the check.
 * position is the offset of the block in bytes on entry and of the byte
 * behind it on return. */
void unpackEventHeader_v(const uint8_t *bytes, uint32_t *position, L1_1VamEvent *event);
void unpackPeakAndOffsetData_v(const uint8_t *bytes, uint32_t *position, L1_1VamEvent *event);
void unpackStackPhas_v(const uint8_t *bytes, uint32_t *position, L1_1VamEvent *event);
void unpackMatrixStrips_v(const uint8_t *bytes, uint32_t *position, L1_1VamEvent *event);
void unpackStimData_v(const uint8_t *bytes, uint32_t *position, L1_1VamEvent *event);

#ifdef __cplusplus
}
#endif

#endif
