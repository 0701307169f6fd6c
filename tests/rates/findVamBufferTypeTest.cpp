/*
 * findVamBufferType maps a buffer number to a type: buffers 33 to 127 fall into types 0 to 4 in
 * the runs listed below, while buffer 32 and every number outside 32 to 127 that is tried,
 * negatives included, get type 5. A change to the mapping must update both the sampled cases and
 * the runs.
 */
#include <gtest/gtest.h>

#include "rates/lowRates.h"

namespace {

TEST(FindVamBufferType, Examples) {
  const struct {
    int32_t buffer;
    int32_t type;
  } cases[] = {{32, 5}, {33, 0}, {34, 1}, {62, 3},  {63, 2}, {126, 3},
               {127, 4}, {31, 5}, {0, 5}, {-5, 5}, {128, 5}, {1000, 5}};
  for (const auto &c : cases) EXPECT_EQ(findVamBufferType(c.buffer), c.type) << c.buffer;
}

TEST(FindVamBufferType, EveryBufferAsRuns) {
  const struct {
    int32_t first, last, type;
  } runs[] = {{32, 32, 5},   {33, 33, 0},   {34, 34, 1},   {35, 37, 0},    {38, 41, 1},    {42, 43, 0},
              {44, 45, 1},   {46, 47, 0},   {48, 49, 1},   {50, 51, 0},    {52, 54, 1},    {55, 56, 0},
              {57, 59, 1},   {60, 62, 3},   {63, 70, 2},   {71, 74, 3},    {75, 82, 2},    {83, 94, 3},
              {95, 110, 2},  {111, 126, 3}, {127, 127, 4}};
  for (const auto &run : runs)
    for (int32_t buffer = run.first; buffer <= run.last; ++buffer)
      EXPECT_EQ(findVamBufferType(buffer), run.type) << buffer;
}

}  // namespace
