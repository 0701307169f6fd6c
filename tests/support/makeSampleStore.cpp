// Writes a small deterministic sample store of every record kind the tools
// read, and event cycles for the event-cycle readers: makeSampleStore <root>;
// the base directories are then <root>/data/lev1/vam and
// <root>/data/lev1/bolm.  No argument, an empty one or one beginning with
// '-' prints the usage (status 2); a directory or file that cannot be
// written, or standard output, ends it with one line and status 1.
// Three days, 4 to 6 March 1998: low-priority rates every 256 s, DAC offsets
// every 512 s, and two command tables of each instrument a day.
#include <cstdio>
#include <exception>
#include <vector>

#include "frame/printTool.hpp"
#include "tests/support/sampleStore.hpp"

namespace l1sample {
namespace {

l1test::RecordBytes lowPriorityRate(uint32_t time, uint32_t clock) {
  l1test::RecordBytes record(1420);
  record.put32(0, clock).put32(4, time).put32(8, 0);
  for (uint32_t j = 0; j < 213; ++j) record.put16(12 + 2 * j, static_cast<uint16_t>(pattern(time, j, 2500)));
  record.put16(416, 0x7700).put16(418, 0x76F0).put16(420, 0x76E0);  // live times near 230 s
  for (uint32_t k = 0; k < 96 * 4; ++k) record.put16(438 + 2 * k, static_cast<uint16_t>(pattern(time + 7, k, 60)));
  record.put8(1206 + 5, 0x01).put8(1419, 0x00);
  return record;
}

l1test::RecordBytes dacOffset(uint32_t time, uint32_t clock) {
  l1test::RecordBytes record(2060);
  record.put32(0, clock).put32(4, time).put32(8, 0);
  for (uint32_t i = 0; i < 512; ++i) record.put16(12 + 2 * i, static_cast<uint16_t>(2048 + pattern(time, i, 200)));
  for (uint32_t i = 0; i < 256; ++i) record.put8(1036 + i, static_cast<uint8_t>(pattern(time, i, 256)));
  return record;
}

// Common header of both instruments' command tables.
l1test::RecordBytes commandTable(std::size_t size, uint32_t start, uint32_t stop, uint32_t elementsEnd) {
  l1test::RecordBytes record(size);
  record.put32(0, start + 1000).put32(4, stop + 1000).put32(8, start).put32(12, 250000);
  record.put32(16, stop).put32(20, 750000).put16(24, 3);
  for (uint32_t at = 26; at < elementsEnd; ++at) record.put8(at, static_cast<uint8_t>(pattern(start, at, 256)));
  return record;
}

l1test::RecordBytes vamCommandTable(uint32_t start, uint32_t stop) {
  l1test::RecordBytes record = commandTable(2284, start, stop, 1206);
  record.put16(26, 0x00F3).put16(80, 0x0101);  // coinmsk, stmask
  putVamRateDefinitions(record);
  return record;
}

l1test::RecordBytes bolmCommandTable(uint32_t start, uint32_t stop) { return commandTable(1548, start, stop, 870); }

}  // namespace

void writeVamLowRates(const l1test::DayStore &store) {
  for (int d = 0; d < days; ++d) {
    std::vector<l1test::RecordBytes> rates;
    std::vector<l1test::RecordBytes> offsets;
    for (uint32_t t = 0; t < 86400; t += 256) rates.push_back(lowPriorityRate(dayStart(d) + t + 12, dayStart(d) + t));
    for (uint32_t t = 0; t < 86400; t += 512) offsets.push_back(dacOffset(dayStart(d) + t + 30, dayStart(d) + t));
    store.writeDayFile('v', 1998, 3, firstDay + d, "lp", rates);
    store.writeDayFile('v', 1998, 3, firstDay + d, "do1", offsets);
  }
}

void writeCommandTables(const l1test::DayStore &store) {
  for (int d = 0; d < days; ++d) {
    const uint32_t change = dayStart(d) + 6 * 3600 + 1234;
    store.writeDayFile('v', 1998, 3, firstDay + d, "ct",
                       {vamCommandTable(dayStart(d) + 60, change - 1), vamCommandTable(change, dayStart(d) + 86400 + 59)});
    store.writeDayFile('b', 1998, 3, firstDay + d, "ct",
                       {bolmCommandTable(dayStart(d) + 90, change - 1), bolmCommandTable(change, dayStart(d) + 86400 + 89)});
  }
}

}  // namespace l1sample

int main(int argc, char **argv) {
  if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: %s <root>\n", argv[0]);
    return 2;
  }
  try {
    const l1test::DayStore store(argv[1]);
    l1sample::writeCommandTables(store);
    l1sample::writeVamLowRates(store);
    l1sample::writeHighRates(store);
    l1sample::writeSubsums(store);
    l1sample::writeBolmLowRates(store);
    l1sample::writeHousekeeping(store);
    l1sample::writeDiagnosticEvents(store);
    l1sample::writeEventCycles(store);
    std::printf("export L1_VAM_DATA_BASE_DIRECTORY=%s\nexport L1_BOLM_DATA_BASE_DIRECTORY=%s\n",
                store.base('v').c_str(), store.base('b').c_str());
  } catch (const std::exception &failure) {
    std::fprintf(stderr, "%s: %s\n", argv[0], failure.what());
    return 1;
  }
  checkStandardOutput(argv[0], true);
  return 0;
}
