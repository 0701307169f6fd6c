// The second instrument's compressed events: the pixel-count expansion, the
// length check, the block unpackers through the cycle walk, and the walk.
#include <gtest/gtest.h>

#include <vector>

#include "events/bolmEvents.h"
#include "tests/events/eventCycles.hpp"

namespace {

using eventtest::Bytes;
using eventtest::withTrailer;

// Slots pre-filled so that fields the unpacking leaves alone show.
std::vector<L1_1BolmEvent> unpack(const L1BolmEventCycle &cycle, int32_t &count) {
  // Allocates one slot more than the cycle's event count, so a test can see what the walk leaves
  // in the slot after the last accepted event. The vector value-initialises every slot before the
  // prefill.
  std::vector<L1_1BolmEvent> events(cycle.eventCount + 1u);
  for (L1_1BolmEvent &e : events) e.tags2 = 0x5555;
  // Returns the number of events accepted, which can be smaller than eventCount.
  count = unpackEventCycle_b(&cycle, events.data());
  return events;
}

L1_1BolmEvent unpackOne(const Bytes &event) {
  int32_t n = 0;
  // The trailer 0x0102, 0x7F follows the event. With the cycle's 10, the event number comes out as
  // 10 + 0x0102 and EventOffset as 0x7F.
  const auto events = unpack(*eventtest::cycle<L1BolmEventCycle>(withTrailer(event, 0x0102, 0x7F), 1, 10), n);
  EXPECT_EQ(n, 1);
  return events[0];
}

void expectAllMinusOne(const int16_t *slots, int n, const char *what) {
  for (int i = 0; i < n; ++i) EXPECT_EQ(slots[i], -1) << what << " " << i;
}

// The smallest valid event: no blobs, range field 0 (three center pulse
// heights), no guards, no second telescope, no stimulation.
const Bytes kSmallest = {13, 0x00, 0x00, 0x00, 33, 0xC5,  // header
                         0xBE, 0xEF,                      // tag word
                         0x12, 0x34, 0x56, 0x78, 0x90};   // 0x123, 0x456, 0x789

// Codes 0 to 31 map to themselves. Above that the count grows in wider steps (33 → 34, 47 → 62, 48
// → 65), reaching 516095 at 255. Since 256 + 31 gives 31, only the low eight bits of the code
// count.
TEST(UncompressNPixel_b, ExpandsTheCode) {
  const std::pair<int32_t, uint32_t> cases[] = {{0, 0},   {31, 31},  {32, 32},       {33, 34},
                                                {47, 62}, {48, 65},  {255, 516095},  {256 + 31, 31}};
  for (const auto &[code, pixels] : cases) EXPECT_EQ(uncompressNPixel_b(code), pixels) << code;
}

// Turns a five-bit blob code into an intensity: code 5 gives 24, code 10 gives 128 and code 31 the
// top value 196608, as the blob tests below rely on.
TEST(IntensityCode, RunsFromZeroToTheLargestIntensity) {
  EXPECT_EQ(Intensity_code[0], 0u);
  EXPECT_EQ(Intensity_code[5], 24u);
  EXPECT_EQ(Intensity_code[10], 128u);
  EXPECT_EQ(Intensity_code[31], 196608u);
}

// The expected length is 6 header bytes (7 with a second telescope), 3 per blob, 2 for the tag
// word, 5 or 15 center bytes for range field 0 or 7, 2 per guard, and 4 for a stimulation block. A
// result of 0 means the length matches. Seven guards on either telescope give 1 even when the
// length agrees, as do a zero length and a guard count whose flag is not set.
TEST(CheckCompressedEvent_b, LengthMustAgreeAndGuardsBeCounted) {
  struct Case {
    const char *name;
    Bytes bytes;  // bytes 0 to 6
    int32_t result;
  };
  const Case cases[] = {
      {"smallest: 6 + 2 + 5", {13, 0x00, 0x00, 0x00, 0, 0, 0}, 0},
      {"smallest, one byte long", {14, 0x00, 0x00, 0x00, 0, 0, 0}, 1},
      {"second telescope with range field 7: 7 + 2 + 5 + 2 + 15", {31, 0x00, 0x00, 0x80, 0, 0, 0x07}, 0},
      {"second telescope, length without it", {13, 0x00, 0x00, 0x80, 0, 0, 0x07}, 1},
      {"31 blobs: 6 + 93 + 2 + 5", {106, 0x00, 0x00, 0x1F, 0, 0, 0}, 0},
      {"stimulation block: 13 + 4", {17, 0x80, 0x00, 0x00, 0, 0, 0}, 0},
      {"6 guards counted: 13 + 12", {25, 0x00, 0x30, 0x40, 0, 0, 0}, 0},
      {"7 guards counted: 13 + 14", {27, 0x00, 0x38, 0x40, 0, 0, 0}, 1},
      {"7 guards on telescope 2: 7 + 2 + 5 + 14 + 2 + 5", {35, 0x00, 0x00, 0xC0, 0, 0, 0x38}, 1},
      {"guard count without the guards flag", {13, 0x00, 0x10, 0x00, 0, 0, 0}, 1},
      {"second telescope's guard count without the flag: 7 + 2 + 5 + 2 + 5", {21, 0x00, 0x00, 0x80, 0, 0, 0x08}, 1},
      {"length 0", {0, 0, 0, 0, 0, 0, 0}, 1},
  };
  for (const Case &c : cases) {
    L1_1BolmEvent e{};
    EXPECT_EQ(checkCompressedEvent_b(c.bytes.data(), 0, &e), c.result) << c.name;
  }
}

// Header bits traced: byte 1 bit 7 is stim. Byte 2 bits 5–3 give noGuards1 = 7, and bits 2–0 give
// range1 = 3 + 2 = 5. Byte 3 holds secondTel (bit 7), guards (bit 6) and nblobs (bits 4–0, here
// 5). Byte 6 gives noGuards2 = 5 and range2 = 6 + 2 = 8. The length 99 does not match, yet every
// count is stored.
TEST(CheckCompressedEvent_b, StoresTheHeaderCountsEitherWay) {
  const Bytes bytes = {99, 0x80, 0x3B, 0xE5, 0, 0, 0x2E};
  L1_1BolmEvent e{};
  EXPECT_EQ(checkCompressedEvent_b(bytes.data(), 0, &e), 1);
  EXPECT_EQ(e.length, 99);
  EXPECT_EQ(e.stim, 1);
  EXPECT_EQ(e.noGuards1, 7);
  EXPECT_EQ(e.range1, 5);
  EXPECT_EQ(e.secondTel, 1);
  EXPECT_EQ(e.guards, 1);
  EXPECT_EQ(e.nblobs, 5);
  EXPECT_EQ(e.noGuards2, 5);
  EXPECT_EQ(e.range2, 8);
}

// Header byte 4 is the pixel code (33 → 34). Byte 5 = 0xC5 gives activity 3 from bits 7–6 and age
// 5 from the low bits. Range field 0 is stored as range1 = 2. The five center bytes hold three
// 12-bit values with the last nibble unused, and every unused center or guard slot reads -1.
TEST(UnpackEventCycle_b, SmallestEvent) {
  const L1_1BolmEvent e = unpackOne(kSmallest);
  EXPECT_EQ(e.length, 13);
  EXPECT_EQ(e.camera, 1);
  EXPECT_EQ(e.npix, 34);
  EXPECT_EQ(e.activity, 3);
  EXPECT_EQ(e.age, 5);
  EXPECT_EQ(e.range1, 2);
  EXPECT_EQ(e.tags1, 0xBEEF);
  EXPECT_EQ(e.center1[0], 0x123);
  EXPECT_EQ(e.center1[1], 0x456);
  EXPECT_EQ(e.center1[2], 0x789);
  expectAllMinusOne(e.center1 + 3, 7, "center1");
  expectAllMinusOne(e.guard1, 6, "guard1");
  // Without a second telescope: its slots all -1, range and guards 0, tags2 untouched.
  EXPECT_EQ(e.secondTel, 0);
  EXPECT_EQ(e.range2, 0);
  EXPECT_EQ(e.noGuards2, 0);
  expectAllMinusOne(e.center2, 10, "center2");
  expectAllMinusOne(e.guard2, 6, "guard2");
  EXPECT_EQ(e.tags2, 0x5555);
  // No blobs.
  for (const L1_1BolmBlob &blob : e.hodoscope) {
    EXPECT_EQ(blob.x, -1);
    EXPECT_EQ(blob.y, -1);
    EXPECT_EQ(blob.intensity, 0u);
  }
  // With no stimulation block, every stimulated field reads 0xFF.
  for (uint8_t v : {e.centerHighGain, e.centerPulsers, e.centerDacLevel, e.guardHighGain, e.guardPulsers,
                    e.guardDacLevel, e.ploxLedPulse})
    EXPECT_EQ(v, 0xFF);
  EXPECT_EQ(e.eventNumber, 10u + 0x0102u);
  EXPECT_EQ(e.EventOffset, 0x7F);
  EXPECT_EQ(e.timeStamp, 68637601u);
  EXPECT_EQ(e.microseconds, 250000u);
}

// Byte 1 = 0xEA gives stim (bit 7), prime (bit 6) and buffer 42 (low six bits). Byte 2 = 0xC0 sets
// guardOr and hazard, byte 3 = 0x20 sets centErr, and byte 5 = 0x87 gives activity 2 and age 7. In
// the block, 0x5A splits into guard pulsers 5 and center pulsers 0xA, and 0xC8 and 0x64 are the
// DAC levels 200 and 100. In 0xA1, bit 7 is guard high gain, bit 6 is center high gain, and the
// low six bits give LED pulse 33.
TEST(UnpackEventCycle_b, HeaderFlagsAndStimulationBlock) {
  const Bytes event = {17,   0xEA, 0xC0, 0x20, 255, 0x87,  // stim, prime, buffer 42; guard or, hazard; cent err
                       0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                       0x5A, 0xC8, 0x64, 0xA1};             // stimulation block
  const L1_1BolmEvent e = unpackOne(event);
  EXPECT_EQ(e.stim, 1);
  EXPECT_EQ(e.prime, 1);
  EXPECT_EQ(e.buffer, 42);
  EXPECT_EQ(e.guardOr, 1);
  EXPECT_EQ(e.hazard, 1);
  EXPECT_EQ(e.centErr, 1);
  EXPECT_EQ(e.npix, 516095);
  EXPECT_EQ(e.activity, 2);
  EXPECT_EQ(e.age, 7);
  EXPECT_EQ(e.guardPulsers, 5);
  EXPECT_EQ(e.centerPulsers, 10);
  EXPECT_EQ(e.guardDacLevel, 200);
  EXPECT_EQ(e.centerDacLevel, 100);
  EXPECT_EQ(e.guardHighGain, 1);
  EXPECT_EQ(e.centerHighGain, 0);
  EXPECT_EQ(e.ploxLedPulse, 33);
  EXPECT_EQ(e.EventOffset, 0x7F);  // the trailer right behind the block
}

// Byte 6 = 0x07 is range field 7, stored as range2 = 9 with ten center values in 15 bytes. The
// length is 31 = 7 header + 2 tag + 5 center + 2 tag + 15 center.
TEST(UnpackEventCycle_b, SecondTelescopeWithRangeFieldSeven) {
  Bytes event = {31, 0x00, 0x00, 0x80, 0, 0, 0x07, 0x00, 0x01, 0, 0, 0, 0, 0, 0xCA, 0xFE};
  for (int j = 0; j < 5; ++j) event.insert(event.end(), {0x00, static_cast<uint8_t>(0x10 | j), 0x00});  // values 1 and 256 j
  ASSERT_EQ(event.size(), 31u);
  const L1_1BolmEvent e = unpackOne(event);
  EXPECT_EQ(e.range2, 9);
  EXPECT_EQ(e.tags2, 0xCAFE);
  for (int j = 0; j < 5; ++j) {
    EXPECT_EQ(e.center2[2 * j], 1) << j;
    EXPECT_EQ(e.center2[2 * j + 1], j * 256) << j;
  }
  expectAllMinusOne(e.guard2, 6, "guard2");
  EXPECT_EQ(e.EventOffset, 0x7F);
}

// The length is 106 = 6 + 31 × 3 + 2 + 5. Each blob is 24 bits: x in the top ten (stored plus 48
// on camera 1), y in the next nine, and the intensity code in the low five. So 0x19190A gives x =
// 100 + 48 = 148, y = 200 and code 10 → 128, while all ones give 1023 + 48 = 1071, 511 and code
// 31.
TEST(UnpackEventCycle_b, HodoscopeBlobs) {
  Bytes event = {106, 0x00, 0x00, 0x1F, 0, 0};
  event.insert(event.end(), {0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x19, 0x19, 0x0A});
  for (int k = 3; k < 31; ++k)  // x 0, y k, intensity code 5
    event.insert(event.end(), {0x00, static_cast<uint8_t>(k >> 3), static_cast<uint8_t>((k & 7) << 5 | 5)});
  event.insert(event.end(), {0, 0, 0, 0, 0, 0, 0});  // tag word, center pulse heights
  const L1_1BolmEvent e = unpackOne(event);
  ASSERT_EQ(e.nblobs, 31);
  EXPECT_EQ(e.hodoscope[0].x, 48);
  EXPECT_EQ(e.hodoscope[0].y, 0);
  EXPECT_EQ(e.hodoscope[0].intensity, 0u);
  EXPECT_EQ(e.hodoscope[1].x, 1071);
  EXPECT_EQ(e.hodoscope[1].y, 511);
  EXPECT_EQ(e.hodoscope[1].intensity, 196608u);
  EXPECT_EQ(e.hodoscope[2].x, 148);
  EXPECT_EQ(e.hodoscope[2].y, 200);
  EXPECT_EQ(e.hodoscope[2].intensity, 128u);
  for (int k = 3; k < 31; ++k) {
    EXPECT_EQ(e.hodoscope[k].x, 48) << k;
    EXPECT_EQ(e.hodoscope[k].y, k) << k;
    EXPECT_EQ(e.hodoscope[k].intensity, 24u) << k;
  }
}

TEST(UnpackHodoscopeData_b, CameraZeroTakesTheOtherXOffset) {
  // The cycle walk sets camera 1 for every event; camera 0 shifts x by 44.
  const Bytes blobs = {0x19, 0x19, 0x0A};
  L1_1BolmEvent e{};
  e.nblobs = 1;
  uint32_t position = 0;
  // The position advances three bytes per blob. Slot 1 reads -1 although e started zeroed, so the
  // unpacker also sets the slots past nblobs; here x is 100 + 44 = 144.
  unpackHodoscopeData_b(blobs.data(), &position, &e);
  EXPECT_EQ(position, 3u);
  EXPECT_EQ(e.hodoscope[0].x, 144);
  EXPECT_EQ(e.hodoscope[0].y, 200);
  EXPECT_EQ(e.hodoscope[1].x, -1);
}

// Each guard entry is two bytes: a 12-bit value followed by a four-bit guard number. Guard n goes
// to slot n − 2, so 0xAB 0xC7 puts 0xABC in guard1[5] and 0x12 0x32 puts 0x123 in guard1[0]. The
// length is 33 = 7 + 2 + 5 + 4 × 2 + 2 + 5 + 2 × 2.
TEST(UnpackEventCycle_b, GuardEntriesGoToTheSlotsOfTheirGuardNumbers) {
  // Telescope 1: guards 7 and 2, then entries numbered 0 and 1, which have
  // no slot.  Telescope 2: guard 5 twice, the later entry kept.
  const Bytes event = {33,   0x00, 0x20, 0xC0, 0, 0, 0x10,
                       0x00, 0x00, 0, 0, 0, 0, 0,                     // tag, center 1
                       0xAB, 0xC7, 0x12, 0x32, 0x77, 0x70, 0x55, 0x51,  // guards of telescope 1
                       0x00, 0x00, 0, 0, 0, 0, 0,                     // tag, center 2
                       0x11, 0x15, 0x22, 0x25};                       // guards of telescope 2
  const L1_1BolmEvent e = unpackOne(event);
  // The count comes from the header (byte 2 = 0x20), so it stays 4 even though only two entries
  // found a slot.
  EXPECT_EQ(e.noGuards1, 4);
  EXPECT_EQ(e.guard1[0], 0x123);
  EXPECT_EQ(e.guard1[5], 0xABC);
  expectAllMinusOne(e.guard1 + 1, 4, "guard1");
  EXPECT_EQ(e.guard2[3], 0x222);
  expectAllMinusOne(e.guard2, 3, "guard2");
  expectAllMinusOne(e.guard2 + 4, 2, "guard2");
  EXPECT_EQ(e.EventOffset, 0x7F);
}

// Rejected events are skipped and not counted, so the second valid event takes slot 1 and
// overwrites the checked fields the rejected one left there (noGuards1 back to 0). The trailing
// rejected event leaves its header counts in slot 2, while eventNumber and both times keep their
// zero start.
TEST(UnpackEventCycle_b, NotValidEventLeavesItsCheckedFieldsInTheNextSlot) {
  const Bytes valid = withTrailer(kSmallest, 1);
  const Bytes rejected = withTrailer({13, 0x00, 0x10, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2);  // guards without the flag
  const Bytes last = withTrailer(kSmallest, 3);
  int32_t n = 0;
  auto events = unpack(*eventtest::cycle<L1BolmEventCycle>(eventtest::concat({valid, rejected, last, rejected}), 4), n);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(events[0].eventNumber, 1u);
  EXPECT_EQ(events[1].eventNumber, 3u);
  EXPECT_EQ(events[1].noGuards1, 0);
  EXPECT_EQ(events[2].eventNumber, 0u);
  EXPECT_EQ(events[2].timeStamp, 0u);
  EXPECT_EQ(events[2].microseconds, 0u);
  EXPECT_EQ(events[2].noGuards1, 2);
  EXPECT_EQ(events[2].length, 13);
}

// Every all-zero filler event (3 bytes) and the four-byte event of length 1 fail the check, so
// none are counted. 16986 + 16 = 17002, the size the packed bytes are padded to.
TEST(UnpackEventCycle_b, WalkStopsAtTheEndOfPackedEvents) {
  // Empty events (3 bytes each) lead to byte 16986, where the smallest
  // event would need 16 bytes but 16 remain only from byte 16986 on: it
  // fits.  One byte later it does not.
  for (const uint32_t start : {16986u, 16987u}) {
    Bytes packed(start, 0);
    if (start % 3 != 0) packed[start - 4] = 1;  // one event of L = 1 (4 bytes) to reach start
    packed.insert(packed.end(), kSmallest.begin(), kSmallest.end());
    packed.resize(17002, 0);
    // Counts the filler events before start: 5662 in both runs, either 16986 / 3 or 5661 plus the
    // length-1 event. The cycle claims ten more events than are packed, so the walk has to stop on
    // its byte position rather than on the count.
    const uint16_t before = static_cast<uint16_t>(start / 3);
    int32_t n = -1;
    unpack(*eventtest::cycle<L1BolmEventCycle>(packed, before + 10), n);
    EXPECT_EQ(n, start == 16986u ? 1 : 0) << start;
  }
}

}  // namespace
