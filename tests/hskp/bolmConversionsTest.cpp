// The second instrument's conversions: values of the curves and tables,
// and the codes and channels beyond them.
#include <gtest/gtest.h>

#include <cstdint>

#include "hskp/bolmConversions.h"
#include "tests/hskp/nanBits.hpp"

namespace {

using hskptest::bitsOf;
using hskptest::kNaNBits;

struct CodeCase {
  int32_t code;
  float value;
};

TEST(BolmScaledVoltage, TableEndsAndTheFirstNegativeCode) {
  const CodeCase cases[] = {
      {0, 4.96589994f},     {1023, -4.96747828f},   {511, 0.004065983f},
      {512, -0.00564406393f}, {0x10000, 4.96589994f},  // low 16 bits
  };
  for (const CodeCase &c : cases) EXPECT_EQ(cvtBolmAdcToScaledVoltage(c.code), c.value) << c.code;
  for (int32_t code : {1024, 0xFFFF, -1}) EXPECT_EQ(bitsOf(cvtBolmAdcToScaledVoltage(code)), kNaNBits) << code;
}

TEST(BolmDegC, ThermistorCurve) {
  const CodeCase cases[] = {
      {0, -40.0f},           {13, -40.0f},         {14, -39.4562263f},  {100, -4.60215473f},
      {300, 33.5333824f},    {502, 149.199158f},   {503, 150.0f},       {1023, 150.0f},
      {0x10064, -4.60215473f},  // low 16 bits: code 100
  };
  for (const CodeCase &c : cases) EXPECT_EQ(cvtBolmAdcToDegC(c.code), c.value) << c.code;
  for (int32_t code = 1; code < 1024; ++code)
    EXPECT_GE(cvtBolmAdcToDegC(code), cvtBolmAdcToDegC(code - 1)) << code;
  for (int32_t code : {1024, 0xFFFF}) EXPECT_EQ(bitsOf(cvtBolmAdcToDegC(code)), kNaNBits) << code;
}

TEST(BolmControlVoltage, CodeTimes27Over256) {
  const CodeCase cases[] = {{0, 0.0f}, {1, 0.10546875f}, {64, 6.75f}, {127, 13.39453125f}, {0x101, 0.10546875f}};
  for (const CodeCase &c : cases) EXPECT_EQ(cvtBolmDacToControlVoltage(c.code), c.value) << c.code;
  // 128 to 254 lie beyond the table, and so does 255, the code of no setting.
  for (int32_t code : {128, 200, 254, 255, -1}) EXPECT_EQ(bitsOf(cvtBolmDacToControlVoltage(code)), kNaNBits) << code;
}

struct ChannelCase {
  int32_t channel;
  int32_t code;
  float value;
};

TEST(BolmMonitorValue, ScaledVoltageTimesTheChannelsFactor) {
  const ChannelCase cases[] = {
      {5, 384, 4.99845743f},    // x 4.04
      {0, 100, 15.9795809f},    // factor 0.25: four times the scaled voltage
      {22, 100, 1.99744761f},   // factor 2: half the scaled voltage
      {15, 700, -7.30622005f},  // x 3.99
      {87, 10, 4.86879969f},    // factor 1
  };
  for (const ChannelCase &c : cases)
    EXPECT_EQ(cvtBolmAdcToMonitorValue(c.channel, c.code), c.value) << c.channel << " " << c.code;
  EXPECT_EQ(bitsOf(cvtBolmAdcToMonitorValue(88, 10)), kNaNBits);
  EXPECT_EQ(bitsOf(cvtBolmAdcToMonitorValue(-1, 10)), kNaNBits);
  EXPECT_EQ(bitsOf(cvtBolmAdcToMonitorValue(0, 1024)), kNaNBits);
}

struct LeakageCase {
  int32_t channel;
  int32_t adc;
  int32_t dac;
  float microamperes;
};

TEST(BolmLeakageCurrent, ControlVoltageOfTheDacCodeOrOfTheChannel) {
  const LeakageCase cases[] = {
      {24, 500, 255, -1.09766197f},   // E1A at its own 6.0 V
      {24, 500, 64, 3.25021362f},     // E1A at the DAC's 6.75 V
      {32, 279, 255, 1.0864501f},     // E3AB at its own 12.0 V
      {55, 300, 3, 2.88063955f},      // E9CD at 0.31640625 V
      {30, 100, 0, -12.950633f},      // G2AB: 0 V from the DAC code 0 ...
      {30, 100, 255, -12.950633f},    // ... and from the channel's own 0.0
      {24, 500, 0x1FF, -1.09766197f}, // low 8 bits of the DAC code: 255
  };
  for (const LeakageCase &c : cases)
    EXPECT_EQ(cvtBolmAdcToLeakageCurrent(c.channel, c.adc, c.dac), c.microamperes) << c.channel << " " << c.adc;
}

TEST(BolmLeakageCurrent, ChannelsOutside24To55GiveZero) {
  for (int32_t channel : {0, 1, 23, 56, 70, 87}) {
    EXPECT_EQ(cvtBolmAdcToLeakageCurrent(channel, 100, 255), 0.0f) << channel;
    EXPECT_EQ(cvtBolmAdcToLeakageCurrent(channel, 1023, 7), 0.0f) << channel;
  }
}

TEST(BolmLeakageCurrent, CodesAndChannelsBeyondTheTablesGiveThePositiveQuietNaN) {
  const LeakageCase cases[] = {
      {24, 1024, 255, 0}, {24, 0xFFFF, 0, 0}, {30, 100, 128, 0}, {30, 100, 254, 0}, {88, 100, 255, 0}, {-1, 100, 0, 0},
  };
  for (const LeakageCase &c : cases)
    EXPECT_EQ(bitsOf(cvtBolmAdcToLeakageCurrent(c.channel, c.adc, c.dac)), kNaNBits)
        << c.channel << " " << c.adc << " " << c.dac;
}

}  // namespace
