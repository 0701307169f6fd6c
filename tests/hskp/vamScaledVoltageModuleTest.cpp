// The scaled-voltage object module on its own.
#include <gtest/gtest.h>

#include <cstdint>

#include "hskp/cvtVamAdcToScaledVoltage.h"
#include "tests/hskp/nanBits.hpp"

namespace {

using hskptest::bitsOf;
using hskptest::kNaNBits;

// Code 0 gives the highest value and 1023 the lowest; the third call checks that reading the table
// again gives the same value as the call that built it.
TEST(VamScaledVoltage, TableEnds) {
  EXPECT_EQ(cvtVamAdcToScaledVoltage(0), 4.99761105f);
  EXPECT_EQ(cvtVamAdcToScaledVoltage(1023), -4.97801065f);
  // The first call built the table; later calls read the same values.
  EXPECT_EQ(cvtVamAdcToScaledVoltage(0), 4.99761105f);
}

TEST(VamScaledVoltage, FallsThroughZeroBetween512And513) {
  EXPECT_EQ(cvtVamAdcToScaledVoltage(512), 0.00492442725f);
  EXPECT_EQ(cvtVamAdcToScaledVoltage(513), -0.00482691359f);
  // Each code must give a strictly lower value than the one before it, so 512 is the last code
  // above zero and 513 the first below it.
  for (int32_t code = 1; code < 1024; ++code)
    EXPECT_LT(cvtVamAdcToScaledVoltage(code), cvtVamAdcToScaledVoltage(code - 1)) << code;
}

// 0x10000 masks to 0 and 0x7FFF03FF masks to 0x03FF, which is 1023, so both land on the table
// ends.
TEST(VamScaledVoltage, OnlyTheLow16BitsOfTheCodeCount) {
  EXPECT_EQ(cvtVamAdcToScaledVoltage(0x10000), 4.99761105f);
  EXPECT_EQ(cvtVamAdcToScaledVoltage(0x7FFF03FF), -4.97801065f);
}

TEST(VamScaledVoltage, CodesBeyondTheTableGiveThePositiveQuietNaN) {
  // The low 16 bits of -1 are 0xFFFF, so all four codes fall beyond 1023; bits are compared
  // because a NaN never equals itself.
  for (int32_t code : {1024, 2000, 0xFFFF, -1}) EXPECT_EQ(bitsOf(cvtVamAdcToScaledVoltage(code)), kNaNBits) << code;
}

}  // namespace
