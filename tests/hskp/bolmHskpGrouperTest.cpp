// getGroupHskps_be on a store of day files: the channel of every field, the
// DAC code each leakage current is converted with, and the quality bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "hskp/hskpGroupers.h"
#include "tests/hskp/hskpSamples.hpp"
#include "tests/hskp/nanBits.hpp"

namespace {

using hskptest::bitsOf;
using hskptest::kNaNBits;
using hskptest::kNoonMarch5th;

const L1_1BolmHskp *deriveStored(const l1test::TempStore &store, const hskptest::BolmValues &values) {
  hskptest::writeBolmDay(store, {values});
  store.exportEnvironment();
  return getGroupHskps_be(values.timeStamp, values.timeStamp + 10, 1);
}

bool allZero(const L1_1BolmHskp &record) {
  static const L1_1BolmHskp zero{};
  return std::memcmp(&record, &zero, sizeof record) == 0;
}

TEST(BolmLevel11Hskp, ConvertedValues) {
  l1test::TempStore store;
  const L1_1BolmHskp *records = deriveStored(store, hskptest::exampleBolm());
  const L1_1BolmHskp &r = records[0];
  EXPECT_EQ(r.scClock, 987654321u);
  EXPECT_EQ(r.timeStamp, kNoonMarch5th + 256);
  EXPECT_EQ(r.microseconds, 500000u);
  // Monitors on channels 5, 8, 9, 0, 15, 10, 11, 3, 4, 1, 2, 16 to 23.
  const float monitorValue[19] = {4.99845743f,  6.01795435f,  -6.00166607f, 7.31821918f,  -7.30622005f,
                                  11.9861994f,  -12.0012445f, 13.400424f,   -13.405715f,  15.0204811f,
                                  19.015398f,   2.05288601f,  1.95578539f,  0.596378863f, 0.547828615f,
                                  0.499278367f, 0.450728148f, 0.152538717f, 0.128263608f};
  for (int k = 0; k < 19; ++k) EXPECT_EQ(r.monitorValue[k], monitorValue[k]) << k;
  const float degC[28] = {15.2764444f, 16.1406956f, 17.077137f,  17.9662933f, 18.8540154f, 19.7427616f, 20.6353874f,
                          21.5279961f, 22.4196644f, 23.3126602f, 24.2094479f, 25.1119099f, 26.0174236f, 26.9291191f,
                          27.8498135f, 28.7754116f, 29.7078304f, 30.6498947f, 31.5984077f, 32.5590858f, 33.5333824f,
                          34.5138054f, 35.5102997f, 36.5256882f, 37.5507469f, 38.5883522f, 39.6519241f, 40.7311668f};
  for (int k = 0; k < 28; ++k) EXPECT_EQ(r.temperatureDegC[k], degC[k]) << k;
  // E1 to E8 at their channels' own control voltages, E9 and G at their DAC's.
  const float leakage[32] = {-1.09766197f,  -0.526110232f,  0.123787366f,  1.0864501f,     1.50011826f,   -2.02659583f,
                             -1.25871313f,  -0.359554857f,  0.960813522f,  0.0608922504f,  -0.0917917714f, -0.0310993902f,
                             0.0147087136f, 0.030676689f,   0.0656936169f, -0.073418051f,  -0.908607066f, -0.0914737657f,
                             0.375651598f,  2.28877068f,    -1.61856675f,  -0.974417865f,  0.254356772f,  0.73318702f,
                             1.75512767f,   -0.0766922534f, -0.0279700942f, 0.0015250704f, 0.0381433889f, 0.0851774514f,
                             -0.0810827538f, -0.0593148507f};
  for (int k = 0; k < 32; ++k) EXPECT_EQ(r.leakageCurrent[k], leakage[k]) << k;
  const float dacVoltage[14] = {0.31640625f, 0.10546875f, 0.10546875f, 0.0f,        0.10546875f, 0.0f,  0.2109375f,
                                0.2109375f,  0.10546875f, 0.0f,        0.10546875f, 0.10546875f, 0.0f, 0.31640625f};
  for (int k = 0; k < 14; ++k) EXPECT_EQ(r.dacVoltage[k], dacVoltage[k]) << k;
  EXPECT_TRUE(allZero(records[1]));
}

// Quality byte m is Level 1 quality byte m + 1; a leakage current converted
// with a DAC code also carries the DAC code's quality bits.
TEST(BolmLevel11Hskp, QualityBytesCarriedAndOred) {
  l1test::TempStore store;
  const L1_1BolmHskp *records = deriveStored(store, hskptest::exampleBolm());
  uint8_t quality[93];
  static_assert(sizeof records[0].quality == sizeof quality);
  std::memcpy(quality, &records[0].quality, sizeof quality);
  uint8_t expected[93] = {};
  expected[18] = 0x02;  // monitorValue[18]
  expected[42] = 0xab;  // temperatureDegC[23]
  expected[57] = 0x81;  // leakageCurrent[10], G2AB: postDc[10] 0x01 | dac[0] 0x80
  expected[79] = 0x80;  // dacVoltage[0]
  for (int k = 0; k < 93; ++k) EXPECT_EQ(quality[k], expected[k]) << k;
}

TEST(BolmLevel11Hskp, EveryDacElementReachesItsChannel) {
  // A quality bit of its own on each DAC code shows which leakage current
  // was converted with it.
  hskptest::BolmValues values = hskptest::exampleBolm();
  for (int k = 0; k < 99; ++k) values.quality[k] = 0;
  for (int k = 0; k < 14; ++k) values.quality[80 + k] = static_cast<uint8_t>(k + 1);
  l1test::TempStore store;
  const L1_1BolmHskp &r = deriveStored(store, values)[0];
  // postDc element -> dac element + 1, 0 for the E1 to E8 channels.
  const uint8_t fromDac[32] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 1, 2, 3, 4, 5, 6,
                               0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 8, 9, 10, 11, 12, 13};
  for (int k = 0; k < 32; ++k) EXPECT_EQ(r.quality.leakageCurrent[k], fromDac[k]) << k;
}

