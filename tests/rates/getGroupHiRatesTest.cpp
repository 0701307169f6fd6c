// The first instrument's Level 1.1 high-priority rate grouper on fixture
// stores: which command table names and scales each rate record.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/support/dates.hpp"
#include "tests/support/dayStore.hpp"
#include "highRateFixtures.hpp"
#include "rates/highRates.h"

namespace {

using l1test::kMarch4th1998;
using l1test::kMarch5th1998;
using hirates::VamTable;

constexpr uint32_t D = kMarch5th1998;

// Table number k: every definition names code k with prescale exponent k,
// the mask is 0x0100 + k, the companions tell the table and the rate.
VamTable numberedTable(uint8_t k, uint32_t startTime, uint32_t stopTime) {
  VamTable t{startTime, stopTime};
  t.coinmsk = static_cast<uint16_t>(0x0100 + k);
  t.coinmskCompanion = static_cast<uint8_t>(0xC0 + k);
  t.definition.fill(static_cast<uint32_t>(k) << 24 | k);
  for (uint8_t i = 0; i < 18; ++i) {
    t.hiprcmdCompanion[2 * i] = static_cast<uint8_t>(0x10 * k);
    t.hiprcmdCompanion[2 * i + 1] = i;
  }
  return t;
}

// Rate records every 32 s from the day's start: record k at D + 32k, every
// count 64 (plain), quality bytes 0xA0 + i.
std::vector<l1test::RecordBytes> rateRecords(uint32_t dayStart, uint32_t count) {
  std::array<uint16_t, 18> rate;
  rate.fill(64);
  std::array<uint8_t, 18> quality;
  for (uint8_t i = 0; i < 18; ++i) quality[i] = static_cast<uint8_t>(0xA0 + i);
  std::vector<l1test::RecordBytes> records;
  for (uint32_t k = 0; k < count; ++k) records.push_back(hirates::vamHighRate(dayStart + 32 * k, 1000 + k, 500, rate, quality));
  return records;
}

std::size_t countRecords(const L1_1VamHighPriorityRate *rates) {
  std::size_t n = 0;
  while (rates[n].timeStamp != 0) ++n;
  return n;
}

// The rate record stamped t, filled under table number k.
void expectFilledUnder(const L1_1VamHighPriorityRate &r, uint32_t t, uint8_t k) {
  SCOPED_TRACE(testing::Message() << "record at D + " << t - D << ", table " << int(k));
  EXPECT_EQ(r.timeStamp, t);
  EXPECT_EQ(r.scClock, 1000 + (t - D) / 32);
  EXPECT_EQ(r.microseconds, 500u);
  EXPECT_EQ(r.coinmsk, 0x0100 + k);
  EXPECT_EQ(r.coinmskCompanion, 0xC0 + k);
  for (int i = 0; i < 18; ++i) {
    EXPECT_EQ(r.rateDef[i], static_cast<uint32_t>(k) << 24 | k) << i;
    EXPECT_EQ(r.rateCompanion[i], (0x10 * k) | i) << i;
    EXPECT_EQ(r.quality[i], 0xA0 + i) << i;
    EXPECT_EQ(r.rate[i], 2.0f / static_cast<float>(1u << k)) << i;  // 64 / (2^k * 32)
  }
}

void expectAllZero(const L1_1VamHighPriorityRate *rates, std::size_t count) {
  const L1_1VamHighPriorityRate zero{};
  for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(std::memcmp(&rates[i], &zero, sizeof zero), 0) << i;
}

// Table 1 began the day before and is in force at the first record; table 2
// begins exactly at the record of D + 96; table 3 one second after the
// record of D + 160, which stays with table 2.
TEST(GetGroupHiRates, EachRecordTakesTheLastTableBegunAtOrBeforeIt) {
  l1test::TempStore store;
  store.exportEnvironment();
  store.writeDayFile('v', 1998, 3, 5, "hp", rateRecords(D, 10));
  store.writeDayFile('v', 1998, 3, 4, "ct", {hirates::vamCommandTable(numberedTable(1, D - 3600, D + 95))});
  store.writeDayFile('v', 1998, 3, 5, "ct",
                     {hirates::vamCommandTable(numberedTable(2, D + 96, D + 160)),
                      hirates::vamCommandTable(numberedTable(3, D + 161, D + 4000))});

  // From D + 32: the record at D itself lies before the working start.
  L1_1VamHighPriorityRate *rates = getGroupHiRates_ve(D + 32, D + 320, 0);
  ASSERT_EQ(countRecords(rates), 9u);
  const uint8_t table[9] = {1, 1, 2, 2, 2, 3, 3, 3, 3};
  for (uint32_t k = 1; k <= 9; ++k) expectFilledUnder(rates[k - 1], D + 32 * k, table[k - 1]);
  expectAllZero(&rates[9], 1);
  free(rates);
}

// No table is in force at the first record and the only one found begins
// later: the second fetch, two days back, finds no other, so every record
// takes that one, also those before it.
TEST(GetGroupHiRates, RecordsBeforeTheOnlyTableTakeIt) {
  l1test::TempStore store;
  store.exportEnvironment();
  store.writeDayFile('v', 1998, 3, 5, "hp", rateRecords(D, 10));
  store.writeDayFile('v', 1998, 3, 5, "ct", {hirates::vamCommandTable(numberedTable(2, D + 200, D + 86000))});

  L1_1VamHighPriorityRate *rates = getGroupHiRates_ve(D + 32, D + 320, 0);
  ASSERT_EQ(countRecords(rates), 9u);
  for (uint32_t k = 1; k <= 9; ++k) expectFilledUnder(rates[k - 1], D + 32 * k, 2);
  free(rates);
}

// The table of the day before ended before the first record, so the first
// fetch starts at the first record and finds only the later table; the
// second fetch, two days back, returns both, and the records before the
// later table take the earlier one.  The later table ends before the
// fetched range does (D + 4160), or is still in force long after it.
TEST(GetGroupHiRates, SecondFetchReplacesTheFirst) {
  for (const uint32_t laterTableStop : {D + 4000, D + 86000}) {
    SCOPED_TRACE(laterTableStop - D);
    l1test::TempStore store;
    store.exportEnvironment();
    store.writeDayFile('v', 1998, 3, 5, "hp", rateRecords(D, 10));
    store.writeDayFile('v', 1998, 3, 4, "ct",
                       {hirates::vamCommandTable(numberedTable(1, kMarch4th1998 + 600, D - 600))});
    store.writeDayFile('v', 1998, 3, 5, "ct", {hirates::vamCommandTable(numberedTable(2, D + 200, laterTableStop))});

    L1_1VamHighPriorityRate *rates = getGroupHiRates_ve(D + 32, D + 320, 0);
    ASSERT_EQ(countRecords(rates), 9u);
    for (uint32_t k = 1; k <= 9; ++k) expectFilledUnder(rates[k - 1], D + 32 * k, k <= 6 ? 1 : 2);
    free(rates);
  }
}

// Rate records without any command table: n + 1 zero records.
TEST(GetGroupHiRates, NoTableGivesOnlyZeroRecords) {
  l1test::TempStore store;
  store.exportEnvironment();
  store.writeDayFile('v', 1998, 3, 5, "hp", rateRecords(D, 10));
  L1_1VamHighPriorityRate *rates = getGroupHiRates_ve(D + 32, D + 320, 0);
  expectAllZero(rates, 10);
  free(rates);
}

TEST(GetGroupHiRates, EmptyRangeGivesOneZeroRecord) {
  l1test::TempStore store;
  store.exportEnvironment();
  store.writeDayFile('v', 1998, 3, 5, "hp", rateRecords(D, 10));
  store.writeDayFile('v', 1998, 3, 5, "ct", {hirates::vamCommandTable(numberedTable(2, D, D + 86000))});
  L1_1VamHighPriorityRate *rates = getGroupHiRates_ve(D + 1000, D + 2000, 0);
  expectAllZero(rates, 1);
  free(rates);
}

// A first record within two days of the epoch: the second fetch starts at
// the epoch instead of wrapping around, and finds the table that begins
// after the first records, which then name them.
TEST(GetGroupHiRates, SecondFetchNearTheEpochStartsAtTheEpoch) {
  l1test::TempStore store;
  store.exportEnvironment();
  const uint32_t january2nd1996 = 86400;
  store.writeDayFile('v', 1996, 1, 2, "hp", rateRecords(january2nd1996, 4));
  store.writeDayFile('v', 1996, 1, 2, "ct",
                     {hirates::vamCommandTable(numberedTable(1, january2nd1996 + 40, january2nd1996 + 86000))});
  const l1test::RunResult result = l1test::runInChild([&] {
    L1_1VamHighPriorityRate *rates = getGroupHiRates_ve(january2nd1996 + 32, january2nd1996 + 100, 0);
    for (const L1_1VamHighPriorityRate *r = rates; r->timeStamp != 0; ++r)
      std::printf("%u %04x %08x\n", r->timeStamp - january2nd1996, r->coinmsk, r->rateDef[17]);
    free(rates);
  });
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "32 0101 01000001\n64 0101 01000001\n");
}

// Kept arrays: a call with keep 1 frees the array an earlier call kept, a
// call with keep 0 frees it and keeps none (the leak checker of the
// sanitizer build sees any array lost on the way).
TEST(GetGroupHiRates, KeepsOnlyWhatItWasAskedToKeep) {
  l1test::TempStore store;
  store.exportEnvironment();
  store.writeDayFile('v', 1998, 3, 5, "hp", rateRecords(D, 10));
  store.writeDayFile('v', 1998, 3, 5, "ct", {hirates::vamCommandTable(numberedTable(2, D, D + 86000))});
  EXPECT_EQ(countRecords(getGroupHiRates_ve(D + 32, D + 320, 1)), 9u);
  EXPECT_EQ(countRecords(getGroupHiRates_ve(D + 32, D + 320, 1)), 9u);
  L1_1VamHighPriorityRate *owned = getGroupHiRates_ve(D + 32, D + 320, 0);
  EXPECT_EQ(countRecords(owned), 9u);
  free(owned);
  // No table: the zero records are kept all the same.
  EXPECT_EQ(countRecords(getGroupHiRates_ve(D + 4000, D + 5000, 1)), 0u);
}

}  // namespace
