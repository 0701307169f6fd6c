// getEvents_v, linked from its object module with the event-cycle supplier
// and the store library only, prints the events of a stored cycle.
#include <gtest/gtest.h>

#include <cstdio>

#include "events/getEvents_v.h"
#include "tests/events/eventCycleReaderTest.hpp"

namespace {

using eventtest::kCycleDay;

void printEvents(int32_t selector) {
  for (const L1_1VamEvent *e = getEvents_v(selector); e->timeStamp != 0; ++e)
    std::printf("%u %u %u BufferId %u stackA %d\n", e->eventNumber, e->timeStamp, e->microseconds, e->BufferId,
                e->stackA[0]);
}

// Ten events, of which the third (length disagrees), the sixth (n = 9) and
// the ninth (length 0) are not valid; event i has BufferId i and offset i.
std::vector<uint8_t> tenEvents() {
  std::vector<uint8_t> packed;
  for (uint8_t i = 0; i < 10; ++i) {
    std::vector<uint8_t> event = {0x05, i, 0x00, 0x00, 0x00};
    if (i == 1) event = {0x07, i, 0x01, 0x00, 0x00, 0x12, 0x30};  // n = 1: 0x123
    if (i == 2) event = {0x06, i, 0x00, 0x00, 0x00, 0x00};
    if (i == 5) event = {19, i, 0x09, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    if (i == 8) event = {};  // L = 0: the event's 3 bytes are its trailer, whose first byte is 0
    packed.insert(packed.end(), event.begin(), event.end());
    packed.insert(packed.end(), {0x00, i, 0x00});
  }
  return packed;
}

TEST(GetEvents_v, PrintsTheEventsOfTheCycleInForce) {
  const std::vector<uint8_t> one = {0x05, 0x2A, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00};
  std::vector<l1test::RecordBytes> cycles;
  for (uint32_t k = 0; k < 4; ++k)
    cycles.push_back(k == 1 ? eventtest::storedCycle(75032, 28, k, tenEvents(), 10)
                            : eventtest::storedCycle(75032, 28, k, one, 1));
  const std::string t1 = std::to_string(kCycleDay + 266);
  const std::vector<std::string> cycle1 = {
      "3 : Number of invalid events encountered",
      "5100 " + t1 + " 1000 BufferId 0 stackA -1", "5101 " + t1 + " 1000 BufferId 1 stackA 291",
      "5103 " + t1 + " 1000 BufferId 3 stackA -1", "5104 " + t1 + " 1000 BufferId 4 stackA -1",
      "5106 " + t1 + " 1000 BufferId 6 stackA -1", "5107 " + t1 + " 1000 BufferId 7 stackA -1",
      "5109 " + t1 + " 1000 BufferId 9 stackA -1"};
  const auto k = [](int32_t seconds) { return static_cast<int32_t>(kCycleDay) + seconds; };
  eventtest::runReaderCases(
      'v', cycles,
      {{"inside cycle 1", k(300), cycle1},
       {"at cycle 1's time stamp", k(266), cycle1},
       {"last second of cycle 0", k(265), {"5256 " + std::to_string(kCycleDay + 10) + " 0 BufferId 42 stackA -1"}},
       {"last second of cycle 3", k(778 + 255), {"5556 " + std::to_string(kCycleDay + 778) + " 3000 BufferId 42 stackA -1"}},
       {"after the last cycle", k(778 + 256), {}},
       {"before the first cycle", k(9), {}},
       {"no time", 0, {}},
       {"negative", -5, {}}},
      printEvents);
}

// A time within the first 255 seconds of 1996 finds the cycle in force from
// the epoch on.
TEST(GetEvents_v, CycleInForceInTheFirstSecondsOfTheTimeBase) {
  l1test::TempStore store;
  store.exportEnvironment();
  l1test::RecordBytes cycle(75032);
  cycle.put32(0, 5000).put32(4, 10).put16(28, 1);
  const std::vector<uint8_t> one = {0x05, 0x2A, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00};
  for (std::size_t i = 0; i < one.size(); ++i) cycle.put8(30 + i, one[i]);
  store.writeDayFile('v', 1996, 1, 1, "evt", {cycle});
  for (int32_t selector : {10, 100, 255}) {
    const l1test::RunResult result = l1test::runInChild([&] { printEvents(selector); });
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "5256 10 0 BufferId 42 stackA -1\n") << selector;
  }
}

}  // namespace
