/* getEvents_b: the unpacked events of one second-instrument event cycle.
 *
 * Fetches the cycle with getEventCycleStruct_b(selector, 0), the selector
 * passed on unchanged, and unpacks its valid events.  Returns an array of
 * L1_1BolmEvent ended by a record whose eventNumber, timeStamp and
 * microseconds are 0; a cycle whose timeStamp is 0 gives no events.  The
 * array and the cycle belong to getEvents_b and stay valid until its next
 * call.  When events of the cycle are not valid, prints
 * "<count> : Number of invalid events encountered" on standard output. */
#ifndef EVENTS_GETEVENTS_B_H
#define EVENTS_GETEVENTS_B_H

#include <stdint.h>

#include "events/L1_1BolmEvent.h"

#ifdef __cplusplus
extern "C" {
#endif

L1_1BolmEvent *getEvents_b(int32_t selector);

#ifdef __cplusplus
}
#endif

#endif
