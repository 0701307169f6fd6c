// Sample second-instrument low-priority rates: one record every 256 s with
// live times near 230 s and counts that fit their printed columns.
#include <vector>

#include "tests/support/sampleStore.hpp"

namespace l1sample {
namespace {

l1test::RecordBytes bolmLowPriorityRate(uint32_t time, uint32_t clock) {
  l1test::RecordBytes record(784);
  record.put32(0, clock).put32(4, time).put32(8, 500000);
  for (uint32_t i = 0; i < 48; ++i) record.put32(12 + 4 * i, pattern(time, i, 4000));      // single counts
  for (uint32_t b = 0; b < 64; ++b) record.put32(204 + 4 * b, pattern(time + 3, b, 900));  // bufCount
  record.put32(460, 1796875 - pattern(time, 1, 20000));                                    // livetim, ~230 s
  record.put32(464, 898437 - pattern(time, 2, 10000)).put32(468, 898437 - pattern(time, 3, 10000));
  record.put32(472, 0x100000 + 700 + pattern(time, 4, 100));  // trg0rat, compressed: ~23000
  record.put32(476, 40000 + pattern(time, 5, 5000)).put32(480, 2000 + pattern(time, 6, 500));     // trg1rat, trg01
  record.put32(484, 60000 + pattern(time, 7, 9000)).put32(488, 50000 + pattern(time, 8, 9000));   // ntagint, nvldint
  record.put32(492, 51200 + pattern(time, 9, 2000)).put32(496, 25600 + pattern(time, 10, 2000));  // nevproc, nrtproc
  record.put32(500, pattern(time, 11, 300)).put32(504, pattern(time, 12, 50));                    // nplxerr, nbadid
  record.put32(508, pattern(time, 13, 700)).put32(512, 256 + pattern(time, 14, 500));             // ncebful, nrebful
  record.put32(516, pattern(time, 15, 3000)).put32(520, 30000 + pattern(time, 16, 4000));         // nmacsys, nhdwrej
  for (uint32_t b = 0; b < 64; ++b) record.put16(524 + 2 * b, static_cast<uint16_t>(pattern(time + 5, b, 600)));
  record.put8(652 + 9, 0x02).put8(700 + 21, 0x04).put8(764 + 14, 0x01);  // a few quality flags
  return record;
}

}  // namespace

void writeBolmLowRates(const l1test::DayStore &store) {
  for (int d = 0; d < days; ++d) {
    std::vector<l1test::RecordBytes> rates;
    for (uint32_t t = 0; t < 86400; t += 256)
      rates.push_back(bolmLowPriorityRate(dayStart(d) + t + 20, dayStart(d) + t));
    store.writeDayFile('b', 1998, 3, firstDay + d, "lp", rates);
  }
}

}  // namespace l1sample
