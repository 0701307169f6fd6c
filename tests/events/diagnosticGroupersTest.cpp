// The Level 1.1 diagnostic-event groupers on stores of day files: runs of
// second-instrument parts with equal startTime, the parts' data values, the
// events that are not unpacked, and scratch state that never carries over
// from one event to the next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "events/diagnosticEvents.h"
#include "tests/events/diagnosticRecords.hpp"
#include "tests/support/dayStore.hpp"

namespace {

using namespace eventtest;

constexpr uint32_t kT = kTenOClock;
constexpr uint32_t kU = kTenOClock + 60;

template <typename Record>
bool allZero(const Record &r) {
  static const Record zero{};
  return std::memcmp(&r, &zero, sizeof r) == 0;
}

// The Level 1.1 records of 09:00 to 11:00 on 5 March, from a day file of
// these records, up to the terminator (which is checked to be all zero).
template <typename Record>
std::vector<Record> group(char instrument, const std::vector<l1test::RecordBytes> &records,
                          Record *(*grouper)(SecondsSince1996, SecondsSince1996, int)) {
  l1test::TempStore store;
  store.makeDayDirectory(instrument, 1998, 3, 4);
  store.writeDayFile(instrument, 1998, 3, 5, "de", records);
  store.exportEnvironment();
  Record *array = grouper(kTenOClock - 3600, kTenOClock + 3600, 0);
  std::vector<Record> out;
  std::size_t i = 0;
  for (; array[i].startTime != 0; ++i) out.push_back(array[i]);
  EXPECT_TRUE(allZero(array[i]));
  std::free(array);
  return out;
}

// One part: clock, cycle count and buffer of its event all `mark`, data
// values all `mark`.
l1test::RecordBytes part(uint32_t start, uint16_t mark, uint8_t skipEvent = 0) {
  l1test::RecordBytes r = bolmDiagnosticPart(start, mark, start + 1, mark, mark, smallBolmEvent(mark), skipEvent);
  r.put16(30, static_cast<uint16_t>(mark << 4));
  return r;
}

struct ExpectedRun {
  uint16_t header;                  // mark of the part giving the header
  uint16_t last;                    // mark of the part giving raw block and event
  std::vector<uint16_t> dataParts;  // marks of the parts giving the data values
};

void expectRuns(const std::vector<L1_1BolmDiagnosticEvent> &out, const std::vector<ExpectedRun> &runs) {
  ASSERT_EQ(out.size(), runs.size());
  for (std::size_t r = 0; r < runs.size(); ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(out[r].startClock, runs[r].header);
    EXPECT_EQ(out[r].startMicroseconds, runs[r].header);
    EXPECT_EQ(out[r].rawEvent.cycle_count, runs[r].last);
    EXPECT_EQ(out[r].unpackedEvent.buffer, runs[r].last);
    EXPECT_EQ(out[r].unpackedEvent.microseconds, runs[r].last);
    for (std::size_t p = 0; p < 3; ++p) {
      const uint16_t expected = p < runs[r].dataParts.size() ? runs[r].dataParts[p] : 0;
      EXPECT_EQ(out[r].dataValues[1000 * p], expected) << p;
      EXPECT_EQ(out[r].dataValues[1000 * p + 999], expected) << p;
    }
  }
}

TEST(GetGroupDiagnosticEvents_be, RunsOfEqualStartTime) {
  struct Case {
    const char *name;
    std::vector<l1test::RecordBytes> parts;
    std::vector<ExpectedRun> runs;
  };
  const Case cases[] = {
      {"T, T, U", {part(kT, 1), part(kT, 2), part(kU, 3)}, {{1, 2, {1, 2}}, {3, 3, {3}}}},
      {"five parts", {part(kT, 1), part(kT, 2), part(kT, 3), part(kT, 4), part(kT, 5)}, {{1, 5, {1, 2, 3}}}},
      {"T, U, T", {part(kT, 1), part(kU, 2), part(kT, 3)}, {{1, 1, {1}}, {2, 2, {2}}, {3, 3, {3}}}},
      {"no parts", {}, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    expectRuns(group<L1_1BolmDiagnosticEvent>('b', c.parts, getGroupDiagnosticEvents_be), c.runs);
  }
}

TEST(GetGroupDiagnosticEvents_be, EventOfTheRunsLastPartUnlessSkipped) {
  // skipEvent of the last part decides, also when the event is valid.
  const auto out = group<L1_1BolmDiagnosticEvent>(
      'b', {part(kT, 1, 1), part(kT, 2), part(kU, 3), part(kU, 4, 1)}, getGroupDiagnosticEvents_be);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].unpackedEvent.buffer, 2);
  EXPECT_EQ(out[0].unpackedEvent.length, 13);
  EXPECT_TRUE(allZero(out[1].unpackedEvent));
  EXPECT_EQ(out[1].rawEvent.cycle_count, 4);
}

