/*
 * Fetches the first instrument's event cycle in force at a selector time.
 */
#include "events/eventCycleInForce.hpp"
#include "events/getEventCycleStruct.h"

L1VamEventCycle *getEventCycleStruct_v(int32_t selector, int32_t /*reserved*/) {
  return events::eventCycleInForce<L1VamEventCycle>(selector, "L1VamEventCycle");
}
