// The event-cycle readers with their supplier: a day file of event cycles
// stamped from 00:00:10 on 5 March 1998, one per 256-second slot, and the
// printed result of a reader call.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/dates.hpp"
#include "tests/support/dayStore.hpp"

namespace eventtest {

inline constexpr uint32_t kCycleDay = l1test::kMarch5th1998;

// Cycle k of the day file: stamped kCycleDay + 10 + 256 k, microseconds
// 1000 k, eventNumberBase 5000 + 100 k.
inline l1test::RecordBytes storedCycle(std::size_t size, std::size_t countOffset, uint32_t k,
                                       const std::vector<uint8_t> &packed, uint16_t eventCount) {
  l1test::RecordBytes r(size);
  r.put32(0, 5000 + 100 * k).put32(4, kCycleDay + 10 + 256 * k).put32(8, 1000 * k).put16(countOffset, eventCount);
  for (std::size_t i = 0; i < packed.size(); ++i) r.put8(countOffset + 2 + i, packed[i]);
  return r;
}

struct ReaderCase {
  const char *name;
  int32_t selector;
  std::vector<std::string> printed;
};

// Runs each case's reader call in a child against a store holding the
// cycles, and compares what it prints: the reader's own message, then one
// line per returned event from printEvents.
inline void runReaderCases(char instrument, const std::vector<l1test::RecordBytes> &cycles,
                           const std::vector<ReaderCase> &cases, const std::function<void(int32_t)> &printEvents) {
  l1test::TempStore store;
  store.makeDayDirectory(instrument, 1998, 3, 4);
  store.writeDayFile(instrument, 1998, 3, 5, "evt", cycles);
  store.exportEnvironment();
  for (const ReaderCase &c : cases) {
    SCOPED_TRACE(c.name);
    const l1test::RunResult result = l1test::runInChild([&] {
      printEvents(c.selector);
      printEvents(c.selector);  // a second call frees the first call's cycle and events
    });
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    std::string expected;
    for (int call = 0; call < 2; ++call)
      for (const std::string &line : c.printed) expected += line + "\n";
    EXPECT_EQ(result.out, expected);
  }
}

}  // namespace eventtest
