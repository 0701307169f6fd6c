// Record retrieval: working starts, slot estimates and forward scans,
// selection, trimming, multi-day ranges and the record in force.
//
// Fixture days, seconds since 1996 of 00:00:00 worked out by hand
// (days since 1996-01-01 times 86400, plus the leap second of 1997):
//   1998-03-04 (day 794) 68515201, 1998-03-05 (day 795) 68601601,
//   1998-03-06 (day 796) 68688001.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "store/l1store.h"
#include "tests/support/dates.hpp"
#include "tests/support/dayStore.hpp"

namespace {

using l1test::RecordBytes;
using l1test::RunResult;
using l1test::runInChild;
using l1test::TempStore;


constexpr std::size_t hskpSize = 152;
constexpr std::size_t commandTableSize = 2284;

// A day of a periodic kind as the instrument writes it: record k stamped
// dayStart + k * period + offset, with word 2 holding k.
std::vector<RecordBytes> periodicDay(std::size_t size, uint32_t period, SecondsSince1996 dayStart, uint32_t count,
                                     uint32_t offset) {
  std::vector<RecordBytes> records;
  for (uint32_t k = 0; k < count; ++k) records.push_back(RecordBytes(size).put32(4, dayStart + k * period + offset).put32(8, k));
  return records;
}

// The stamps of records first to last of such a day.
std::vector<uint32_t> stamps(SecondsSince1996 dayStart, uint32_t period, uint32_t offset, uint32_t first, uint32_t last) {
  std::vector<uint32_t> times;
  for (uint32_t k = first; k <= last; ++k) times.push_back(dayStart + k * period + offset);
  return times;
}

RecordBytes commandTable(SecondsSince1996 start, SecondsSince1996 stop) {
  return RecordBytes(commandTableSize).put32(8, start).put32(16, stop);
}

uint32_t wordAt(const uint8_t *record, unsigned word) {
  uint32_t value;
  std::memcpy(&value, record + 4 * word, sizeof value);
  return value;
}

// The time words of a record array up to its end record, which must be all zero.
std::vector<uint32_t> timeWords(const void *array, std::size_t size, unsigned word) {
  std::vector<uint32_t> times;
  for (const uint8_t *record = static_cast<const uint8_t *>(array);; record += size) {
    if (wordAt(record, word) == 0) {
      EXPECT_TRUE(std::all_of(record, record + size, [](uint8_t b) { return b == 0; })) << "end record not all zero";
      return times;
    }
    times.push_back(wordAt(record, word));
  }
}

std::vector<uint32_t> retrieve(SecondsSince1996 start, SecondsSince1996 stop, const char *name, std::size_t size,
                               unsigned word) {
  void *array = getStructs(start, stop, name);
  std::vector<uint32_t> times = timeWords(array, size, word);
  free(array);
  return times;
}

std::vector<uint32_t> retrieveHskp(SecondsSince1996 start, SecondsSince1996 stop) {
  return retrieve(start, stop, "L1VamHskp", hskpSize, 1);
}

std::vector<uint32_t> retrieveCommandTables(SecondsSince1996 start, SecondsSince1996 stop) {
  return retrieve(start, stop, "L1VamCommandTable", commandTableSize, 2);
}

// A period-256 kind asked from 10:00:00 starts at 09:55:45; the stop at
// 10:30:00 lies within the period of the record stamped 10:29:53 or 10:29:52,
// which is cleared.  Slot 139 begins at 09:53:04.
TEST(Retrieval, WorkingStartOfAPeriodicKind) {
  const struct {
    const char *name;
    char instrument;
    std::size_t size;
    uint32_t offset;
    uint32_t first, last;
  } cases[] = {
      {"L1VamHskp", 'v', hskpSize, 161, 139, 146},  // record 139 at 09:55:45 is taken
      {"L1VamHskp", 'v', hskpSize, 160, 140, 146},  // record 139 at 09:55:44 is not
      {"L1BolmHskp", 'b', 292, 161, 139, 146},
      {"L1BolmHskp", 'b', 292, 160, 140, 146},
  };
  for (const auto &c : cases) {
    TempStore store;
    store.exportEnvironment();
    store.writeDayFile(c.instrument, 1998, 3, 5, "hsk", periodicDay(c.size, 256, l1test::kMarch5th1998, 338, c.offset));
    void *array = getStructs(l1test::kMarch5th1998 + 36000, l1test::kMarch5th1998 + 37800, c.name);
    EXPECT_EQ(timeWords(array, c.size, 1), stamps(l1test::kMarch5th1998, 256, c.offset, c.first, c.last)) << c.name << " " << c.offset;
    // Fields read in host byte order.
    for (uint32_t k = c.first; k <= c.last; ++k)
      EXPECT_EQ(wordAt(static_cast<const uint8_t *>(array) + (k - c.first) * c.size, 2), k) << c.name;
    EXPECT_EQ(countNonzeroStructsInArray(array, c.name), static_cast<int32_t>(c.last - c.first + 1)) << c.name;
    free(array);
  }
}

TEST(Retrieval, RecordsReadInHostByteOrder) {
  TempStore store;
  store.exportEnvironment();
  // 0x01020304 is 1996-07-14 16:57:40.
  store.writeDayFile('v', 1996, 7, 14, "ce", {RecordBytes(96).put32(4, 0x01020304)});
  void *array = getStructs(0x01020303, 0x01020304 + 100, "L1VamCommandEcho");
  uint32_t stamp;
  std::memcpy(&stamp, static_cast<const uint8_t *>(array) + 4, sizeof stamp);
  EXPECT_EQ(stamp, 0x01020304u);
  EXPECT_EQ(countNonzeroStructsInArray(array, "L1VamCommandEcho"), 1);
  free(array);
}

// Place-holders (0xFFFFFFFF) and records stamped 0 never appear; either at
// the slot of the working start is passed over by the scan or the selection.
TEST(Retrieval, PlaceHoldersAndZeroTimeWordsAreDropped) {
  const struct {
    std::vector<uint32_t> placeHolders, zeros;
    std::vector<uint32_t> records;  // indexes of the records returned
  } cases[] = {
      {{141}, {143}, {139, 140, 142, 144, 145, 146}},
      {{139}, {}, {140, 141, 142, 143, 144, 145, 146}},
      {{}, {139}, {140, 141, 142, 143, 144, 145, 146}},
  };
  for (const auto &c : cases) {
    TempStore store;
    store.exportEnvironment();
    std::vector<RecordBytes> day = periodicDay(hskpSize, 256, l1test::kMarch5th1998, 338, 161);
    for (uint32_t k : c.placeHolders) day[k] = l1test::placeHolder(hskpSize);
    for (uint32_t k : c.zeros) day[k] = RecordBytes(hskpSize);
    store.writeDayFile('v', 1998, 3, 5, "hsk", day);
    std::vector<uint32_t> expected;
    for (uint32_t k : c.records) expected.push_back(l1test::kMarch5th1998 + 256 * k + 161);
    EXPECT_EQ(retrieveHskp(l1test::kMarch5th1998 + 36000, l1test::kMarch5th1998 + 37800), expected) << c.records.size();
  }
}

// 1998-03-04 23:00:00 to 1998-03-06 01:00:00: the first day from 22:55:45,
// all of the second, the third up to 01:00:00, whose last record (00:57:08)
// is cleared because the stop lies within its period.
TEST(Retrieval, ThreeDayRange) {
  TempStore store;
  store.exportEnvironment();
  for (const auto &[day, start] : {std::pair{4, l1test::kMarch4th1998}, std::pair{5, l1test::kMarch5th1998}, std::pair{6, l1test::kMarch6th1998}})
    store.writeDayFile('v', 1998, 3, day, "hsk", periodicDay(hskpSize, 256, start, 338, 100));
  std::vector<uint32_t> expected = stamps(l1test::kMarch4th1998, 256, 100, 323, 337);
  for (uint32_t t : stamps(l1test::kMarch5th1998, 256, 100, 0, 337)) expected.push_back(t);
  for (uint32_t t : stamps(l1test::kMarch6th1998, 256, 100, 0, 12)) expected.push_back(t);
  ASSERT_EQ(expected.size(), 366u);
  EXPECT_EQ(retrieveHskp(l1test::kMarch4th1998 + 82800, l1test::kMarch6th1998 + 3600), expected);
}

// A single record stays even when the stop lies within its period; of two,
// the last is cleared.
TEST(Retrieval, TrimmingInRetrieval) {
  TempStore store;
  store.exportEnvironment();
  store.writeDayFile('v', 1998, 3, 5, "hsk", periodicDay(hskpSize, 256, l1test::kMarch5th1998, 338, 161));
  const std::vector<uint32_t> first = {l1test::kMarch5th1998 + 35745};
  EXPECT_EQ(retrieveHskp(l1test::kMarch5th1998 + 36000, l1test::kMarch5th1998 + 35800), first);
  EXPECT_EQ(retrieveHskp(l1test::kMarch5th1998 + 36000, l1test::kMarch5th1998 + 36001), first);
  EXPECT_EQ(retrieveHskp(l1test::kMarch5th1998 + 36000, l1test::kMarch5th1998 + 36257), (std::vector<uint32_t>{l1test::kMarch5th1998 + 35745, l1test::kMarch5th1998 + 36001}));
}

TEST(Retrieval, EmptyResults) {
  TempStore store;
  store.exportEnvironment();
  store.writeDayFile('v', 1996, 1, 1, "hsk", periodicDay(hskpSize, 256, 0, 338, 100));
  store.writeDayFile('v', 1998, 3, 4, "hsk", periodicDay(hskpSize, 256, l1test::kMarch4th1998, 338, 100));
  store.writeDayFile('v', 1998, 3, 5, "hsk", periodicDay(hskpSize, 256, l1test::kMarch5th1998, 10, 100));  // ends 00:38:24
  store.makeDayDirectory('v', 1998, 3, 6);
  const struct {
    const char *what;
    SecondsSince1996 start, stop;
  } cases[] = {
      {"no day file", l1test::kMarch6th1998 + 36000, l1test::kMarch6th1998 + 37800},
      {"last record before the slot of the working start", l1test::kMarch5th1998 + 36000, l1test::kMarch5th1998 + 37800},
      {"stop before the working start, one day", l1test::kMarch5th1998 + 2000, l1test::kMarch5th1998 + 1000},
      {"stop before the working start, two days", l1test::kMarch5th1998 + 2000, l1test::kMarch4th1998 + 1000},
  };
  for (const auto &c : cases) EXPECT_EQ(retrieveHskp(c.start, c.stop), std::vector<uint32_t>{}) << c.what;
}

// Ranges from the first seconds of the time base: the working start is the
// epoch, and every record with a time word is selected from there on (a
// record stamped 0 is an array's end and never selected).
TEST(Retrieval, RangesFromTheEpoch) {
  TempStore store;
  store.exportEnvironment();
  store.writeDayFile('v', 1996, 1, 1, "hsk", periodicDay(hskpSize, 256, 0, 4, 0));  // 0, 256, 512, 768
  store.writeDayFile('v', 1996, 1, 1, "sum", periodicDay(28, 1, 0, 5, 0));          // 0 to 4
  store.writeDayFile('v', 1996, 1, 2, "hsk", periodicDay(hskpSize, 256, l1test::kDay, 2, 0));
  const std::vector<uint32_t> hskp{256, 512, 768, l1test::kDay, l1test::kDay + 256};
  for (SecondsSince1996 start : {0u, 100u, 255u, 256u})
    EXPECT_EQ(retrieveHskp(start, l1test::kDay + 600), hskp) << start;
  EXPECT_EQ(retrieve(0, 10, "L1VamSummary", 28, 1), (std::vector<uint32_t>{1, 2, 3, 4}));
  EXPECT_EQ(retrieve(0, l1test::kDay, "L1VamSummary", 28, 1), (std::vector<uint32_t>{1, 2, 3, 4}));
}

// The table in force at the epoch: t's day file is missing, and there is no
// day before the first to look into, so no path is built for one.
TEST(Retrieval, CommandTablesFromTheEpoch) {
  TempStore store;
  store.exportEnvironment();
  store.makeDayDirectory('v', 1996, 1, 1);
  store.writeDayFile('v', 1996, 1, 2, "ct",
                     {commandTable(l1test::kDay + 10, l1test::kDay + 5000), commandTable(l1test::kDay + 5000, l1test::kDay + 9000)});
  const RunResult r = runInChild([] {
    for (uint32_t t : retrieveCommandTables(0, l1test::kDay + 9001)) std::printf("%u\n", t);
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::to_string(l1test::kDay + 10) + "\n" + std::to_string(l1test::kDay + 5000) + "\n");
  EXPECT_EQ(r.err, "WARNING: File " + store.dayFilePath('v', 1996, 1, 1, "ct") +
                       " does not exist.\nNo data that day? Checking previous days events.\n\n");
  BeginEndPair pair{1, 1};
  getBeginEndSecsOfStructPriorTo(&pair, 5, store.dayFilePath('v', 1996, 1, 1, "ct").c_str(), "L1VamCommandTable");
  EXPECT_EQ(pair.begin, 0u);
  EXPECT_EQ(pair.end, 0u);
}

// Block numbers of a day file of 10 records stamped 00:01:40 + k * 256.
TEST(Retrieval, BlockNumbers) {
  TempStore store;
  store.writeDayFile('v', 1998, 3, 5, "hsk", periodicDay(hskpSize, 256, l1test::kMarch5th1998, 10, 100));
  store.writeDayFile('v', 1998, 3, 5, "ct",
                     {commandTable(l1test::kMarch5th1998 + 3600, l1test::kMarch5th1998 + 40000), commandTable(l1test::kMarch5th1998 + 40000, l1test::kMarch5th1998 + 80000),
                      commandTable(l1test::kMarch5th1998 + 80000, l1test::kMarch5th1998 + 90000)});
  const struct {
    const char *name;
    const char *suffix;
    SecondsSince1996 lo, stop;
    int32_t first, last;
  } cases[] = {
      {"L1VamHskp", "hsk", l1test::kMarch5th1998 + 35744, l1test::kMarch5th1998 + 37800, -1, -1},  // slot of lo beyond the records
      {"L1VamHskp", "hsk", l1test::kMarch5th1998 - 1, l1test::kMarch5th1998 + 36000, 0, 9},         // slot of stop beyond the records
      {"L1VamHskp", "hsk", l1test::kMarch5th1998 + 2000, l1test::kMarch5th1998 + 36000, 8, 9},
      {"L1VamHskp", "hsk", l1test::kMarch5th1998 + 2500, l1test::kMarch5th1998 + 36000, -1, -1},  // the scan runs off the end
      {"L1VamHskp", "hsk", l1test::kMarch5th1998 + 100, l1test::kMarch5th1998 + 1000, 1, 3},
      {"L1VamHskp", "hsk", l1test::kMarch5th1998 + 100, l1test::kMarch5th1998 + 868, 1, 3},
      {"L1VamHskp", "hsk", l1test::kMarch5th1998 + 100, l1test::kMarch5th1998 + 867, 1, 2},
      {"L1VamCommandTable", "ct", l1test::kMarch5th1998 + 39999, l1test::kMarch5th1998 + 80000, 1, 2},  // period 0: scans from record 0
      {"L1VamCommandTable", "ct", l1test::kMarch5th1998 + 39999, l1test::kMarch5th1998 + 79999, 1, 1},
      {"L1VamCommandTable", "ct", l1test::kMarch5th1998 + 90000, l1test::kMarch5th1998 + 95000, -1, -1},
  };
  for (const auto &c : cases) {
    const std::string path = store.dayFilePath('v', 1998, 3, 5, c.suffix);
    const int fd = open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    BlockNumbers numbers{42, 42};
    getDataBlockStartAndStopNumbers(795, fd, c.name, c.lo, c.stop,
                                    getFilesStructCount(path.c_str(), getStructSizeFromName(c.name), 1), &numbers);
    close(fd);
    EXPECT_EQ(numbers.first, c.first) << c.name << " lo " << c.lo - l1test::kMarch5th1998 << " stop " << c.stop - l1test::kMarch5th1998;
    EXPECT_EQ(numbers.last, c.last) << c.name << " lo " << c.lo - l1test::kMarch5th1998 << " stop " << c.stop - l1test::kMarch5th1998;
  }
}

// Arrays in host byte order, as retrieval returns them.
std::vector<uint8_t> hostArray(std::size_t size, const std::vector<std::vector<uint32_t>> &records) {
  std::vector<uint8_t> bytes((records.size() + 1) * size, 0);
  for (std::size_t r = 0; r < records.size(); ++r)
    std::memcpy(bytes.data() + r * size, records[r].data(), records[r].size() * sizeof(uint32_t));
  return bytes;
}

TEST(Retrieval, ZeroLastRecordIfValidAtStopTime) {
  const struct {
    const char *name;
    std::size_t size;
    std::vector<uint32_t> last;  // leading words of the last record
    SecondsSince1996 stop;
    int cleared;
  } cases[] = {
      {"L1VamHskp", hskpSize, {7, 1000}, 1255, 1},
      {"L1VamHskp", hskpSize, {7, 1000}, 1256, 0},
      {"L1VamHighPriorityRate", 68, {7, 1000}, 1031, 1},
      {"L1VamHighPriorityRate", 68, {7, 1000}, 1032, 0},
      {"L1VamCommandTable", commandTableSize, {7, 7, 1000, 7, 5000}, 5000, 1},
      {"L1VamCommandTable", commandTableSize, {7, 7, 1000, 7, 5000}, 5001, 0},
      {"L1VamCommandTable", commandTableSize, {7, 7, 1000, 7, 0}, 999, 1},  // no stop time: period 0
      {"L1VamCommandTable", commandTableSize, {7, 7, 1000, 7, 0}, 1000, 0},
  };
  for (const auto &c : cases) {
    std::vector<uint8_t> array = hostArray(c.size, {{7, 900, 900, 7, 900}, c.last});
    const std::vector<uint8_t> before = array;
    EXPECT_EQ(zeroLastStructIfValidAtStopTime(array.data(), c.name, c.stop, 2), c.cleared) << c.name << " " << c.stop;
    std::vector<uint8_t> expected = before;
    if (c.cleared) std::fill(expected.begin() + c.size, expected.begin() + 2 * c.size, 0);
    EXPECT_EQ(array, expected) << c.name << " " << c.stop;
  }
}

TEST(Retrieval, CountNonzeroRecords) {
  // Word 1 decides for housekeeping, word 2 for command tables.
  const std::vector<uint8_t> hskp = hostArray(hskpSize, {{0, 1000, 0}, {0, 2000, 0}, {0, 0, 5}, {0, 3000}});
  EXPECT_EQ(countNonzeroStructsInArray(hskp.data(), "L1VamHskp"), 2);
  const std::vector<uint8_t> tables = hostArray(commandTableSize, {{0, 0, 1000}, {0, 0, 2000}, {0, 5, 0}});
  EXPECT_EQ(countNonzeroStructsInArray(tables.data(), "L1VamCommandTable"), 2);
}

// Day 795: T1 03:00:00 (01:00:00 to 11:06:40), a record stamped 0, T2
// (11:06:40 to 22:13:20), T3 (22:13:20 to the next day).
class RecordInForce : public ::testing::Test {
 protected:
  void SetUp() override {
    store.exportEnvironment();
    store.writeDayFile('v', 1998, 3, 5, "ct",
                       {commandTable(l1test::kMarch5th1998 + 3600, l1test::kMarch5th1998 + 40000), RecordBytes(commandTableSize),
                        commandTable(l1test::kMarch5th1998 + 40000, l1test::kMarch5th1998 + 80000), commandTable(l1test::kMarch5th1998 + 80000, l1test::kMarch5th1998 + 90000)});
  }
  BeginEndPair priorTo(SecondsSince1996 t) {
    BeginEndPair pair{42, 42};
    getBeginEndSecsOfStructPriorTo(&pair, t, store.dayFilePath('v', 1998, 3, 5, "ct").c_str(), "L1VamCommandTable");
    return pair;
  }
  TempStore store;
};

TEST_F(RecordInForce, LastRecordAtOrBeforeATime) {
  const struct {
    SecondsSince1996 t;
    BeginEndPair pair;
  } cases[] = {
      {l1test::kMarch5th1998 + 50000, {l1test::kMarch5th1998 + 40000, l1test::kMarch5th1998 + 80000}},
      {l1test::kMarch5th1998 + 40000, {l1test::kMarch5th1998 + 40000, l1test::kMarch5th1998 + 80000}},
      {l1test::kMarch5th1998 + 39999, {l1test::kMarch5th1998 + 3600, l1test::kMarch5th1998 + 40000}},
      {l1test::kMarch5th1998 + 30000, {l1test::kMarch5th1998 + 3600, l1test::kMarch5th1998 + 40000}},  // estimate lands on the zero record
      {l1test::kMarch5th1998 + 85000, {l1test::kMarch5th1998 + 80000, l1test::kMarch5th1998 + 90000}},
      {l1test::kMarch5th1998 + 1000, {0, 0}},  // none that day, no previous day
  };
  for (const auto &c : cases) {
    const BeginEndPair pair = priorTo(c.t);
    EXPECT_EQ(pair.begin, c.pair.begin) << c.t - l1test::kMarch5th1998;
    EXPECT_EQ(pair.end, c.pair.end) << c.t - l1test::kMarch5th1998;
  }
}

TEST_F(RecordInForce, PreviousDaysLastRecordSkippingZeros) {
  store.writeDayFile('v', 1998, 3, 4, "ct",
                     {commandTable(l1test::kMarch4th1998 + 1000, l1test::kMarch4th1998 + 50000), commandTable(l1test::kMarch4th1998 + 50000, l1test::kMarch5th1998 + 2000),
                      RecordBytes(commandTableSize)});
  const BeginEndPair pair = priorTo(l1test::kMarch5th1998 + 1000);
  EXPECT_EQ(pair.begin, l1test::kMarch4th1998 + 50000);
  EXPECT_EQ(pair.end, l1test::kMarch5th1998 + 2000);
  // Taken whatever its validity: the working start then depends on it.
  EXPECT_EQ(getStartForStructWithStopTime(l1test::kMarch5th1998 + 1000, "L1VamCommandTable"), l1test::kMarch4th1998 + 50000);
  EXPECT_EQ(getStartForStructWithStopTime(l1test::kMarch5th1998 + 2500, "L1VamCommandTable"), l1test::kMarch5th1998 + 2500);
}

TEST_F(RecordInForce, WorkingStart) {
  const struct {
    SecondsSince1996 t, start;
  } cases[] = {
      {l1test::kMarch5th1998 + 36000, l1test::kMarch5th1998 + 3600},   // inside T1
      {l1test::kMarch5th1998 + 40000, l1test::kMarch5th1998 + 40000},  // T2 begins
      {l1test::kMarch5th1998 + 86000, l1test::kMarch5th1998 + 80000},  // inside T3
      {l1test::kMarch5th1998 + 1000, l1test::kMarch5th1998 + 1000},  // none known
  };
  for (const auto &c : cases) {
    EXPECT_EQ(getStartForStructWithStopTime(c.t, "L1VamCommandTable"), c.start) << c.t - l1test::kMarch5th1998;
    EXPECT_EQ(getWorkingStartTime(c.t, "L1VamCommandTable"), c.start) << c.t - l1test::kMarch5th1998;
  }
}

TEST_F(RecordInForce, RetrievalStartsWithTheTableInForce) {
  const struct {
    SecondsSince1996 start, stop;
    std::vector<uint32_t> starts;
  } cases[] = {
      {l1test::kMarch5th1998 + 36000, l1test::kMarch5th1998 + 85000, {l1test::kMarch5th1998 + 3600, l1test::kMarch5th1998 + 40000}},
      {l1test::kMarch5th1998 + 36000, l1test::kMarch5th1998 + 50000, {l1test::kMarch5th1998 + 3600}},  // T2 in force at the stop: cleared
      {l1test::kMarch5th1998 + 45000, l1test::kMarch5th1998 + 85000, {l1test::kMarch5th1998 + 40000}},
      {l1test::kMarch5th1998 + 86000, l1test::kMarch5th1998 + 86300, {l1test::kMarch5th1998 + 80000}},  // inside T3: a single record stays
  };
  for (const auto &c : cases) EXPECT_EQ(retrieveCommandTables(c.start, c.stop), c.starts) << c.start - l1test::kMarch5th1998;
}

// Day 794: P1, then P2 in force until 00:33:20 on day 795.  Day 795: T1 at
// 08:20:00 (until 11:06:40).
TEST(Retrieval, TableInForceFromThePreviousDay) {
  const struct {
    const char *what;
    SecondsSince1996 p2Stop;
    bool previousDay;
    std::vector<uint32_t> starts;
  } cases[] = {
      {"in force at the start", l1test::kMarch5th1998 + 20000, true, {l1test::kMarch4th1998 + 50000, l1test::kMarch5th1998 + 30000}},
      {"ended before the start", l1test::kMarch5th1998 + 5000, true, {l1test::kMarch5th1998 + 30000}},
      {"no previous day", 0, false, {l1test::kMarch5th1998 + 30000}},
  };
  for (const auto &c : cases) {
    TempStore store;
    store.exportEnvironment();
    if (c.previousDay)
      store.writeDayFile('v', 1998, 3, 4, "ct",
                         {commandTable(l1test::kMarch4th1998 + 1000, l1test::kMarch4th1998 + 50000), commandTable(l1test::kMarch4th1998 + 50000, c.p2Stop)});
    store.writeDayFile('v', 1998, 3, 5, "ct", {commandTable(l1test::kMarch5th1998 + 30000, l1test::kMarch5th1998 + 40000)});
    EXPECT_EQ(retrieveCommandTables(l1test::kMarch5th1998 + 10000, l1test::kMarch5th1998 + 50000), c.starts) << c.what;
  }
}

TEST(Retrieval, MissingDayFileOfTheStartTakesThePreviousDaysTable) {
  TempStore store;
  store.exportEnvironment();
  store.writeDayFile('v', 1998, 3, 4, "ct",
                     {commandTable(l1test::kMarch4th1998 + 1000, l1test::kMarch4th1998 + 50000), commandTable(l1test::kMarch4th1998 + 50000, l1test::kMarch5th1998 + 20000)});
  store.makeDayDirectory('v', 1998, 3, 5);
  const RunResult r = runInChild([] {
    for (uint32_t t : retrieveCommandTables(l1test::kMarch5th1998 + 10000, l1test::kMarch5th1998 + 15000)) std::printf("%u\n", t);
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::to_string(l1test::kMarch4th1998 + 50000) + "\n");
  EXPECT_EQ(r.err, "WARNING: File " + store.dayFilePath('v', 1998, 3, 5, "ct") +
                       " does not exist.\nNo data that day? Checking previous days events.\n\n");
}

TEST(Retrieval, DiagnosticEventsOfTheSecondInstrument) {
  TempStore store;
  store.exportEnvironment();
  store.writeDayFile('b', 1998, 3, 5, "de",
                     {RecordBytes(2260).put32(8, l1test::kMarch5th1998 + 3600).put32(16, l1test::kMarch5th1998 + 3700),
                      RecordBytes(2260).put32(8, l1test::kMarch5th1998 + 5000).put32(16, l1test::kMarch5th1998 + 5100)});
  EXPECT_EQ(getStartForStructWithStopTime(l1test::kMarch5th1998 + 3650, "L1BolmDiagnosticEvent"), l1test::kMarch5th1998 + 3600);
  EXPECT_EQ(retrieve(l1test::kMarch5th1998 + 3650, l1test::kMarch5th1998 + 6000, "L1BolmDiagnosticEvent", 2260, 2),
            (std::vector<uint32_t>{l1test::kMarch5th1998 + 3600, l1test::kMarch5th1998 + 5000}));
}

TEST(Retrieval, PriorLookupOfAKindWithoutStopTimeEndsTheProcess) {
  TempStore store;
  store.exportEnvironment();
  const std::string path = store.dayFilePath('v', 1998, 3, 5, "hsk");
  const RunResult r = runInChild([&] {
    BeginEndPair pair;
    getBeginEndSecsOfStructPriorTo(&pair, l1test::kMarch5th1998 + 1000, path.c_str(), "L1VamHskp");
  });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "getStructSizeFromName: ERROR\n  Invalid call to getBeginEndSecsOfStructPriorTo.\n"
            "  Struct name ->L1VamHskp<- not recognized.  Exiting.\n\n");
}

// Every path built for a day without a directory warns: once for a range
// within a day, twice per day (counting, then reading) for longer ranges.
TEST(Retrieval, MissingDayDirectoriesWarn) {
  TempStore store;
  store.exportEnvironment();
  const std::string warn4 = "WARNING: Directory " + store.dayDirectory('b', 1998, 3, 4) + " does not exist.\n\n";
  const std::string warn5 = "WARNING: Directory " + store.dayDirectory('b', 1998, 3, 5) + " does not exist.\n\n";
  const struct {
    SecondsSince1996 start, stop;
    std::string err;
  } cases[] = {
      {l1test::kMarch5th1998 + 36000, l1test::kMarch5th1998 + 37800, warn5},
      {l1test::kMarch4th1998 + 86000, l1test::kMarch5th1998 + 1000, warn4 + warn5 + warn4 + warn5},
  };
  for (const auto &c : cases) {
    const RunResult r = runInChild([&] {
      std::printf("%zu", retrieve(c.start, c.stop, "L1BolmHskp", 292, 1).size());
    });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "0");
    EXPECT_EQ(r.err, c.err);
  }
}

// Runs fn in a child that has no file descriptor left to open; the limit
// is lifted again at exit for the sanitizer's own checks.
RunResult runWithoutDescriptors(const std::function<void()> &fn) {
  return runInChild([&] {
    static rlimit saved;
    getrlimit(RLIMIT_NOFILE, &saved);
    std::atexit([] { setrlimit(RLIMIT_NOFILE, &saved); });
    const rlimit three = {3, saved.rlim_max};
    setrlimit(RLIMIT_NOFILE, &three);
    fn();
  });
}

// A day file that counts records but cannot be opened ends the process:
// in retrieval by its own test, in the prior lookup at the first read.
TEST(Retrieval, DayFileThatCannotBeOpenedEndsTheProcess) {
  TempStore store;
  store.exportEnvironment();
  store.writeDayFile('v', 1998, 3, 5, "hsk", periodicDay(hskpSize, 256, l1test::kMarch5th1998, 10, 100));
  store.writeDayFile('v', 1998, 3, 5, "ct", {commandTable(l1test::kMarch5th1998 + 3600, l1test::kMarch5th1998 + 40000)});
  const std::string hskp = store.dayFilePath('v', 1998, 3, 5, "hsk");
  const std::string tables = store.dayFilePath('v', 1998, 3, 5, "ct");
  const RunResult retrieval = runWithoutDescriptors(
      [&] { getSubsetOfDaysStructs(795, hskp.c_str(), "L1VamHskp", l1test::kMarch5th1998, l1test::kMarch5th1998 + 2000); });
  EXPECT_EQ(retrieval.status, 1);
  EXPECT_EQ(retrieval.err,
            "getSubsetOfDaysStructs\n\t: Too many open files\nUnable to open file " + hskp + "\n\nExiting.\n\n");
  const RunResult prior = runWithoutDescriptors([&] {
    BeginEndPair pair;
    getBeginEndSecsOfStructPriorTo(&pair, l1test::kMarch5th1998 + 5000, tables.c_str(), "L1VamCommandTable");
  });
  EXPECT_EQ(prior.status, 1);
  EXPECT_EQ(prior.err, "readFromFile\n\t: Bad file descriptor\nTried reading 2284 bytes, read 4294967295\n\n\tExiting.\n\n");
}

// A day of a 1-second kind across two day files: 86399 records in one array
// (the last cleared, the stop lying within it), on transparent huge pages
// where the system offers them, so 2 MiB-aligned; released with free().
TEST(Retrieval, LargeArrayOfASecondKind) {
  TempStore store;
  store.exportEnvironment();
  for (const auto &[day, start] : {std::pair{5, l1test::kMarch5th1998}, std::pair{6, l1test::kMarch6th1998}}) {
    std::vector<RecordBytes> records;
    for (uint32_t k = 0; k < 86400; ++k) records.push_back(RecordBytes(28).put32(0, k).put32(4, start + k));
    store.writeDayFile('v', 1998, 3, day, "sum", records);
  }
  void *array = getStructs(l1test::kMarch5th1998 + 10800, l1test::kMarch6th1998 + 10799, "L1VamSummary");
  EXPECT_EQ(reinterpret_cast<uintptr_t>(array) % (uintptr_t{2} << 20), 0u);
  ASSERT_EQ(countNonzeroStructsInArray(array, "L1VamSummary"), 86399);
  const uint8_t *records = static_cast<const uint8_t *>(array);
  for (uint32_t i = 0; i < 86399; ++i) {
    ASSERT_EQ(wordAt(records + 28 * i, 1), l1test::kMarch5th1998 + 10800 + i) << i;
    ASSERT_EQ(wordAt(records + 28 * i, 0), (10800 + i) % 86400) << i;
  }
  EXPECT_TRUE(std::all_of(records + 28 * 86399, records + 28 * 86400, [](uint8_t b) { return b == 0; }));
  free(array);
}

// When failures do not end the process, a record that cannot be read is
// never looked at.  A scan ends at it, as at the end of the file (here the
// caller claims 11 records of a file of 10, stamped 00:01:40 + k * 256); the
// prior lookup takes a file it cannot read as holding no record in force,
// after one report (here no file descriptor is left, so the previous day's
// path cannot be built either).
TEST(Retrieval, UnreadableRecordsWhenFailuresDoNotEndTheProcess) {
  TempStore store;
  store.exportEnvironment();
  store.writeDayFile('v', 1998, 3, 5, "hsk", periodicDay(hskpSize, 256, l1test::kMarch5th1998, 10, 100));
  store.writeDayFile('v', 1998, 3, 5, "ct",
                     {commandTable(l1test::kMarch5th1998 + 3600, l1test::kMarch5th1998 + 40000), commandTable(l1test::kMarch5th1998 + 40000, l1test::kMarch5th1998 + 80000),
                      commandTable(l1test::kMarch5th1998 + 80000, l1test::kMarch5th1998 + 90000)});
  const std::string hskp = store.dayFilePath('v', 1998, 3, 5, "hsk");
  const std::string tables = store.dayFilePath('v', 1998, 3, 5, "ct");
  const std::string unread = "readFromFile\n\t: Success\nTried reading 152 bytes, read 0\n\n\tSERIOUS ERROR!\n\n";
  const struct {
    SecondsSince1996 lo, stop;
    const char *numbers;
  } cases[] = {
      {l1test::kMarch5th1998 + 2500, l1test::kMarch5th1998 + 36000, "-1 -1"},  // the scan for the first record reaches record 10
      {l1test::kMarch5th1998 + 2000, l1test::kMarch5th1998 + 2610, "8 9"},     // the scan for the last one starts at record 10
  };
  for (const auto &c : cases) {
    const RunResult r = runInChild([&] {
      setAppTerminatePermission(0);
      const int fd = open(hskp.c_str(), O_RDONLY);
      BlockNumbers numbers{42, 42};
      errno = 0;
      getDataBlockStartAndStopNumbers(795, fd, "L1VamHskp", c.lo, c.stop, 11, &numbers);
      std::printf("%d %d", numbers.first, numbers.last);
    });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, c.numbers);
    EXPECT_EQ(r.err, unread);
  }
  const RunResult prior = runWithoutDescriptors([&] {
    setAppTerminatePermission(0);
    BeginEndPair pair{42, 42};
    getBeginEndSecsOfStructPriorTo(&pair, l1test::kMarch5th1998 + 50000, tables.c_str(), "L1VamCommandTable");
    std::printf("%u %u", pair.begin, pair.end);
  });
  EXPECT_EQ(prior.status, 0);
  EXPECT_EQ(prior.out, "0 0");
  EXPECT_EQ(prior.err, "readFromFile\n\t: Bad file descriptor\nTried reading 2284 bytes, read 4294967295\n\n\tSERIOUS ERROR!\n\n"
                       "The base directory " + store.base('v') + " does not exist.\n\n\tSERIOUS ERROR!\n\n");
}

