// Housekeeping codes in engineering units, bit for bit, and the Level 1.1
// groupers on a temporary store.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "subsum/subsumConversions.h"
#include "subsum/subsumGroupers.h"
#include "tests/subsum/subsumFixture.hpp"

namespace {

using namespace subsumtest;

// Floats are compared through their stored bits, so a quiet NaN can equal itself and a difference
// in the last bit still fails the test.
uint32_t bits(float v) { return std::bit_cast<uint32_t>(v); }

// One conversion applied to one code, with the bit pattern its float result must have; quantity
// only labels a failure.
struct Case {
  const char *quantity;
  float (*convert)(uint8_t);
  uint8_t code;
  uint32_t expected;  // stored bits
};

// Double-precision evaluation shows in the last bit: single precision would
// give 0x3EE73ABC, 0x3C89ACBC, 0x3D5B0BC0 and 0x42C2FAFC for the first four.
const Case kCases[] = {
    {"MainBusVoltage", cvtSubsumCodeToVolts, 3, 0x3EE73ABD},
    {"BolmCurrent", cvtSubsumCodeToBolmAmperes, 3, 0x3C89ACBD},
    {"VamCurrent", cvtSubsumCodeToVamAmperes, 9, 0x3D5B0BBF},
    {"temperature", cvtSubsumCodeToDegC, 4, 0x42C2FAFB},
    {"MainBusVoltage", cvtSubsumCodeToVolts, 254, 0x4218F2DA},  // 38.237159729003906
    {"temperature", cvtSubsumCodeToDegC, 254, 0xC26D7D3C},      // -59.37229919433594
    {"MainBusVoltage", cvtSubsumCodeToVolts, 0, 0x00000000},
    {"VamCurrent", cvtSubsumCodeToVamAmperes, 0, 0x00000000},
    {"BolmCurrent", cvtSubsumCodeToBolmAmperes, 0, 0x00000000},
    {"temperature", cvtSubsumCodeToDegC, 0, 0x42C80000},  // 100.0
    {"MainBusVoltage", cvtSubsumCodeToVolts, 255, 0x7FC00000},
    {"VamCurrent", cvtSubsumCodeToVamAmperes, 255, 0x7FC00000},
    {"BolmCurrent", cvtSubsumCodeToBolmAmperes, 255, 0x7FC00000},
    {"temperature", cvtSubsumCodeToDegC, 255, 0x7FC00000},
};

TEST(SubsumConversion, StoredBits) {
  for (const Case &c : kCases) {
    EXPECT_EQ(bits(c.convert(c.code)), c.expected) << c.quantity << " of code " << int(c.code);
  }
}

// Code 255 gives this same pattern in each of the four conversions listed in kCases.
TEST(SubsumConversion, QuvNaNIsTheQuietNaN) { EXPECT_EQ(bits(QuvNaN()), 0x7FC00000u); }

// One summary of each instrument with 255 in one code only, and 255 in every
// byte that is copied.
TEST(SubsumLevel1_1Groupers, ConvertTheCodesAndCopyEverythingElse) {
  l1test::TempStore store;
  store.exportEnvironment();
  // The five codes land in order on MainBusVoltage, the current, InternalTemperature1,
  // InternalTemperature2 and InterfaceTemperature, so only InternalTemperature2 gets 255 and turns
  // into NaN, while code 0 on InterfaceTemperature gives 100.0.
  const Head head{0xFFFFFFFF, kMarch5th1998, 999999, 255, 255, 255, 255, {254, 3, 4, 255, 0}};
  // The tail starts at 0xFE and each following byte is one more modulo 256, which the hskp checks
  // read back as 0xFE, 0xFF, 0x00.
  store.writeDayFile('b', 1998, 3, 5, "sum", {record(kBolmSummarySize, head, kBolmData, 0xFE)});
  store.writeDayFile('v', 1998, 3, 5, "sum", {record(kVamSummarySize, head, kVamTelltale, 0xFF)});

  // The one stored record comes first, followed by an all-zero entry that ends the array.
  L1_1BolmSummary *b = getGroupSummarys_be(kMarch5th1998, kMarch5th1998 + 10, 0);
  EXPECT_EQ(b[0].scClock, 0xFFFFFFFFu);
  EXPECT_EQ(b[0].timeStamp, kMarch5th1998);
  EXPECT_EQ(b[0].microseconds, 999999u);
  EXPECT_EQ(b[0].spareByte, 255);
  EXPECT_EQ(b[0].MJF[0], 255);
  EXPECT_EQ(b[0].MJF[1], 255);
  EXPECT_EQ(b[0].Quality, 255);
  EXPECT_EQ(bits(b[0].MainBusVoltage), 0x4218F2DAu);
  EXPECT_EQ(bits(b[0].BolmCurrent), 0x3C89ACBDu);
  EXPECT_EQ(bits(b[0].InternalTemperature1), 0x42C2FAFBu);
  EXPECT_EQ(bits(b[0].InternalTemperature2), 0x7FC00000u);
  EXPECT_EQ(bits(b[0].InterfaceTemperature), 0x42C80000u);
  EXPECT_EQ(b[0].hskp[0], 0xFE);
  EXPECT_EQ(b[0].hskp[1], 0xFF);
  EXPECT_EQ(b[0].hskp[2], 0x00);
  const L1_1BolmSummary zero{};
  // The whole terminating entry, padding included, must be zero bytes, not just its time stamp.
  EXPECT_EQ(std::memcmp(&b[1], &zero, sizeof zero), 0);
  std::free(b);  // keep 0: the caller owns the array

  const L1_1VamSummary *v = getGroupSummarys_ve(kMarch5th1998, kMarch5th1998 + 10, 1);
  EXPECT_EQ(bits(v[0].VamCurrent), 0x3C9207D5u);  // code 3: 0.017826
  EXPECT_EQ(bits(v[0].InternalTemperature2), 0x7FC00000u);
  EXPECT_EQ(v[0].VamCoverTelltale, 0xFF);
  // The telltale took 0xFF, so the data bytes wrap round and count up from 0.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(v[0].data[i], i) << i;
  EXPECT_EQ(v[1].timeStamp, 0u);
}

// Subsets carry their whole tail over; an empty range gives the zero record.
TEST(SubsumLevel1_1Groupers, SubsetTailsAndEmptyRanges) {
  l1test::TempStore store;
  store.exportEnvironment();
  const Head head{7, kMarch5th1998, 0, 1, 2, 3, 4, {5, 6, 7, 8, 9}};
  store.writeDayFile('v', 1998, 3, 5, "sub", {record(kVamSubsetSize, head, kVamTelltale, 0x80)});
  store.writeDayFile('b', 1998, 3, 5, "sub", {record(kBolmSubsetSize, head, kBolmData, 0x40)});

  const L1_1VamSubset *v = getGroupSubsets_ve(kMarch5th1998, kMarch5th1998 + 10, 1);
  EXPECT_EQ(v[0].VamCoverTelltale, 0x80);
  EXPECT_EQ(v[0].data[0], 0x81);
  // The cast is needed because 0x81 + 248 is 377, which wraps to 121 in a byte.
  EXPECT_EQ(v[0].data[248], static_cast<uint8_t>(0x81 + 248));
  EXPECT_EQ(v[1].timeStamp, 0u);
  const L1_1BolmSubset *b = getGroupSubsets_be(kMarch5th1998, kMarch5th1998 + 10, 1);
  EXPECT_EQ(b[0].data[0], 0x40);
  // 0x40 + 57 is 121, which fits in a byte, so no cast is needed here.
  EXPECT_EQ(b[0].data[57], 0x40 + 57);
  EXPECT_EQ(b[1].timeStamp, 0u);

  const L1_1VamSubset zero{};
  // The hour after the stored record holds no record, so the first entry returned is already the
  // all-zero end marker.
  EXPECT_EQ(std::memcmp(getGroupSubsets_ve(kMarch5th1998 + 3600, kMarch5th1998 + 7200, 1), &zero, sizeof zero), 0);
  const L1_1BolmSubset bolmZero{};
  EXPECT_EQ(std::memcmp(getGroupSubsets_be(kMarch5th1998 + 3600, kMarch5th1998 + 7200, 1), &bolmZero, sizeof bolmZero), 0);
}

}  // namespace
