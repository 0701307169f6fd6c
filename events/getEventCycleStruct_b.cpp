/*
 * Fetches the second instrument's event cycle in force at a selector time.
 */
#include "events/eventCycleInForce.hpp"
#include "events/getEventCycleStruct.h"

L1BolmEventCycle *getEventCycleStruct_b(int32_t selector, int32_t /*reserved*/) {
  return events::eventCycleInForce<L1BolmEventCycle>(selector, "L1BolmEventCycle");
}
