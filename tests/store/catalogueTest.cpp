// Record catalogue: sizes, periods, suffixes, instruments, time words and
// working starts by name, and the failures for names it does not hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "store/l1store.h"
#include "store/storeInternal.hpp"
#include "tests/support/dayStore.hpp"

namespace {

// One row per record kind: the name looked up, the instrument letter, the record size in bytes,
// the period in seconds, the day-file suffix and the working start computed from a start of 1000.
struct KindCase {
  const char *name;
  char instrument;
  int32_t size;
  int32_t period;
  const char *suffix;
  SecondsSince1996 workingStartOf1000;  // 0: the record in force (tested with retrieval)
};

// With a start of 1000 the working start is the start less one period plus one second: period 256
// gives 1000 - 255 = 745, 512 gives 489, 32 gives 969, 16 gives 985 and 1 gives 1000. The period-0
// echo kinds give 1001.
const KindCase kinds[] = {
    {"BrowseVam", 'v', 152, 256, "bp0", 745},
    {"L1VamCommandEcho", 'v', 96, 0, "ce", 1001},
    {"L1VamCommandTable", 'v', 2284, 0, "ct", 0},
    {"L1VamDacOffset0", 'v', 2060, 512, "do0", 489},
    {"L1VamDacOffset1", 'v', 2060, 512, "do1", 489},
    {"L1VamDiagnosticEvent", 'v', 676, 0, "de", 0},
    {"L1VamEventCycle", 'v', 75032, 256, "evt", 745},
    {"L1VamHighPriorityRate", 'v', 68, 32, "hp", 969},
    {"L1VamHskp", 'v', 152, 256, "hsk", 745},
    {"L1VamLowPriorityRate", 'v', 1420, 256, "lp", 745},
    {"L1VamSubset", 'v', 272, 1, "sub", 1000},
    {"L1VamSummary", 'v', 28, 1, "sum", 1000},
    {"BrowseBolm", 'b', 120, 256, "bp0", 745},
    {"L1BolmCommandEcho", 'b', 56, 0, "ce", 1001},
    {"L1BolmCommandTable", 'b', 1548, 0, "ct", 0},
    {"L1BolmCommandTableA", 'b', 1524, 0, "ct", 0},
    {"L1BolmDiagnosticEvent", 'b', 2260, 0, "de", 0},
    {"L1BolmEventCycle", 'b', 17144, 256, "evt", 745},
    {"L1BolmHighPriorityRate", 'b', 24, 16, "hp", 985},
    {"L1BolmHskp", 'b', 292, 256, "hsk", 745},
    {"L1BolmLowPriorityRate", 'b', 784, 256, "lp", 745},
    {"L1BolmSubset", 'b', 80, 1, "sub", 1000},
    {"L1BolmSummary", 'b', 24, 1, "sum", 1000},
};

// Every lookup by name is checked against each row, so the catalogue and this table must agree
// entry for entry.
TEST(Catalogue, EveryKind) {
  for (const KindCase &k : kinds) {
    EXPECT_EQ(getStructSizeFromName(k.name), k.size) << k.name;
    EXPECT_EQ(getDataTypePeriodFromStructName(k.name), k.period) << k.name;
    EXPECT_EQ(getInstrumentIDFromStructName(k.name), k.instrument) << k.name;
    // Filled with 'x' first, so the string check passes only if the lookup writes the whole suffix
    // and its terminating NUL itself.
    char suffix[16];
    std::memset(suffix, 'x', sizeof suffix);
    getDataFileSuffixFromStructName(suffix, k.name);
    EXPECT_STREQ(suffix, k.suffix) << k.name;
    // Rows with 0 are skipped here because their working start depends on the record in force,
    // which only retrieval can find.
    if (k.workingStartOf1000 != 0) {
      EXPECT_EQ(getWorkingStartTime(1000, k.name), k.workingStartOf1000) << k.name;
    }
  }
}

// Every kind's records come over in host order by its field list: each
// element of two, four or eight bytes reversed, single bytes as stored; one
// record alone or several back to back.
TEST(Catalogue, RecordsDecodedByTheirFieldLists) {
  // Runs over the real catalogue rather than the table above, so a kind added there is covered
  // without a new row.
  for (const l1::RecordKind &kind : l1::catalogue) {
    const std::size_t size = static_cast<std::size_t>(kind.size);
    std::vector<uint8_t> stored(size);
    // Each byte differs from its neighbours (7 is odd, so the pattern repeats only every 256
    // bytes), and a reversed element of two or more bytes always shows as a change.
    for (std::size_t i = 0; i < size; ++i) stored[i] = static_cast<uint8_t>(i * 7 + 3);
    std::vector<uint8_t> expected = stored;
    // Builds the expected host-order image by reversing each element of each field run in place.
    // Bytes outside every run are left as stored.
    for (const l1::FieldRun &run : kind.layout)
      for (std::size_t at = run.offset; at < run.offset + std::size_t{run.count} * run.width; at += run.width)
        std::reverse(expected.begin() + static_cast<std::ptrdiff_t>(at),
                     expected.begin() + static_cast<std::ptrdiff_t>(at + run.width));
    // A copy of one record is decoded in place.
    std::vector<uint8_t> one = stored;
    l1::decodeRecord(one.data(), kind);
    EXPECT_EQ(one, expected) << kind.name;
    // Three copies back to back check that decodeRecords steps by the kind's size and decodes each
    // record the same way.
    std::vector<uint8_t> three;
    for (int r = 0; r < 3; ++r) three.insert(three.end(), stored.begin(), stored.end());
    l1::decodeRecords(three.data(), 3, kind);
    for (int r = 0; r < 3; ++r)
      EXPECT_TRUE(std::equal(expected.begin(), expected.end(), three.begin() + static_cast<std::ptrdiff_t>(r * size)))
          << kind.name << " record " << r;
  }
}

// A working start never falls before the epoch; past the end of the counter
// it still wraps.
TEST(Catalogue, WorkingStartNotBeforeTheEpoch) {
  // Expected results for starts near the low end, where subtracting a period would go below 0. Low
  // rate from 256 gives 256 - 255 = 1, and from 255 or 254 it gives 0. High rate from 31 gives 0
  // and from 32 gives 1. Command echo from 0xFFFFFFFF adds one and wraps to 0.
  const struct {
    SecondsSince1996 start;
    const char *name;
    SecondsSince1996 ws;
  } cases[] = {
      {100, "L1VamHskp", 0},           {254, "L1BolmLowPriorityRate", 0}, {255, "L1BolmLowPriorityRate", 0},
      {256, "L1BolmLowPriorityRate", 1}, {0, "L1VamHighPriorityRate", 0}, {31, "L1VamHighPriorityRate", 0},
      {32, "L1VamHighPriorityRate", 1},  {15, "L1BolmHighPriorityRate", 0}, {16, "L1BolmHighPriorityRate", 1},
      {0, "L1VamSubset", 0},           {0xFFFFFFFFu, "L1BolmCommandEcho", 0},
  };
  // A failing case names its kind and start in the message.
  for (const auto &c : cases) EXPECT_EQ(getWorkingStartTime(c.start, c.name), c.ws) << c.name << " from " << c.start;
}

// Instrument and suffix go by substrings, whether the kind exists or not;
// the first suffix substring in the fixed order decides.
TEST(Catalogue, SubstringLookups) {
  // Any name containing "Bolm" gives 'b', even when "Vam" also appears, before or after it. A name
  // with only "Vam" gives 'v', even if it names no kind.
  const struct {
    const char *name;
    char instrument;
  } instruments[] = {{"NoSuchVamKind", 'v'}, {"Vam", 'v'}, {"XBolmY", 'b'}, {"BolmVam", 'b'}, {"VamBolm", 'b'}};
  for (const auto &c : instruments) EXPECT_EQ(getInstrumentIDFromStructName(c.name), c.instrument) << c.name;

  // The suffix is decided by the order the substrings are checked, not by where they sit in the
  // name. Browse beats Hskp, Subset beats Summary, Summary beats DacOffset1, CommandEcho beats
  // CommandTable, DiagnosticEvent beats EventCycle, and HighPriorityRate beats LowPriorityRate.
  const struct {
    const char *name;
    const char *suffix;
  } suffixes[] = {{"AnyHskpThing", "hsk"},         {"BrowseHskp", "bp0"},       {"SummarySubset", "sub"},
                  {"CommandTableCommandEcho", "ce"}, {"DacOffset1Summary", "sum"}, {"XDacOffset0", "do0"},
                  {"EventCycleDiagnosticEvent", "de"}, {"LowPriorityRateHighPriorityRate", "hp"}};
  for (const auto &c : suffixes) {
    // Zeroed so a short write still ends in a NUL.
    char suffix[16] = {};
    getDataFileSuffixFromStructName(suffix, c.name);
    EXPECT_STREQ(suffix, c.suffix) << c.name;
  }
}

// Records as retrieval hands them over: host byte order.
TEST(Catalogue, TimeStamps) {
  // Distinct words show which one is read. The time stamp is word 1 for most kinds and word 2 for
  // command tables and diagnostic events.
  uint32_t words[8] = {11, 22, 33, 44, 55, 66, 77, 88};
  EXPECT_EQ(getTimeStamp(words, "L1VamHskp"), 22u);
  EXPECT_EQ(getTimeStamp(words, "L1BolmSummary"), 22u);
  EXPECT_EQ(getTimeStamp(words, "L1VamCommandEcho"), 22u);
  EXPECT_EQ(getTimeStamp(words, "L1VamCommandTable"), 33u);
  EXPECT_EQ(getTimeStamp(words, "L1BolmCommandTableA"), 33u);
  EXPECT_EQ(getTimeStamp(words, "L1BolmDiagnosticEvent"), 33u);

  // Only command tables and diagnostic events have a stop time stamp, at word 4.
  const char *stopKinds[] = {"L1VamCommandTable", "L1VamDiagnosticEvent", "L1BolmCommandTable",
                             "L1BolmCommandTableA", "L1BolmDiagnosticEvent"};
  for (const char *name : stopKinds) EXPECT_EQ(getStopTimeStamp(words, name), 55u) << name;
  // All other kinds give 0, and so do names the catalogue does not hold; this lookup does not end
  // the process.
  const char *noStopKinds[] = {"L1VamHskp", "L1BolmHskp", "L1VamSubset", "BrowseVam", "NoSuchKind", "L1BolmBogus"};
  for (const char *name : noStopKinds) EXPECT_EQ(getStopTimeStamp(words, name), 0u) << name;
}

// Browse records begin with a double, and the stamp is that double truncated toward zero. Values
// of 2^31 and above still fit because the stamp is unsigned.
TEST(Catalogue, BrowseTimeStampIsTheDoubleTruncated) {
  const struct {
    double value;
    uint32_t stamp;
  } cases[] = {{68601601.75, 68601601u}, {0.999, 0u}, {2147483648.0, 2147483648u}, {3000000000.5, 3000000000u}};
  for (const auto &c : cases) {
    // 19 doubles give 152 bytes, the size of a BrowseVam record. BrowseBolm reads from the same
    // buffer, which is larger than its 120 bytes.
    double record[19] = {c.value};  // 152 bytes
    EXPECT_EQ(getTimeStamp(record, "BrowseVam"), c.stamp) << c.value;
    EXPECT_EQ(getTimeStamp(record, "BrowseBolm"), c.stamp) << c.value;
  }
}

// The exact stderr text a failed lookup prints, headed by the function that reports it.
std::string notRecognized(const std::string &head, const std::string &name) {
  return head + ": ERROR\n  Struct name ->" + name + "<- not recognized.  Exiting.\n\n";
}

// Each lookup runs in a child so that its exit leaves the test running. A name must match a kind
// exactly: "L1BolmSubsetX" fails although it begins with a kind's name.
TEST(Catalogue, NamesItDoesNotHoldEndTheProcess) {
  uint32_t record[8] = {};
  char suffix[16];
  const struct {
    const char *name;
    std::function<void()> lookup;
    std::string err;
  } cases[] = {
      {"size, Bolm name", [] { getStructSizeFromName("L1BolmBogus"); }, notRecognized("getStructSizeFromName", "L1BolmBogus")},
      {"size, Bolm name close to a kind", [] { getStructSizeFromName("L1BolmSubsetX"); },
       notRecognized("getStructSizeFromName", "L1BolmSubsetX")},
      {"size, other name", [] { getStructSizeFromName("L1Hskp"); }, notRecognized("getStructSizeFromName", "L1Hskp")},
      {"period", [] { getDataTypePeriodFromStructName("L1VamHskpX"); },
       notRecognized("getStructSizeFromName", "L1VamHskpX")},
      {"suffix", [&] { getDataFileSuffixFromStructName(suffix, "L1VamNothing"); },
       notRecognized("getStructSizeFromName", "L1VamNothing")},
      {"instrument", [] { getInstrumentIDFromStructName("L1Hskp"); }, notRecognized("getStructSizeFromName", "L1Hskp")},
      {"time stamp", [&] { getTimeStamp(record, "L1BolmCommandTableB"); },
       notRecognized("getStructSizeFromName", "L1BolmCommandTableB")},
      {"working start", [] { getWorkingStartTime(1000, "L1VamBogus"); },
       notRecognized("getWorkingStartTime", "L1VamBogus")},
      {"retrieval", [] { getStructs(1000, 2000, "L1BolmHskpp"); }, notRecognized("getWorkingStartTime", "L1BolmHskpp")},
  };
  // Most lookups report under getStructSizeFromName. The working start and retrieval report under
  // getWorkingStartTime.
  for (const auto &c : cases) {
    const l1test::RunResult r = l1test::runInChild(c.lookup);
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.err, c.err) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
  }
}

}  // namespace
