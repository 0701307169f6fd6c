/*
 * Frees the previous call's cycle and event array, fetches the cycle for the selector, and unpacks
 * it into a fresh array of eventCount plus one records, the extra one for the terminator.
 */
#include "events/getEvents_v.h"

#include <cstdio>
#include <cstdlib>

#include "events/getEventCycleStruct.h"
#include "events/vamEvents.h"
#include "store/l1store.h"

L1_1VamEvent *getEvents_v(int32_t selector) {
  static L1VamEventCycle *EventCycle = nullptr;
  static L1_1VamEvent *event = nullptr;
  std::free(EventCycle);
  std::free(event);

  EventCycle = getEventCycleStruct_v(selector, 0);
  // A zero timeStamp means no cycle is in force, so only the terminator is written.
  if (EventCycle->timeStamp == 0) EventCycle->eventCount = 0;
  const int32_t n = EventCycle->eventCount;
  event = static_cast<L1_1VamEvent *>(allocateRecords(static_cast<size_t>(n) + 1, sizeof(L1_1VamEvent), "L1_1VamEvent"));
  const int32_t k = unpackEventCycle_v(EventCycle, event);
  if (k != n) std::printf("%d : Number of invalid events encountered\n", n - k);
  return event;
}
