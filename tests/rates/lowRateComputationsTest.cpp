// The Level 1.1 low-priority rate computations on host-order records.
#include <gtest/gtest.h>

#include <cstring>

#include "rates/lowRates.h"

namespace {

L1_1VamLowPriorityRate derive(const L1VamLowPriorityRate &in) {
  L1_1VamLowPriorityRate out{};
  deriveVamLowPriorityRate(&in, &out);
  return out;
}

TEST(VamLowRates, AllZeroRecordGivesZeroEverywhere) {
  const L1VamLowPriorityRate in{};
  const L1_1VamLowPriorityRate out = derive(in);
  const L1_1VamLowPriorityRate zero{};
  EXPECT_EQ(std::memcmp(&out, &zero, sizeof out), 0);
}

TEST(VamLowRates, MiscRatesScaleTheCounters) {
  L1VamLowPriorityRate in{};
  in.livetim = 125;     // 125 * 8 us
  in.helivet = 0;
  in.ntagint = 0x1000;  // 4096.5 / 256
  in.nhdwrej = 256;
  for (int i = 0; i < 11; ++i) in.quality[202 + i] = static_cast<uint8_t>(i + 1);
  L1_1VamLowPriorityRate out{};
  computeVamMiscRates(&in, &out);
  EXPECT_EQ(out.livetim, 0.001f);
  EXPECT_EQ(out.helivet, 0.0f);
  EXPECT_EQ(out.ntagint, 16.001953125f);
  EXPECT_EQ(out.nhdwrej, 1.0f);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(out.miscQuality[i], i + 1);
}

// livetim 0 floors the live time at 1e-06 s: the inverse is 1e6.
TEST(VamLowRates, ZeroLiveTimeFloors) {
  L1VamLowPriorityRate in{};
  in.nhdwrej = 1;  // 2^-8 per second, and nrtproc floors at 2^-8: factor 1e6
  in.rejectCount[2] = 7;
  in.validCount[2] = 3;
  in.validCount[5] = 0x1000;  // 4096.5e6, rounded to float
  const L1_1VamLowPriorityRate out = derive(in);
  EXPECT_EQ(out.livetim, 0.0f);
  EXPECT_EQ(out.rejectRate[2], 7000000.0f);
  EXPECT_EQ(out.validRate[2], 3000000.0f);
  EXPECT_EQ(out.singleRate[2], 10000000.0f);
  EXPECT_EQ(out.validRate[5], 4096499968.0f);
  EXPECT_EQ(out.rejectRate[5], 0.0f);
  EXPECT_EQ(out.singleRate[5], 4096499968.0f);
}

TEST(VamLowRates, RejectRatesUseNhdwrejOverNrtproc) {
  L1VamLowPriorityRate in{};
  in.nrtproc = 512;   // 2.0 per second
  in.nhdwrej = 1024;  // 4.0 per second: factor 4 / (2 * 1e-06) = 2e6
  in.rejectCount[48] = 3;
  const L1_1VamLowPriorityRate out = derive(in);
  EXPECT_EQ(out.rejectRate[48], 6000000.0f);
  EXPECT_EQ(out.rejectRate[0], 0.0f);
}

TEST(VamLowRates, RateQualitiesCombineTheCounterQualities) {
  L1VamLowPriorityRate in{};
  in.quality[202] = 0x01;  // livetim
  in.quality[208] = 0x02;  // nrtproc
  in.quality[212] = 0x04;  // nhdwrej
  in.quality[203] = 0x40;  // helivet: not used by these rates
  in.quality[2] = 0x10;    // rejectCount[2]
  in.quality[49 + 2] = 0x20;  // validCount[2]
  const L1_1VamLowPriorityRate out = derive(in);
  EXPECT_EQ(out.rejectQuality[2], 0x17);
  EXPECT_EQ(out.validQuality[2], 0x27);
  EXPECT_EQ(out.singleQuality[2], 0x37);
  EXPECT_EQ(out.rejectQuality[0], 0x07);
  EXPECT_EQ(out.validQuality[48], 0x07);
  EXPECT_EQ(out.singleQuality[48], 0x07);
}

// Live times floored at 1e-06 s; classes with ratios 1.0 (clasacc 0),
// 0 (both 0), 0.5 and 0.25.
L1VamLowPriorityRate classRecord() {
  L1VamLowPriorityRate in{};
  in.clastot[0] = 9;
  in.clasacc[2] = 4;
  in.clastot[2] = 2;
  in.clasacc[3] = 8;
  in.clastot[3] = 2;
  return in;
}

TEST(VamLowRates, ClassEventAndBufferRates) {
  L1VamLowPriorityRate in = classRecord();
  const uint16_t counts[4] = {1, 5, 3, 7};  // n = 16
  std::memcpy(in.classCount[0], counts, sizeof counts);
  in.bufCount[0] = 32;
  in.quality[194 + 2] = 0x01;  // clasacc[2]
  in.quality[198 + 3] = 0x02;  // clastot[3]
  in.quality[202] = 0x04;      // livetim
  in.quality[98] = 0x08;       // bufCount[0]
  in.QualityNumberEvents = 0x10;
  const L1_1VamLowPriorityRate out = derive(in);
  EXPECT_EQ(out.classRate[0][0], 1000000.0f);
  EXPECT_EQ(out.classRate[0][1], 0.0f);
  EXPECT_EQ(out.classRate[0][2], 1500000.0f);
  EXPECT_EQ(out.classRate[0][3], 1750000.0f);
  EXPECT_EQ(out.classRateQuality[0][0], 0x14);
  EXPECT_EQ(out.classRateQuality[0][1], 0x14);
  EXPECT_EQ(out.classRateQuality[0][2], 0x15);
  EXPECT_EQ(out.classRateQuality[0][3], 0x16);
  EXPECT_EQ(out.evtRate[0], 4250000.0f);
  EXPECT_EQ(out.evtRateQuality[0], 0x17);
  EXPECT_EQ(out.bufRate[0], 8500000.0f);  // 32 / 16 * 4.25e6
  EXPECT_EQ(out.bufRateQuality[0], 0x1F);
}

TEST(VamLowRates, BufferWithoutClassCountsIsFlagged) {
  L1VamLowPriorityRate in = classRecord();
  in.bufCount[3] = 5;  // no class counts: flagged
  in.bufCount[4] = 0;  // neither: not flagged
  const uint16_t wrapping[4] = {65535, 1, 0, 0};  // sum 65536 wraps to 0
  std::memcpy(in.classCount[5], wrapping, sizeof wrapping);
  in.bufCount[5] = 1;
  in.quality[98 + 3] = 0x01;
  const L1_1VamLowPriorityRate out = derive(in);
  EXPECT_EQ(out.bufRate[3], 0.0f);
  EXPECT_EQ(out.bufRateQuality[3], 0x81);
  EXPECT_EQ(out.bufRate[4], 0.0f);
  EXPECT_EQ(out.bufRateQuality[4], 0x00);
  // 65535 * 1e6 in single precision; divisor 1.0, buffer count 1.
  EXPECT_EQ(out.classRate[5][0], 65535000576.0f);
  EXPECT_EQ(out.evtRate[5], 65535000576.0f);
  EXPECT_EQ(out.bufRate[5], 65535000576.0f);
  EXPECT_EQ(out.bufRateQuality[5], 0x80);
}

// Buffer 33 (type 0) uses hylivet, 34 (type 1) helivet, 32 (type 5) and
// 127 (type 4) livetim, each with its quality byte.
TEST(VamLowRates, BufferTypeChoosesTheLiveTime) {
  L1VamLowPriorityRate in = classRecord();  // class 0: ratio 1.0
  in.helivet = 250;  // 0.002 s
  in.hylivet = 500;  // 0.004 s
  in.quality[202] = 0x01;
  in.quality[203] = 0x02;
  in.quality[204] = 0x04;
  for (int k : {0, 1, 2, 95}) in.classCount[k][0] = 2;
  const L1_1VamLowPriorityRate out = derive(in);
  EXPECT_EQ(out.classRate[0][0], 2000000.0f);
  EXPECT_FLOAT_EQ(out.classRate[1][0], 500.0f);
  EXPECT_FLOAT_EQ(out.classRate[2][0], 1000.0f);
  EXPECT_EQ(out.classRate[95][0], 2000000.0f);
  EXPECT_EQ(out.classRateQuality[0][0], 0x01);
  EXPECT_EQ(out.classRateQuality[1][0], 0x04);
  EXPECT_EQ(out.classRateQuality[2][0], 0x02);
  EXPECT_EQ(out.classRateQuality[95][0], 0x01);
}

}  // namespace