TEST(GetGroupDiagnosticEvents_be, LengthZeroGivesTheRejectedEventsCheckedFields) {
  // The check rejects the empty event and leaves what it stored: length 0
  // and the range of telescope 1 read from a zero field, 2.
  l1test::RecordBytes empty = bolmDiagnosticPart(kT, 0, kT + 1, 1, 1, {0});
  const auto out = group<L1_1BolmDiagnosticEvent>('b', {empty}, getGroupDiagnosticEvents_be);
  ASSERT_EQ(out.size(), 1u);
  L1_1BolmEvent expected{};
  expected.range1 = 2;
  EXPECT_EQ(std::memcmp(&out[0].unpackedEvent, &expected, sizeof expected), 0);
}

TEST(GetGroupDiagnosticEvents_be, NothingCarriesOverFromOneEventToTheNext) {
  // An event with a second telescope, then one without: the second one's
  // tags2 is 0, not the first one's; event numbers are the trailer offset 0.
  // Then a length beyond the area: only the area is read, and the event is
  // rejected.
  std::vector<uint8_t> tooLong(162, 0x11);
  tooLong[0] = 255;
  const auto out = group<L1_1BolmDiagnosticEvent>(
      'b',
      {bolmDiagnosticPart(kT, 0, kT + 1, 1, 1, kBolmCompressed), bolmDiagnosticPart(kU, 0, kU + 1, 2, 2, smallBolmEvent(0)),
       bolmDiagnosticPart(kU + 60, 0, kU + 61, 3, 3, tooLong)},
      getGroupDiagnosticEvents_be);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].unpackedEvent.tags2, 0x0F0F);
  EXPECT_EQ(out[0].unpackedEvent.eventNumber, 0u);
  EXPECT_EQ(out[1].unpackedEvent.secondTel, 0);
  EXPECT_EQ(out[1].unpackedEvent.tags2, 0);
  EXPECT_EQ(out[1].unpackedEvent.eventNumber, 0u);
  EXPECT_EQ(out[1].unpackedEvent.timeStamp, kU);
  EXPECT_EQ(out[2].unpackedEvent.timeStamp, 0u);
  EXPECT_EQ(out[2].unpackedEvent.length, 255);
  EXPECT_EQ(out[2].unpackedEvent.nblobs, 0x11);
  EXPECT_EQ(out[2].unpackedEvent.tags2, 0);
}

TEST(GetGroupDiagnosticEvents_ve, EventPartIsZeroWithoutAValidCompressedEvent) {
  // A valid event, then length 0, the Maybe Flag with length 0, a rejected
  // event and a length beyond the area.
  std::vector<uint8_t> tooLong(112, 0x22);
  tooLong[0] = 0x7F;
  const auto out = group<L1_1VamDiagnosticEvent>(
      'v',
      {vamDiagnosticEvent(kT, kT + 1, kVamCompressed), vamDiagnosticEvent(kT + 10, kT + 11, {0x00, 0x05}),
       vamDiagnosticEvent(kT + 20, kT + 21, {0x80, 0x05}), vamDiagnosticEvent(kT + 30, kT + 31, {0x06, 0, 0, 0, 0}),
       vamDiagnosticEvent(kT + 40, kT + 41, tooLong)},
      getGroupDiagnosticEvents_ve);
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[0].unpackedEvent.BufferId, 100);
  EXPECT_EQ(out[0].unpackedEvent.eventNumber, 0u);
  EXPECT_EQ(out[0].unpackedEvent.timeStamp, kT);
  EXPECT_EQ(out[0].unpackedEvent.microseconds, 250000u);
  for (std::size_t i = 1; i < out.size(); ++i) {
    EXPECT_EQ(out[i].startTime, kT + 10 * i);
    EXPECT_TRUE(allZero(out[i].unpackedEvent)) << i;
  }
}

TEST(GetGroupDiagnosticEvents_ve, RawBlockDecodesEveryFlag) {
  const auto out = group<L1_1VamDiagnosticEvent>('v', {vamDiagnosticEvent(kT, kT + 1, {})}, getGroupDiagnosticEvents_ve);
  ASSERT_EQ(out.size(), 1u);
  const L1_1VamRawEvent &raw = out[0].rawEvent;
  EXPECT_EQ(out[0].startClock, 0u);
  EXPECT_EQ(out[0].stopClock, 5u);
  EXPECT_EQ(out[0].stopTime, kT + 1);
  EXPECT_EQ(out[0].stopMicroseconds, 999999u);
  EXPECT_EQ(raw.telescopeA.time_m2, 12);
  EXPECT_EQ(raw.telescopeA.maybe_z1, 1);
  EXPECT_EQ(raw.telescopeA.adc2, 1);
  EXPECT_EQ(raw.telescopeB.time_t1, 15);
  EXPECT_EQ(raw.telescopeB.adc3, 1);
  EXPECT_EQ(raw.telescopeB.maybe_hiz, 1);
  EXPECT_EQ(raw.cycleCount, 200);
  EXPECT_EQ(raw.eventClass, 2);
  EXPECT_EQ(raw.phase, 17);
  EXPECT_EQ(raw.tValues[5], 65535);
  EXPECT_EQ(raw.matrixValues[3][63], -5);
  EXPECT_TRUE(allZero(out[0].unpackedEvent));
}

}  // namespace
