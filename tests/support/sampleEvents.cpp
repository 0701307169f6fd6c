// Sample diagnostic events: a first-instrument event every 10 minutes and a
// second-instrument event of one to three parts every 20 minutes, each with
// a valid compressed event built from the day's pattern (now and then none).
// Sample event cycles: the first slots of 5 March 1998 of both instruments,
// each packed with a few valid compressed events of the same kind.
#include <vector>

#include "tests/support/sampleStore.hpp"

namespace l1sample {
namespace {

using Bytes = std::vector<uint8_t>;

// Event cycles of 5 March 1998 from midnight, one per 256-second slot; the
// events are numbered from 1 on through the slots.
constexpr uint32_t eventCycleSlots = 4;
// Slot s numbers its events from 1 + 8 s, so four slots give events 1 to 32.
constexpr uint32_t vamEventsPerCycle = 8;
// With 5 a slot, four slots number the events 1 to 20.
constexpr uint32_t bolmEventsPerCycle = 5;

// Values of 12 bits, two to three bytes, an odd last one in two.
void pack12(Bytes &out, const std::vector<uint32_t> &values) {
  // Two 12-bit values fill three bytes: 0xABC and 0xDEF give 0xAB, 0xCD, 0xEF. A lone last 0xABC
  // gives 0xAB, 0xC0.
  std::size_t j = 0;
  for (; j + 1 < values.size(); j += 2) {
    out.push_back(static_cast<uint8_t>(values[j] >> 4));
    out.push_back(static_cast<uint8_t>((values[j] & 0xF) << 4 | values[j + 1] >> 8));
    out.push_back(static_cast<uint8_t>(values[j + 1]));
  }
  if (j < values.size()) {
    out.push_back(static_cast<uint8_t>(values[j] >> 4));
    out.push_back(static_cast<uint8_t>((values[j] & 0xF) << 4));
  }
}

// Words of 20 bits, two to five bytes, an odd last one in three.
void pack20(Bytes &out, const std::vector<uint32_t> &words) {
  // Two 20-bit words fill five bytes: 0x12345 and 0x6789A give 0x12, 0x34, 0x56, 0x78, 0x9A. A
  // lone last 0x12345 gives 0x12, 0x34, 0x50.
  std::size_t j = 0;
  for (; j + 1 < words.size(); j += 2) {
    out.push_back(static_cast<uint8_t>(words[j] >> 12));
    out.push_back(static_cast<uint8_t>(words[j] >> 4));
    out.push_back(static_cast<uint8_t>((words[j] & 0xF) << 4 | words[j + 1] >> 16));
    out.push_back(static_cast<uint8_t>(words[j + 1] >> 8));
    out.push_back(static_cast<uint8_t>(words[j + 1]));
  }
  if (j < words.size()) {
    out.push_back(static_cast<uint8_t>(words[j] >> 12));
    out.push_back(static_cast<uint8_t>(words[j] >> 4));
    out.push_back(static_cast<uint8_t>((words[j] & 0xF) << 4));
  }
}

Bytes vamCompressedEvent(uint32_t seed, uint32_t k) {
  // All parts come from k: k % 9 stack values, k % 7 strip words, four peak bytes when k is odd
  // and ten stimulus bytes when k % 3 == 0. For k = 3 that is 5 header + 4 + 5 (three 12-bit
  // values) + 8 (three 20-bit words) + 10 = 32 bytes. The largest event is 46 bytes, so the length
  // never reaches bit 7 of byte 0.
  const uint32_t n = k % 9, m = k % 7, peak = k % 2, stim = k % 3 == 0 ? 1 : 0;
  Bytes e = {0,
             static_cast<uint8_t>(stim << 7 | k % 128),
             static_cast<uint8_t>((k % 4 == 0 ? 0x80 : 0) | (k % 5 == 0 ? 0x40 : 0) | peak << 5 | (k % 8 == 0 ? 0x10 : 0) | n),
             static_cast<uint8_t>((k % 8) << 5 | m),
             static_cast<uint8_t>((k % 8) << 5 | k % 32)};
  if (peak == 1) {
    const uint32_t p = pattern(seed, 1, 0xFFFFFFFFu);
    for (int shift = 24; shift >= 0; shift -= 8) e.push_back(static_cast<uint8_t>(p >> shift));
  }
  std::vector<uint32_t> stack, strips;
  for (uint32_t j = 0; j < n; ++j) stack.push_back(pattern(seed, 10 + j, 4096));
  // 2 + 6 + 12 bits make one 20-bit strip word for pack20.
  for (uint32_t j = 0; j < m; ++j) strips.push_back(pattern(seed, 20 + j, 4) << 18 | pattern(seed, 30 + j, 64) << 12 | pattern(seed, 40 + j, 4096));
  pack12(e, stack);
  pack20(e, strips);
  if (stim == 1)
    for (uint32_t j = 0; j < 10; ++j) e.push_back(static_cast<uint8_t>(pattern(seed, 50 + j, 256)));
  // Byte 0 is written last because it holds the total length, known only now; bit 7 is set when k
  // % 6 == 0.
  e[0] = static_cast<uint8_t>((k % 6 == 0 ? 0x80 : 0) | e.size());
  return e;
}

l1test::RecordBytes vamDiagnosticEvent(uint32_t start, uint32_t k) {
  l1test::RecordBytes r(676);
  r.put32(0, start - 1000).put32(4, start - 997).put32(8, start).put32(12, pattern(start, 0, 1000000));
  r.put32(16, start + 3).put32(20, pattern(start, 1, 1000000));
  for (uint32_t w = 0; w < 6; ++w) r.put16(24 + 2 * w, static_cast<uint16_t>(pattern(start, 2 + w, 65536)));
  for (uint32_t t = 0; t < 8; ++t) r.put16(36 + 2 * t, static_cast<uint16_t>(pattern(start, 10 + t, 4096)));
  for (uint32_t s = 0; s < 256; ++s)
    r.put16(52 + 2 * s, s % 17 == 0 ? 0xFFFF : static_cast<uint16_t>(pattern(start, 20 + s, 4096)));
  // Every twelfth event (k % 12 == 11) leaves the event area zero. The others, at most 46 bytes,
  // fit in the 112 bytes from 564.
  if (k % 12 != 11) {
    const Bytes e = vamCompressedEvent(start, k);
    for (std::size_t i = 0; i < e.size(); ++i) r.put8(564 + i, e[i]);
  }
  return r;
}

// The header is 6 bytes, plus one with the second telescope's range. Each blob is one 24-bit word
// of 10 + 9 + 5 bits. Each telescope adds 2 tag bytes, range + 3 packed 12-bit centers and two
// bytes a guard. For j = 0: 6 + 2 + 5 + 4 stimulus bytes = 17.
Bytes bolmCompressedEvent(uint32_t seed, uint32_t j) {
  const uint32_t nblobs = j % 6, range1 = j % 8, secondTel = j % 2, range2 = (j / 2) % 8;
  const uint32_t guards = j % 3 == 0 ? 1 : 0, stim = j % 5 == 0 ? 1 : 0;
  const uint32_t noGuards1 = guards == 1 ? j % 4 : 0, noGuards2 = guards == 1 && secondTel == 1 ? j % 3 : 0;
  Bytes e = {0,
             static_cast<uint8_t>(stim << 7 | (j % 2) << 6 | j % 64),
             static_cast<uint8_t>((j % 7 == 0 ? 0xC0 : 0x00) | noGuards1 << 3 | range1),
             static_cast<uint8_t>(secondTel << 7 | guards << 6 | (j % 9 == 0 ? 0x20 : 0) | nblobs),
             static_cast<uint8_t>(pattern(seed, 1, 256)),
             static_cast<uint8_t>(pattern(seed, 2, 256))};
  if (secondTel == 1) e.push_back(static_cast<uint8_t>(noGuards2 << 3 | range2));
  for (uint32_t b = 0; b < nblobs; ++b) {
    const uint32_t w = pattern(seed, 10 + b, 1024) << 14 | pattern(seed, 20 + b, 512) << 5 | pattern(seed, 30 + b, 32);
    e.insert(e.end(), {static_cast<uint8_t>(w >> 16), static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(w)});
  }
  const auto telescope = [&](uint32_t base, uint32_t range, uint32_t noGuards) {
    const uint32_t tags = pattern(seed, base, 65536);
    e.insert(e.end(), {static_cast<uint8_t>(tags >> 8), static_cast<uint8_t>(tags)});
    std::vector<uint32_t> centers;
    for (uint32_t c = 0; c < range + 3; ++c) centers.push_back(pattern(seed, base + 1 + c, 4096));
    pack12(e, centers);
    for (uint32_t g = 0; g < noGuards; ++g) {
      const uint32_t value = pattern(seed, base + 20 + g, 4096);
      // A guard holds a 12-bit value and a low nibble of 2 to 7 from (g + j) % 6.
      e.insert(e.end(), {static_cast<uint8_t>(value >> 4), static_cast<uint8_t>((value & 0xF) << 4 | (2 + (g + j) % 6))});
    }
  };
  telescope(100, range1, noGuards1);
  if (secondTel == 1) telescope(200, range2, noGuards2);
  if (stim == 1)
    for (uint32_t b = 0; b < 4; ++b) e.push_back(static_cast<uint8_t>(pattern(seed, 300 + b, 256)));
  // The event is at most 70 bytes, so from 2096 it ends before the skip byte at 2258.
  e[0] = static_cast<uint8_t>(e.size());
  return e;
}

l1test::RecordBytes bolmDiagnosticPart(uint32_t start, uint32_t part, uint32_t j, bool skip) {
  // The parts of one event share start and j but take different seeds, so their contents differ.
  const uint32_t seed = start + part;
  l1test::RecordBytes r(2260);
  r.put32(0, start - 2000).put32(4, start - 1995).put32(8, start).put32(12, pattern(seed, 0, 1000000));
  r.put32(16, start + 5).put32(20, pattern(seed, 1, 1000000));
  r.put16(24, static_cast<uint16_t>(pattern(seed, 2, 32768))).put16(26, static_cast<uint16_t>(pattern(seed, 3, 65536)));
  r.put16(28, static_cast<uint16_t>(pattern(seed, 4, 65536))).put16(30, static_cast<uint16_t>(pattern(seed, 5, 4096)));
  for (uint32_t v = 0; v < 32; ++v) r.put16(32 + 2 * v, static_cast<uint16_t>(pattern(seed, 10 + v, 4096)));
  for (uint32_t v = 0; v < 1000; ++v) r.put16(96 + 2 * v, static_cast<uint16_t>(pattern(seed, 50 + v, 4096)));
  const Bytes e = bolmCompressedEvent(seed, j);
  for (std::size_t i = 0; i < e.size(); ++i) r.put8(2096 + i, e[i]);
  r.put8(2258, skip ? 1 : 0);
  return r;
}

// An event cycle of size bytes, its eventCount at countOffset and the packed
// events right after it: event i followed by its trailer, event-number
// offset i and event offset 30 i.
l1test::RecordBytes eventCycle(std::size_t size, std::size_t countOffset, uint32_t time, uint32_t numberBase,
                               const std::vector<Bytes> &events) {
  // Each event is followed by a three-byte trailer. For the last event, i = 7 gives offset 210 for
  // the first instrument, and i = 4 gives 120 for the second.
  l1test::RecordBytes r(size);
  r.put32(0, numberBase).put32(4, time).put32(8, 0).put16(countOffset, static_cast<uint16_t>(events.size()));
  std::size_t at = countOffset + 2;
  for (std::size_t i = 0; i < events.size(); ++i) {
    for (const uint8_t byte : events[i]) r.put8(at++, byte);
    r.put16(at, static_cast<uint16_t>(i)).put8(at + 2, static_cast<uint8_t>(30 * i));
    at += 3;
  }
  return r;
}

}  // namespace

void writeEventCycles(const l1test::DayStore &store) {
  std::vector<l1test::RecordBytes> vam;
  std::vector<l1test::RecordBytes> bolm;
  for (uint32_t slot = 0; slot < eventCycleSlots; ++slot) {
    // All slots lie on the second sample day, 256 s apart from its midnight.
    const uint32_t time = dayStart(1) + 256 * slot;
    std::vector<Bytes> vamEvents;
    std::vector<Bytes> bolmEvents;
    for (uint32_t i = 0; i < vamEventsPerCycle; ++i)
      vamEvents.push_back(vamCompressedEvent(time + i, vamEventsPerCycle * slot + i));
    for (uint32_t i = 0; i < bolmEventsPerCycle; ++i)
      bolmEvents.push_back(bolmCompressedEvent(time + i, bolmEventsPerCycle * slot + i));
    // numberBase 1 + 8 slot carries the event numbering from one cycle into the next.
    vam.push_back(eventCycle(75032, 28, time, 1 + vamEventsPerCycle * slot, vamEvents));
    bolm.push_back(eventCycle(17144, 140, time, 1 + bolmEventsPerCycle * slot, bolmEvents));
  }
  // All four cycles of an instrument go into that one day's file.
  store.writeDayFile('v', 1998, 3, firstDay + 1, "evt", vam);
  store.writeDayFile('b', 1998, 3, firstDay + 1, "evt", bolm);
}

void writeDiagnosticEvents(const l1test::DayStore &store) {
  for (int d = 0; d < days; ++d) {
    std::vector<l1test::RecordBytes> vam;
    // 144 events 600 s apart cover the 86400 s of a day, the first at 17 s.
    for (uint32_t k = 0; k < 144; ++k) vam.push_back(vamDiagnosticEvent(dayStart(d) + 600 * k + 17, k));
    store.writeDayFile('v', 1998, 3, firstDay + d, "de", vam);

    std::vector<l1test::RecordBytes> bolm;
    for (uint32_t j = 0; j < 72; ++j) {
      // Events cycle through 1, 2 and 3 parts (j = 0, 1, 2, ...), 1200 s apart, 72 a day.
      const uint32_t parts = 1 + j % 3;
      for (uint32_t p = 0; p < parts; ++p)
        bolm.push_back(bolmDiagnosticPart(dayStart(d) + 1200 * j + 41, p, j, p + 1 == parts && j % 7 == 6));
    }
    store.writeDayFile('b', 1998, 3, firstDay + d, "de", bolm);
  }
}

}  // namespace l1sample
