// Subsets and summaries of both instruments for the sample store: one record
// a second on 5 March 1998 from 00:00:00 to 12:29:59.  Retrieval takes record
// k of a 1-second day file for second k of the day, so the files start at
// midnight; they end soon after noon to keep the store small.
#include <vector>

#include "tests/support/sampleStore.hpp"

namespace l1sample {
namespace {

constexpr uint32_t kSeconds = 12 * 3600 + 30 * 60;

// Header, MJF, Quality and the five housekeeping codes: about 28 V, 0.3 A
// (first instrument) or 0.25 A (second) and 20 degrees Celsius; every 600th
// record has no interface temperature (code 255).
l1test::RecordBytes subsumRecord(std::size_t size, uint32_t time, uint32_t second, uint8_t currentCode) {
  l1test::RecordBytes record(size);
  record.put32(0, time + 3000000).put32(4, time).put32(8, pattern(time, 0, 1000) * 1000);
  record.put8(12, 0).put8(13, static_cast<uint8_t>(second / 100 % 10)).put8(14, static_cast<uint8_t>(second % 100));
  record.put8(15, second % 997 == 0 ? 0x01 : 0x00);
  record.put8(16, static_cast<uint8_t>(185 + pattern(time, 1, 3)));
  record.put8(17, static_cast<uint8_t>(currentCode + pattern(time, 2, 2)));
  record.put8(18, static_cast<uint8_t>(127 + pattern(time, 3, 2)));
  record.put8(19, static_cast<uint8_t>(128 + pattern(time, 4, 2)));
  record.put8(20, second % 600 == 0 ? 255 : static_cast<uint8_t>(126 + pattern(time, 5, 3)));
  return record;
}

// Bytes from..size - 1 (less a subset's pad byte) from the pattern.
void fillTail(l1test::RecordBytes &record, std::size_t from, std::size_t end, uint32_t time) {
  for (std::size_t at = from; at < end; ++at) record.put8(at, static_cast<uint8_t>(pattern(time, at, 256)));
}

}  // namespace

void writeSubsums(const l1test::DayStore &store) {
  std::vector<l1test::RecordBytes> vamSubsets, vamSummaries, bolmSubsets, bolmSummaries;
  const uint32_t day = dayStart(1);
  for (uint32_t s = 0; s < kSeconds; ++s) {
    const uint32_t t = day + s;
    l1test::RecordBytes vamSubset = subsumRecord(272, t, s, 50);
    vamSubset.put8(21, s < 6 * 3600 ? 0x00 : 0x01);  // cover telltale
    fillTail(vamSubset, 22, 271, t);
    vamSubsets.push_back(vamSubset);
    l1test::RecordBytes vamSummary = subsumRecord(28, t, s, 50);
    vamSummary.put8(21, s < 6 * 3600 ? 0x00 : 0x01);
    fillTail(vamSummary, 22, 28, t);
    vamSummaries.push_back(vamSummary);
    l1test::RecordBytes bolmSubset = subsumRecord(80, t, s, 45);
    fillTail(bolmSubset, 21, 79, t);
    bolmSubsets.push_back(bolmSubset);
    l1test::RecordBytes bolmSummary = subsumRecord(24, t, s, 45);
    fillTail(bolmSummary, 21, 24, t);
    bolmSummaries.push_back(bolmSummary);
  }
  store.writeDayFile('v', 1998, 3, firstDay + 1, "sub", vamSubsets);
  store.writeDayFile('v', 1998, 3, firstDay + 1, "sum", vamSummaries);
  store.writeDayFile('b', 1998, 3, firstDay + 1, "sub", bolmSubsets);
  store.writeDayFile('b', 1998, 3, firstDay + 1, "sum", bolmSummaries);
}

}  // namespace l1sample
