// The monitor-value object module with the scaled-voltage module it calls.
#include <gtest/gtest.h>

#include <cstdint>

#include "hskp/cvtVamAdcToMonitorValue.h"
#include "hskp/cvtVamAdcToScaledVoltage.h"
#include "tests/hskp/nanBits.hpp"

namespace {

using hskptest::bitsOf;
using hskptest::kNaNBits;

struct MonitorCase {
  int32_t channel;
  int32_t code;
  float value;  // scaled voltage times the channel's factor, rounded once
};

TEST(VamMonitorValue, ScaledVoltageTimesTheChannelsFactor) {
  const MonitorCase cases[] = {
      {16, 0, 20.0454178f},       // x 4.011
      {17, 100, 16.1864452f},     // x 4.024
      {19, 1023, -19.976757f},    // x 4.013
      {22, 513, -0.019370405f},   // x 4.013, first negative code
      {40, 300, 2.07220864f},     // factor 1: the scaled voltage
      {0, 5, 4.94885445f},        // factor 1
      {16, 0x10000, 20.0454178f}  // low 16 bits of the code
  };
  for (const MonitorCase &c : cases)
    EXPECT_EQ(cvtVamAdcToMonitorValue(c.channel, c.code), c.value) << c.channel << " " << c.code;
}

TEST(VamMonitorValue, ChannelsWithoutFactorReturnTheScaledVoltage) {
  for (int32_t channel : {0, 15, 23, 40, 41, 43})
    EXPECT_EQ(cvtVamAdcToMonitorValue(channel, 777), cvtVamAdcToScaledVoltage(777)) << channel;
}

TEST(VamMonitorValue, ChannelsAndCodesBeyondTheTablesGiveThePositiveQuietNaN) {
  EXPECT_EQ(bitsOf(cvtVamAdcToMonitorValue(44, 100)), kNaNBits);
  EXPECT_EQ(bitsOf(cvtVamAdcToMonitorValue(-1, 100)), kNaNBits);
  EXPECT_EQ(bitsOf(cvtVamAdcToMonitorValue(16, 1024)), kNaNBits);
  EXPECT_EQ(bitsOf(cvtVamAdcToMonitorValue(40, 0xFFFF)), kNaNBits);
}

}  // namespace