TEST(Retrieval, DayFileNotAWholeNumberOfRecordsEndsTheProcess) {
  TempStore store;
  store.exportEnvironment();
  std::vector<uint8_t> bytes = l1test::dayFileHeader();
  bytes.resize(32 + 3 * 68 + 5);
  store.writeRawDayFile('v', 1998, 3, 5, "hp", bytes);
  const RunResult r = runInChild([] { getStructs(l1test::kMarch5th1998 + 36000, l1test::kMarch5th1998 + 37800, "L1VamHighPriorityRate"); });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "non-integral number of structs calculated for " + store.dayFilePath('v', 1998, 3, 5, "hp") +
                       "\nExiting.\n\n");
}

}  // namespace

// The time base ends with 31 December 2040: a range running past it reads
// that day's file once, never again as a later day's.
TEST(Retrieval, NoDayPastTheEndOfTheTimeBase) {
  l1test::TempStore store;
  store.exportEnvironment();
  const SecondsSince1996 december31st2040 = cvtToSec1996({2040, 12, 31, 0, 0, 0});
  store.writeDayFile('v', 2040, 12, 31, "hsk", periodicDay(hskpSize, 256, december31st2040, 338, 100));
  void *array = getStructs(december31st2040 + 23 * 3600, december31st2040 + 50 * 3600, "L1VamHskp");
  EXPECT_EQ(timeWords(array, hskpSize, 1), stamps(december31st2040, 256, 100, 323, 337));
  std::free(array);
}