TEST(BolmLevel11Hskp, CodesBeyondTheTablesGiveNaNAndTheRestConverts) {
  l1test::TempStore store;
  const L1_1BolmHskp &r = deriveStored(store, hskptest::bolmBeyondTables())[0];
  EXPECT_EQ(bitsOf(r.monitorValue[0]), kNaNBits);     // ADC 1024
  EXPECT_EQ(bitsOf(r.temperatureDegC[0]), kNaNBits);  // ADC 65535
  EXPECT_EQ(bitsOf(r.leakageCurrent[0]), kNaNBits);   // ADC 2000
  EXPECT_EQ(bitsOf(r.leakageCurrent[10]), kNaNBits);  // G2AB with DAC code 200
  EXPECT_EQ(bitsOf(r.dacVoltage[0]), kNaNBits);       // DAC code 200
  EXPECT_EQ(bitsOf(r.dacVoltage[6]), kNaNBits);       // DAC code 255: no setting
  // E9AB with DAC code 255 takes the channel's own 0.0 V.
  EXPECT_EQ(r.leakageCurrent[9], -4.59556627f);
  EXPECT_EQ(r.monitorValue[1], 6.01795435f);
  EXPECT_EQ(r.leakageCurrent[11], -0.0310993902f);
}

TEST(BolmLevel11Hskp, ARangeWithoutRecordsGivesOneZeroRecord) {
  l1test::TempStore store;
  hskptest::writeBolmDay(store, {hskptest::exampleBolm()});
  store.exportEnvironment();
  const L1_1BolmHskp *records = getGroupHskps_be(kNoonMarch5th + 3600, kNoonMarch5th + 7200, 1);
  EXPECT_TRUE(allZero(records[0]));
}

}  // namespace
