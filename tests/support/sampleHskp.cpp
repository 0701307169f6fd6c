// Housekeeping of both instruments for the sample store: one record every
// 256 s, codes near plausible supply voltages, temperatures and leakage
// currents, varying a little from record to record.
#include <vector>

#include "tests/support/sampleStore.hpp"

namespace l1sample {
namespace {

// A code near base: base - 2 to base + 2.
uint16_t near(uint16_t base, uint32_t time, uint32_t index) {
  // Example: pattern(time, index, 5) returns 0 to 4, so a base of 410 gives 408 to 412. Every base
  // used in this file is at least 25, so base - 2 never wraps.
  return static_cast<uint16_t>(base - 2 + pattern(time, index, 5));
}

// Builds a 152-byte record of 32-bit and 16-bit fields. It holds clock, time, a zero word, the
// cycle count and the value 3, then 9 monitor codes from byte 18 and 16 codes from byte 36. Next
// come 16 post-DC codes from byte 68 and four single bytes at 100 to 103. The pattern indices run
// 0 to 8, 9 to 24 and 25 to 40, so codes written for the same time still differ from one another.
l1test::RecordBytes vamHousekeeping(uint32_t time, uint32_t clock, uint32_t cycle) {
  static const uint16_t monitor[9] = {410, 384, 333, 692, 181, 844, 26, 461, 470};
  static const uint16_t postDc[16] = {603, 632, 569, 601, 593, 602, 605, 733, 640, 638, 570, 601, 594, 601, 604, 729};
  l1test::RecordBytes record(152);
  record.put32(0, clock).put32(4, time).put32(8, 0).put32(12, cycle).put16(16, 3);
  for (uint32_t k = 0; k < 9; ++k) record.put16(18 + 2 * k, near(monitor[k], time, k));
  // These bases rise in steps of 8, from 480 at k = 0 to 600 at k = 15.
  for (uint32_t k = 0; k < 16; ++k) record.put16(36 + 2 * k, near(static_cast<uint16_t>(480 + 8 * k), time, 9 + k));
  for (uint32_t k = 0; k < 16; ++k) record.put16(68 + 2 * k, near(postDc[k], time, 25 + k));
  record.put8(100, 1).put8(101, 1).put8(102, 1).put8(103, 5);
  return record;
}

// Builds a 292-byte record with the same four header words followed by the value 5. It then holds
// 19 monitor codes from byte 14, 28 codes from byte 52 with bases 220 to 328, and 32 post-DC codes
// from byte 108. The 14 dac bytes go at 172 to 185 and five fixed bytes at 186 to 190. The pattern
// indices run 0 to 78 without overlap.
l1test::RecordBytes bolmHousekeeping(uint32_t time, uint32_t clock) {
  static const uint16_t monitor[19] = {384, 202, 820, 323, 700, 76, 948, 171, 854, 127,
                                       25,  300, 310, 450, 455, 460, 465, 480, 485};
  static const uint16_t postDc[32] = {500, 500, 445, 279, 277, 273, 276, 278, 276, 289, 245, 219, 207, 274, 219, 269,
                                      501, 502, 446, 282, 275, 277, 278, 275, 277, 227, 309, 211, 263, 216, 211, 277};
  static const uint8_t dac[14] = {3, 1, 1, 0, 1, 0, 2, 2, 1, 0, 1, 1, 0, 3};
  l1test::RecordBytes record(292);
  record.put32(0, clock).put32(4, time).put32(8, 0).put16(12, 5);
  for (uint32_t k = 0; k < 19; ++k) record.put16(14 + 2 * k, near(monitor[k], time, k));
  for (uint32_t k = 0; k < 28; ++k) record.put16(52 + 2 * k, near(static_cast<uint16_t>(220 + 4 * k), time, 19 + k));
  for (uint32_t k = 0; k < 32; ++k) record.put16(108 + 2 * k, near(postDc[k], time, 47 + k));
  for (uint32_t k = 0; k < 14; ++k) record.put8(172 + k, dac[k]);
  record.put8(186, 40).put8(187, 42).put8(188, 35).put8(189, 1).put8(190, 1);
  return record;
}

}  // namespace

void writeHousekeeping(const l1test::DayStore &store) {
  // Each day has slots t = 0, 256, ... 86272, which is 338 records. Clock is the slot start; time
  // is 20 s later for the first instrument and 40 s later for the second. The cycle count for day
  // 1, slot 512 is 100000 + 400 + 2 = 100402. A day uses at most 338 counts, so the ranges for
  // different days never meet.
  for (int d = 0; d < days; ++d) {
    std::vector<l1test::RecordBytes> vam;
    std::vector<l1test::RecordBytes> bolm;
    for (uint32_t t = 0; t < 86400; t += 256) {
      vam.push_back(vamHousekeeping(dayStart(d) + t + 20, dayStart(d) + t, 100000 + d * 400 + t / 256));
      bolm.push_back(bolmHousekeeping(dayStart(d) + t + 40, dayStart(d) + t));
    }
    store.writeDayFile('v', 1998, 3, firstDay + d, "hsk", vam);
    store.writeDayFile('b', 1998, 3, firstDay + d, "hsk", bolm);
  }
}

}  // namespace l1sample
