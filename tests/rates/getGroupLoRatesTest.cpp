// The Level 1.1 grouper on a temporary store.
#include <gtest/gtest.h>

#include <cstring>

#include "dayStore.hpp"
#include "rates/lowRates.h"

namespace {

constexpr std::size_t recordSize = 1420;

// A stored record at time t whose livetim is 0 and validCount[0] is count.
l1test::RecordBytes lowRateRecord(uint32_t t, uint16_t count) {
  l1test::RecordBytes record(recordSize);
  record.put32(0, t + 7).put32(4, t).put32(8, 250000).put16(110, count);
  return record;
}

TEST(GetGroupLoRates, DerivesOneRecordPerStoredRecord) {
  l1test::TempStore store;
  store.exportEnvironment();
  // The day's first two records; the range starts inside the first one.
  const SecondsSince1996 t0 = cvtToSec1996_ymd_hms(980305, 0);
  store.writeDayFile('v', 1998, 3, 5, "lp", {lowRateRecord(t0, 3), lowRateRecord(t0 + 256, 5)});

  const L1_1VamLowPriorityRate *rates = getGroupLoRates_ve(t0 + 255, t0 + 1024, 1);
  std::size_t n = 0;
  while (rates[n].timeStamp != 0) ++n;
  ASSERT_EQ(n, 2u);
  EXPECT_EQ(rates[0].timeStamp, t0);
  EXPECT_EQ(rates[0].scClock, t0 + 7);
  EXPECT_EQ(rates[0].microseconds, 250000u);
  EXPECT_EQ(rates[0].validRate[0], 3000000.0f);
  EXPECT_EQ(rates[1].timeStamp, t0 + 256);
  EXPECT_EQ(rates[1].validRate[0], 5000000.0f);
  const L1_1VamLowPriorityRate zero{};
  EXPECT_EQ(std::memcmp(&rates[2], &zero, sizeof zero), 0);

  // An empty range: one all-zero record.
  const L1_1VamLowPriorityRate *none = getGroupLoRates_ve(t0 + 4096, t0 + 8192, 1);
  EXPECT_EQ(std::memcmp(none, &zero, sizeof zero), 0);
}

}  // namespace
