// The leakage-current object module with the scaled-voltage module it calls.
#include <gtest/gtest.h>

#include <cstdint>

#include "hskp/cvtVamAdcToLeakageCurrent.h"
#include "tests/hskp/nanBits.hpp"

namespace {

using hskptest::bitsOf;
using hskptest::kNaNBits;

struct LeakageCase {
  int32_t channel;
  int32_t code;
  float microamperes;  // (V(code) - V(Z)) / R in megohms
};

TEST(VamLeakageCurrent, VoltageAboveTheZeroCodeOverTheResistance) {
  const LeakageCase cases[] = {
      {24, 603, 0.0f},           // the channel's zero code
      {39, 729, 0.0f},           // the last channel with its own line
      {40, 600, 0.0f},           // default line: 1 kilohm, zero code 600
      {40, 601, -9.75131989f},   // one code step over 1 kilohm
      {31, 0, 29.8194942f},      // 239.7 kilohms, zero code 733
      {30, 1023, -384.533997f},  // 10.6 kilohms, zero code 605
      {0, 0, 5850.80469f},       // default line
      {24, 0x10000 + 603, 0.0f}  // low 16 bits of the code
  };
  for (const LeakageCase &c : cases)
    EXPECT_EQ(cvtVamAdcToLeakageCurrent(c.channel, c.code), c.microamperes) << c.channel << " " << c.code;
}

TEST(VamLeakageCurrent, ChannelsAndCodesBeyondTheTablesGiveThePositiveQuietNaN) {
  EXPECT_EQ(bitsOf(cvtVamAdcToLeakageCurrent(44, 603)), kNaNBits);
  EXPECT_EQ(bitsOf(cvtVamAdcToLeakageCurrent(-1, 603)), kNaNBits);
  EXPECT_EQ(bitsOf(cvtVamAdcToLeakageCurrent(24, 1024)), kNaNBits);
  EXPECT_EQ(bitsOf(cvtVamAdcToLeakageCurrent(24, -1)), kNaNBits);
}

}  // namespace
