#include <gtest/gtest.h>

#include <cstdint>

#include "rates/uncompressVamValue.h"

namespace {

struct Decoding {
  int32_t value;
  float expected;
};

TEST(UncompressVamValue, DecodesTheTableOfExamples) {
  const Decoding cases[] = {
      {0, 0.0f},
      {0x0FFF, 4095.0f},
      {0x1000, 4096.5f},
      {0x1001, 4098.5f},
      {0x17FF, 8190.5f},
      {0x1800, 8193.5f},
      {0x1FFF, 16381.5f},
      {0x2000, 16387.5f},
      {0x67FF, 8387583.5f},
      {0x6800, 8390656.0f},       // above 2^23 the half is rounded away
      {0xAFFF, 4294443008.0f},
      {0xB000, 1048575.5f},       // the shifted value wraps at 32 bits
      {0xC800, 8388607.5f},
      {0xFFFF, 3758096384.0f},
      {0x10005, 5.0f},            // only the low 16 bits count
      {-1, 3758096384.0f},        // 0xFFFF
  };
  for (const Decoding &c : cases) EXPECT_EQ(uncompressVamValue(c.value), c.expected) << std::hex << c.value;
}

}  // namespace
