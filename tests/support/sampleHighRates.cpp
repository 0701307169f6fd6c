// Sample high-priority rates: the first instrument's every 32 s, the second
// instrument's every 16 s, over the sample days.
#include <vector>

#include "tests/support/sampleStore.hpp"

namespace l1sample {
namespace {

// Compressed counts of a few hundred to a few thousand, now and then a
// larger one in the exponent form.
l1test::RecordBytes vamHighRate(uint32_t time, uint32_t clock) {
  l1test::RecordBytes record(68);
  record.put32(0, clock).put32(4, time).put32(8, 125000);
  for (uint32_t i = 0; i < 18; ++i) {
    const uint32_t count = pattern(time, i, 4000);
    record.put16(12 + 2 * i, static_cast<uint16_t>(count < 3900 ? count : 0x1000 + count));
  }
  record.put8(48 + 17, static_cast<uint8_t>(pattern(time, 99, 8) == 0 ? 0x01 : 0x00));
  return record;
}

l1test::RecordBytes bolmHighRate(uint32_t time, uint32_t clock) {
  l1test::RecordBytes record(24);
  record.put32(0, clock).put32(4, time).put32(8, 500000);
  record.put32(12, 200 + pattern(time, 0, 3000)).put32(16, 20 + pattern(time, 1, 300));
  return record;
}

// Rate definitions: detector ratios, pairs of valid counts, the
// coincidence rates, buffer pairs and the live time and counters.
constexpr uint32_t ratio = 1u << 22;
constexpr uint32_t compound = 1u << 23;
constexpr uint32_t pair = 1u << 28;
constexpr uint32_t definition(uint32_t first, uint32_t second, uint32_t flags) { return first | second << 8 | flags; }
constexpr uint32_t rateDefinitions[18] = {
    definition(0, 49, compound | ratio | pair), definition(2, 51, compound | ratio | pair),
    definition(53, 0, compound | pair),         definition(54, 0, compound | pair),
    definition(55, 0, compound | pair),         definition(56, 0, compound | pair),
    definition(57, 0, compound | pair),         definition(58, 0, compound | pair),
    definition(59, 0, compound | pair),         definition(60, 0, compound | pair),
    definition(47, 0, 0),                       definition(96, 0, 0),
    definition(98, 0, compound | pair),         definition(99, 0, compound | pair),
    definition(202, 0, 0),                      definition(205, 0, 0),
    definition(206, 0, 0),                      definition(207, 0, 2u << 24),
};

}  // namespace

void putVamRateDefinitions(l1test::RecordBytes &table) {
  for (uint32_t i = 0; i < 18; ++i) {
    table.put16(84 + 4 * i, static_cast<uint16_t>(rateDefinitions[i] >> 16));
    table.put16(86 + 4 * i, static_cast<uint16_t>(rateDefinitions[i] & 0xFFFF));
  }
}

void writeHighRates(const l1test::DayStore &store) {
  for (int d = 0; d < days; ++d) {
    std::vector<l1test::RecordBytes> vam;
    std::vector<l1test::RecordBytes> bolm;
    for (uint32_t t = 0; t < 86400; t += 32) vam.push_back(vamHighRate(dayStart(d) + t + 4, dayStart(d) + t));
    for (uint32_t t = 0; t < 86400; t += 16) bolm.push_back(bolmHighRate(dayStart(d) + t + 2, dayStart(d) + t));
    store.writeDayFile('v', 1998, 3, firstDay + d, "hp", vam);
    store.writeDayFile('b', 1998, 3, firstDay + d, "hp", bolm);
  }
}

}  // namespace l1sample
