// getEvents_b, linked from its object module with the event-cycle supplier
// and the store library only, prints the events of a stored cycle.
#include <gtest/gtest.h>

#include <cstdio>

#include "events/getEvents_b.h"
#include "tests/events/eventCycleReaderTest.hpp"

namespace {

using eventtest::kCycleDay;

void printEvents(int32_t selector) {
  for (const L1_1BolmEvent *e = getEvents_b(selector); e->timeStamp != 0; ++e)
    std::printf("%u %u %u buffer %u center1 %d %d %d tags2 %04x\n", e->eventNumber, e->timeStamp, e->microseconds,
                e->buffer, e->center1[0], e->center1[2], e->center1[3], e->tags2);
}

std::vector<uint8_t> smallest(uint8_t buffer) { return {13, buffer, 0x00, 0x00, 0, 0, 0x00, 0x00, 0x12, 0x34, 0x56, 0x78, 0x90}; }

// Six events, of which the second (a guard count without the guards flag)
// and the fifth (7 guards) are not valid; event i has buffer i and offset i.
std::vector<uint8_t> sixEvents() {
  std::vector<uint8_t> packed;
  for (uint8_t i = 0; i < 6; ++i) {
    std::vector<uint8_t> event = smallest(i);
    if (i == 1) event[2] = 0x08;  // one guard, flag not set
    if (i == 4) {
      event = smallest(i);
      event[0] = 27;
      event[2] = 0x38;
      event[3] = 0x40;
      event.resize(27, 0);
    }
    packed.insert(packed.end(), event.begin(), event.end());
    packed.insert(packed.end(), {0x00, i, 0x00});
  }
  return packed;
}

TEST(GetEvents_b, PrintsTheEventsOfTheCycleInForce) {
  std::vector<l1test::RecordBytes> cycles;
  for (uint32_t k = 0; k < 3; ++k)
    cycles.push_back(k == 1 ? eventtest::storedCycle(17144, 140, k, sixEvents(), 6)
                            : eventtest::storedCycle(17144, 140, k, smallest(42), 1));
  const std::string t1 = std::to_string(kCycleDay + 266);
  const std::vector<std::string> cycle1 = {
      "2 : Number of invalid events encountered",
      "5100 " + t1 + " 1000 buffer 0 center1 291 1929 -1 tags2 0000",
      "5102 " + t1 + " 1000 buffer 2 center1 291 1929 -1 tags2 0000",
      "5103 " + t1 + " 1000 buffer 3 center1 291 1929 -1 tags2 0000",
      "5105 " + t1 + " 1000 buffer 5 center1 291 1929 -1 tags2 0000"};
  const auto k = [](int32_t seconds) { return static_cast<int32_t>(kCycleDay) + seconds; };
  eventtest::runReaderCases(
      'b', cycles,
      {{"inside cycle 1", k(400), cycle1},
       {"first cycle", k(10), {"5000 " + std::to_string(kCycleDay + 10) + " 0 buffer 42 center1 291 1929 -1 tags2 0000"}},
       {"after the last cycle", k(522 + 256), {}},
       {"no time", 0, {}}},
      printEvents);
}

}  // namespace
