// The first instrument's Level 1.1 grouper as an object module, linked with
// the NaN stand-in for the temperature calibration, on a store of day files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "hskp/cvtVamAdcToDegC.h"
#include "hskp/getGroupHskps_ve.h"
#include "tests/hskp/hskpSamples.hpp"
#include "tests/hskp/nanBits.hpp"

namespace {

using hskptest::bitsOf;
using hskptest::kNaNBits;
using hskptest::kNoonMarch5th;

// Two records, at 12:00:00 and 12:04:16 of 5 March 1998.
void writeTwoRecords(const l1test::TempStore &store) {
  // A copy of exampleVam moved 256 s on, into the next slot. Its clock and cycle number are
  // stepped so the two grouped records can be told apart.
  hskptest::VamValues second = hskptest::exampleVam();
  second.timeStamp += 256;
  second.scClock += 256;
  second.cycleNumber += 1;
  hskptest::writeVamDay(store, {hskptest::exampleVam(), second});
  // getGroupHskps_ve takes no store argument; the calls below find these day files through the
  // environment exported here.
  store.exportEnvironment();
}

bool allZero(const L1_1VamHskp &record) {
  // Static and value-initialised, so its padding is zero too; memcmp compares every byte, padding
  // included.
  static const L1_1VamHskp zero{};
  return std::memcmp(&record, &zero, sizeof record) == 0;
}

TEST(VamHskpStandIn, EveryCodeGivesThePositiveQuietNaN) {
  // Every code tried, 0 to 65535, must give exactly these bits, not merely some NaN.
  for (int32_t code : {0, 1, 500, 1023, 1024, 65535}) EXPECT_EQ(bitsOf(cvtVamAdcToDegC(code)), kNaNBits) << code;
}

TEST(VamLevel11Hskp, OneRecordPerStoredRecordEndedByAZeroRecord) {
  l1test::TempStore store;
  writeTwoRecords(store);
  // Noon to noon + 600 takes in both records, at noon and noon + 256. With last argument 0 the
  // array belongs to the test, which frees it. The tests passing 1 leave it alone.
  L1_1VamHskp *records = getGroupHskps_ve(kNoonMarch5th, kNoonMarch5th + 600, 0);
  EXPECT_EQ(records[0].timeStamp, kNoonMarch5th);
  EXPECT_EQ(records[1].timeStamp, kNoonMarch5th + 256);
  EXPECT_EQ(records[1].cycleNumber, 4712u);
  EXPECT_TRUE(allZero(records[2]));
  std::free(records);  // keep 0: the caller's
}

TEST(VamLevel11Hskp, CopiedFieldsAndConvertedValues) {
  l1test::TempStore store;
  writeTwoRecords(store);
  // A stop of noon + 100 takes in only the first record, so records[1] must be the zero record.
  L1_1VamHskp *records = getGroupHskps_ve(kNoonMarch5th, kNoonMarch5th + 100, 1);
  const L1_1VamHskp &r = records[0];
  EXPECT_EQ(r.scClock, 123456789u);
  EXPECT_EQ(r.microseconds, 250000u);
  EXPECT_EQ(r.cycleNumber, 4711u);
  EXPECT_EQ(r.commandTableIndex, 17u);
  EXPECT_EQ(r.telemetrySide, 1u);
  EXPECT_EQ(r.refreshEnable, 0u);
  EXPECT_EQ(r.heaterAuto, 1u);
  EXPECT_EQ(r.heaterLevel, 7u);

  // Monitors on channels 20, 19, 21, 22, 17, 18, 16, 40, 41.
  const float monitorValue[9] = {4.01123905f, 5.0286746f,   7.02441359f,  -7.0240221f, 13.0080566f,
                                 -13.0076637f, 19.0284901f, 0.502242804f, 0.414480746f};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(r.monitorValue[k], monitorValue[k]) << k;
  for (int k = 0; k < 16; ++k) EXPECT_EQ(bitsOf(r.temperatureDegC[k]), kNaNBits) << k;
  // PostDC element k on channel 24 + k, each code 5 - k below its zero code.
  const float leakageCurrent[16] = {0.347765476f,  0.278212547f,  0.418871969f,  0.425266027f,
                                    0.327006042f,  0.0f,          -0.919941485f, -0.081362702f,
                                    -0.208659619f, -0.278212547f, -0.698120236f, -1.27579677f,
                                    -2.28904629f,  -4.89095545f,  -8.27943897f,  -0.406813502f};
  for (int k = 0; k < 16; ++k) EXPECT_EQ(r.leakageCurrent[k], leakageCurrent[k]) << k;
  EXPECT_TRUE(allZero(records[1]));
}

// The quality bytes in the Level 1.1 field order: cycleNumber, the 41
// converted values, commandTableIndex, the four status bytes.
TEST(VamLevel11Hskp, QualityBytesCopiedInTheLevel11FieldOrder) {
  l1test::TempStore store;
  writeTwoRecords(store);
  const L1_1VamHskp *records = getGroupHskps_ve(kNoonMarch5th, kNoonMarch5th + 100, 1);
  // Forty-seven bytes, as stored. In Level 1.1 order, commandTableIndex moves from index 1 to 42
  // and each converted value moves down one: temperature[15] goes from 26 to 25, and postDc[12]
  // from 39 to 38.
  uint8_t quality[47];
  static_assert(sizeof records[0].quality == sizeof quality);
  std::memcpy(quality, &records[0].quality, sizeof quality);
  uint8_t expected[47] = {};
  expected[0] = 0x02;   // cycleNumber
  expected[1] = 0x01;   // monitorValue[0]
  expected[25] = 0xab;  // temperatureDegC[15]
  expected[38] = 0x10;  // leakageCurrent[12]
  expected[42] = 0x80;  // commandTableIndex
  expected[46] = 0x04;  // heaterLevel
  for (int k = 0; k < 47; ++k) EXPECT_EQ(quality[k], expected[k]) << k;
  // These two bytes are checked again by field name, tying the struct's field order to the byte
  // positions above.
  EXPECT_EQ(records[0].quality.commandTableIndex, 0x80u);
  EXPECT_EQ(records[0].quality.leakageCurrent[12], 0x10u);
}

TEST(VamLevel11Hskp, ARangeWithoutRecordsGivesOneZeroRecord) {
  l1test::TempStore store;
  writeTwoRecords(store);
  // One to two hours after noon holds only place-holder slots, yet the result still ends in its
  // zero record.
  const L1_1VamHskp *records = getGroupHskps_ve(kNoonMarch5th + 3600, kNoonMarch5th + 7200, 1);
  EXPECT_TRUE(allZero(records[0]));
}

}  // namespace
