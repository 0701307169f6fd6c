/* The event-cycle supplier that the event-cycle readers getEvents_v and
 * getEvents_b call: it fetches an instrument's event-cycle record from the
 * day-file store (L1_VAM_DATA_BASE_DIRECTORY, L1_BOLM_DATA_BASE_DIRECTORY).
 *
 * selector: a time in seconds since the start of 1996.  The record handed
 * back is the event cycle in force at that time: of the cycles stamped from
 * selector - 255 to selector (a cycle covers the 256 seconds from its
 * timeStamp on), the latest.  A selector of 0 or below names no time.
 * reserved: 0; no other value has a meaning.
 *
 * Returns a heap copy of the record, never NULL, which the caller owns and
 * releases with free().  When no cycle is in force at the selector (or the
 * selector names no time) the record is all zero, so its timeStamp is 0.
 * Failures of the store end the process as in every retrieval; a record
 * that cannot be allocated ends it with status 1. */
#ifndef EVENTS_GETEVENTCYCLESTRUCT_H
#define EVENTS_GETEVENTCYCLESTRUCT_H

#include <stdint.h>

#include "store/records/L1BolmEventCycle.h"
#include "store/records/L1VamEventCycle.h"

#ifdef __cplusplus
extern "C" {
#endif

L1VamEventCycle *getEventCycleStruct_v(int32_t selector, int32_t reserved);
L1BolmEventCycle *getEventCycleStruct_b(int32_t selector, int32_t reserved);

#ifdef __cplusplus
}
#endif

#endif
