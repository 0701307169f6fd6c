// The first instrument's compressed events: the length check, the block
// unpackers through the cycle walk, and the walk itself.
#include <gtest/gtest.h>

#include <vector>

#include "events/vamEvents.h"
#include "tests/events/eventCycles.hpp"

namespace {

using eventtest::Bytes;
using eventtest::withTrailer;

// Sizes the array at the cycle's eventCount plus one, because unpackEventCycle_v writes a
// terminator after the events it unpacks; the number it unpacked comes back through count.
std::vector<L1_1VamEvent> unpack(const L1VamEventCycle &cycle, int32_t &count) {
  std::vector<L1_1VamEvent> events(cycle.eventCount + 1u);
  count = unpackEventCycle_v(&cycle, events.data());
  return events;
}

// Blocks an event lacks are filled with -1 in their int16_t slots; n counts slots from the pointer
// on, so the whole matrix is checked as 256 slots in a row from matrix[0][0].
void expectAllMinusOne(const int16_t *slots, int n, const char *what) {
  for (int i = 0; i < n; ++i) EXPECT_EQ(slots[i], -1) << what << " " << i;
}

// Byte 0's low seven bits are the length L and its 0x80 bit a flag; byte 2's low bits give n stack
// values of 12 bits and byte 3's low five bits m strips of 20 bits, each block rounded up to whole
// bytes. For n = 3 and m = 3 that is 5 + ceil(36 / 8) + ceil(60 / 8) = 18. Byte 1's 0x80 adds a
// 10-byte block and byte 2's 0x20 a 4-byte one. 0 accepts and 1 refuses; n = 9 and L = 0 are
// refused even with a matching length.
TEST(CheckCompressedEvent_v, LengthMustAgreeWithCountsAndFlags) {
  struct Case {
    const char *name;
    Bytes header;  // bytes 0 to 3
    int32_t result;
  };
  const Case cases[] = {
      {"header only, L = 5", {0x05, 0x00, 0x00, 0x00}, 0},
      {"header only with the Maybe Flag", {0x85, 0x7F, 0x00, 0x00}, 0},
      {"n = 3 and m = 3: 5 + 5 + 8", {18, 0x00, 0x03, 0x03}, 0},
      {"n = 3 and m = 3 one byte short", {17, 0x00, 0x03, 0x03}, 1},
      {"n = 8: 5 + 12", {17, 0x00, 0x08, 0x00}, 0},
      {"n = 9 with a matching length", {19, 0x00, 0x09, 0x00}, 1},
      {"peak time and stimulation: 5 + 4 + 10", {19, 0x80, 0x20, 0x00}, 0},
      {"m = 31: 5 + 78", {83, 0x00, 0x00, 0x1F}, 0},
      {"length 0", {0x80, 0x00, 0x00, 0x00}, 1},
  };
  for (const Case &c : cases) {
    // The two filler bytes check that the second argument is taken as the event's offset into the
    // buffer.
    Bytes bytes = {0xEE, 0xEE};  // the event starts at offset 2
    bytes.insert(bytes.end(), c.header.begin(), c.header.end());
    EXPECT_EQ(checkCompressedEvent_v(bytes.data(), 2), c.result) << c.name;
  }
}

TEST(UnpackEventCycle_v, HeaderOnlyEventHoldsAllOnesForItsMissingBlocks) {
  int32_t n = 0;
  // 0x85 gives the flag and L = 5, and 0x05 gives the BufferId. The top three bits of 0x40 give
  // OtherMatrixGroups = 2, with m = 0 in its low five. 0xD1 = 110 10001 gives timeTag 6 and phase
  // 17.
  const auto events = unpack(*eventtest::cycle<L1VamEventCycle>(withTrailer({0x85, 0x05, 0x00, 0x40, 0xD1}), 1), n);
  ASSERT_EQ(n, 1);
  const L1_1VamEvent &e = events[0];
  EXPECT_EQ(e.length, 5);
  EXPECT_EQ(e.maybeFlag, 1);
  EXPECT_EQ(e.BufferId, 5);
  EXPECT_EQ(e.OtherMatrixGroups, 2);
  EXPECT_EQ(e.NumMatrixStrips, 0);
  EXPECT_EQ(e.timeTag, 6);
  EXPECT_EQ(e.phase, 17);
  EXPECT_EQ(e.statusA, 1);
  EXPECT_EQ(e.statusB, 0);
  EXPECT_EQ(e.rangeA, 0);
  expectAllMinusOne(&e.matrix[0][0], 256, "matrix");
  expectAllMinusOne(e.stackA, 8, "stackA");
  expectAllMinusOne(e.stackB, 8, "stackB");
  EXPECT_EQ(e.peakTimeM1, 0xFF);
  EXPECT_EQ(e.peakTimeM2, 0xFF);
  EXPECT_EQ(e.peakTimeT1, 0xFF);
  EXPECT_EQ(e.M1GndSideOffset, -1);
  EXPECT_EQ(e.M1HvSideOffset, -1);
  EXPECT_EQ(e.M2GndSideOffset, -1);
  EXPECT_EQ(e.M2HvSideOffset, -1);
  EXPECT_EQ(e.stimMask, 0xFFFF);
  EXPECT_EQ(e.calSequence, 0xFFFF);
  for (uint8_t v : {e.gain_f1, e.gain_f2, e.vref, e.vref1, e.vref2, e.MatrixGndSide, e.AMatrixHvSide, e.BMatrixHvSide})
    EXPECT_EQ(v, 0xFF);
}

TEST(UnpackEventCycle_v, ThreeStackValuesTakeFiveBytesAndThreeStripsEight) {
  // Stack: 0xABC, 0x123 in three bytes, 0x456 in two.  Strips: m1+ strip 5
  // = 0x7FF and m2+ strip 63 = 0 in five bytes, m1- strip 0 = 0xFFF in three.
  const Bytes event = {18,   0x05, 0x03, 0x43, 0xD1,                    // header, n = 3, m = 3
                       0xAB, 0xC1, 0x23, 0x45, 0x60,                    // stack
                       0x45, 0x7F, 0xFF, 0xF0, 0x00, 0x00, 0xFF, 0xF0};  // strips
  int32_t n = 0;
  // Each strip is 2 bits of matrix, 6 of strip and 12 of value: 0x45 0x7F 0xFF starts 01 000101
  // 011111111111, that is matrix 1, strip 5, value 0x7FF. Three strips fill 60 bits, so the last
  // byte's low four bits are padding.
  const auto events = unpack(*eventtest::cycle<L1VamEventCycle>(withTrailer(event, 0x1234, 0x56), 1, 1000), n);
  ASSERT_EQ(n, 1);
  const L1_1VamEvent &e = events[0];
  EXPECT_EQ(e.rangeA, 3);
  EXPECT_EQ(e.stackA[0], 0xABC);
  EXPECT_EQ(e.stackA[1], 0x123);
  EXPECT_EQ(e.stackA[2], 0x456);
  expectAllMinusOne(e.stackA + 3, 5, "stackA");
  expectAllMinusOne(e.stackB, 8, "stackB");
  EXPECT_EQ(e.matrix[1][5], 0x7FF);
  EXPECT_EQ(e.matrix[3][63], 0);
  EXPECT_EQ(e.matrix[0][0], 0xFFF);
  EXPECT_EQ(e.matrix[0][1], -1);
  EXPECT_EQ(e.matrix[2][40], -1);
  // The trailer is read right behind the last block.
  EXPECT_EQ(e.eventNumber, 1000u + 0x1234u);
  EXPECT_EQ(e.EventOffset, 0x56);
  EXPECT_EQ(e.timeStamp, 68637601u);
  EXPECT_EQ(e.microseconds, 250000u);
}

TEST(UnpackEventCycle_v, StackSelectBitGivesThePulseHeightsToStackB) {
  struct Case {
    uint8_t byte2;
    uint8_t statusA;
  };
  // Both byte-2 values carry 0x80, which sends the two pulse heights to stackB; 0x40 only moves
  // statusA from 0 to 2. L = 8 is 5 header bytes plus 3 bytes for two 12-bit values.
  for (const Case c : {Case{0xC2, 2}, Case{0x82, 0}}) {
    int32_t n = 0;
    const auto events =
        unpack(*eventtest::cycle<L1VamEventCycle>(withTrailer({8, 0x00, c.byte2, 0x00, 0x00, 0x12, 0x34, 0x56}), 1), n);
    ASSERT_EQ(n, 1);
    const L1_1VamEvent &e = events[0];
    EXPECT_EQ(e.stackB[0], 0x123);
    EXPECT_EQ(e.stackB[1], 0x456);
    expectAllMinusOne(e.stackB + 2, 6, "stackB");
    expectAllMinusOne(e.stackA, 8, "stackA");
    EXPECT_EQ(e.rangeB, 2);
    EXPECT_EQ(e.statusB, 1);
    EXPECT_EQ(e.rangeA, 0);
    EXPECT_EQ(e.statusA, c.statusA);
  }
}

TEST(UnpackEventCycle_v, PeakTimeAndStimulationBlocks) {
  // P = T1 1, M2 2, M1 3, offsets 4, 5, 6, 7.
  const Bytes event = {19,   0x80, 0x30, 0x00, 0x00,                         // stimulated, peak time, hazard
                       0x12, 0x32, 0x14, 0xC7,                               // peak-time block
                       0x1F, 0x2E, 11, 22, 33, 44, 55, 0x39, 0x30, 0x39};   // stimulation block
  int32_t n = 0;
  // L = 19 is 5 + 4 + 10. The stimulation block reads stimMask from 0x1F 0x2E, then the five
  // one-byte settings 11 to 55, then 0x39, which yields both gains and vref, and last calSequence
  // 0x3039 = 12345.
  const auto events = unpack(*eventtest::cycle<L1VamEventCycle>(withTrailer(event), 1), n);
  ASSERT_EQ(n, 1);
  const L1_1VamEvent &e = events[0];
  EXPECT_EQ(e.stimulatedFlag, 1);
  EXPECT_EQ(e.peakTimeFlag, 1);
  EXPECT_EQ(e.hazardFlag, 1);
  EXPECT_EQ(e.peakTimeT1, 1);
  EXPECT_EQ(e.peakTimeM2, 2);
  EXPECT_EQ(e.peakTimeM1, 3);
  EXPECT_EQ(e.M1GndSideOffset, 4);
  EXPECT_EQ(e.M1HvSideOffset, 5);
  EXPECT_EQ(e.M2GndSideOffset, 6);
  EXPECT_EQ(e.M2HvSideOffset, 7);
  EXPECT_EQ(e.stimMask, 0x1F2E);
  EXPECT_EQ(e.vref1, 11);
  EXPECT_EQ(e.vref2, 22);
  EXPECT_EQ(e.MatrixGndSide, 33);
  EXPECT_EQ(e.AMatrixHvSide, 44);
  EXPECT_EQ(e.BMatrixHvSide, 55);
  EXPECT_EQ(e.gain_f2, 1);
  EXPECT_EQ(e.gain_f1, 1);
  EXPECT_EQ(e.vref, 9);
  EXPECT_EQ(e.calSequence, 12345);
}

TEST(UnpackEventCycle_v, NotValidEventIsPassedOverByItsLength) {
  const Bytes first = withTrailer({0x05, 0x01, 0x00, 0x00, 0x00}, 1);
  const Bytes rejected = withTrailer({0x06, 0x00, 0x00, 0x00, 0x00, 0x00}, 2);  // header only, but L = 6
  const Bytes third = withTrailer({0x05, 0x03, 0x00, 0x00, 0x00}, 3);
  int32_t n = 0;
  // The middle event's L = 6 disagrees with a header-only layout, so the walk passes over it by L
  // plus its three trailer bytes. n counts only accepted events, and the terminator lands right
  // after them at index 2.
  const auto events = unpack(*eventtest::cycle<L1VamEventCycle>(eventtest::concat({first, rejected, third}), 3), n);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(events[0].BufferId, 1);
  EXPECT_EQ(events[0].eventNumber, 1u);
  EXPECT_EQ(events[1].BufferId, 3);
  EXPECT_EQ(events[1].eventNumber, 3u);
  EXPECT_EQ(events[2].eventNumber, 0u);
  EXPECT_EQ(events[2].timeStamp, 0u);
  EXPECT_EQ(events[2].microseconds, 0u);
}

TEST(UnpackEventCycle_v, EventNumberWrapsAround) {
  int32_t n = 0;
  const auto events =
      unpack(*eventtest::cycle<L1VamEventCycle>(withTrailer({0x05, 0, 0, 0, 0}, 2), 1, 0xFFFFFFFFu), n);
  ASSERT_EQ(n, 1);
  // The base 0xFFFFFFFF plus the trailer's 2 wraps in 32-bit unsigned arithmetic to 1.
  EXPECT_EQ(events[0].eventNumber, 1u);
}

TEST(UnpackEventCycle_v, EmptyCycleWritesOnlyTheTerminator) {
  const auto cycle = eventtest::cycle<L1VamEventCycle>(withTrailer({0x05, 0, 0, 0, 0}), 0);
  // Seeding the one slot with nonzero values shows that the terminator clears eventNumber,
  // timeStamp and microseconds and leaves BufferId as it was.
  L1_1VamEvent events[1] = {};
  events[0].eventNumber = events[0].timeStamp = events[0].microseconds = 7;
  events[0].BufferId = 99;
  EXPECT_EQ(unpackEventCycle_v(cycle.get(), events), 0);
  EXPECT_EQ(events[0].eventNumber, 0u);
  EXPECT_EQ(events[0].timeStamp, 0u);
  EXPECT_EQ(events[0].microseconds, 0u);
  EXPECT_EQ(events[0].BufferId, 99);
}

TEST(UnpackEventCycle_v, WalkStopsAtTheEndOfPackedEvents) {
  // Empty events (L = 0, 3 bytes each) and two of L = 1 (4 bytes) lead to
  // byte 74996, where a valid header-only event would need 8 bytes but only
  // 6 remain.  The walk stops there and unpacks nothing; the count it was
  // given reaches further still.
  Bytes packed(74988, 0);
  for (uint8_t b : {1, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 0, 0}) packed.push_back(b);
  ASSERT_EQ(packed.size(), 75002u);
  int32_t n = -1;
  // The count passed is 100 more than the events present, so only the end of the packed bytes can
  // stop the walk.
  unpack(*eventtest::cycle<L1VamEventCycle>(packed, 24996 + 2 + 1 + 100), n);
  // Empty and L = 1 events are all refused, so nothing is counted.
  EXPECT_EQ(n, 0);

  // The same event two bytes earlier fits exactly and is unpacked.
  Bytes fits(74986, 0);
  for (uint8_t b : {1, 0, 0, 0, 1, 0, 0, 0, 5, 9, 0, 0, 0, 0, 0, 0}) fits.push_back(b);
  ASSERT_EQ(fits.size(), 75002u);
  // 74986 bytes are not a whole number of empty events: start with one of L = 1.
  fits[0] = 1;
  // The first 4 bytes now form an L = 1 event and the 74982 zeros after it 24994 empty events. The
  // two L = 1 events and the 8-byte event with BufferId 9 then end at byte 75002 exactly.
  const auto events = unpack(*eventtest::cycle<L1VamEventCycle>(fits, 1 + 24994 + 2 + 1 + 100), n);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(events[0].BufferId, 9);
}

}  // namespace
