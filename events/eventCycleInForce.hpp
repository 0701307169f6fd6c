// The event cycle in force at a time, shared by both instruments' suppliers.
#pragma once

#include <cstdlib>
#include <cstring>

#include "store/l1store.h"

namespace events {

template <typename Cycle>
Cycle *eventCycleInForce(int32_t selector, const char *kind) {
  auto *cycle = static_cast<Cycle *>(allocateRecords(1, sizeof(Cycle), kind));
  if (selector <= 0) return cycle;
  const auto t = static_cast<SecondsSince1996>(selector);
  // The retrieval runs on past t: a range that ends at t would drop its
  // last cycle when two began within the 256 seconds before t.  Only cycles
  // stamped after t can be dropped from this one, and those are not taken.
  auto *found = static_cast<Cycle *>(getStructs(t, t + 256, kind));
  for (const Cycle *p = found; p->timeStamp != 0; ++p)
    if (p->timeStamp <= t) std::memcpy(cycle, p, sizeof(Cycle));
  std::free(found);
  return cycle;
}

}  // namespace events
