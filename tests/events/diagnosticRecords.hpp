// Stored (big-endian) diagnostic-event records for the groupers and tools.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/dates.hpp"
#include "tests/support/dayStore.hpp"

namespace eventtest {

inline constexpr uint32_t kMarch4 = l1test::kMarch4th1998;
inline constexpr uint32_t kMarch5 = l1test::kMarch5th1998;
inline constexpr uint32_t kTenOClock = kMarch5 + 10 * l1test::kHour;        // 05-Mar-1998 10:00:00
inline constexpr uint32_t kHalfPastTen = kTenOClock + l1test::kHour / 2;   // 05-Mar-1998 10:30:00

// Header words of both kinds.
inline l1test::RecordBytes diagnosticHeader(std::size_t size, uint32_t start, uint32_t microseconds, uint32_t stop,
                                            uint32_t clock = 0) {
  l1test::RecordBytes r(size);
  r.put32(0, clock).put32(4, clock + 5).put32(8, start).put32(12, microseconds).put32(16, stop).put32(20, 999999);
  return r;
}

inline void putBytes(l1test::RecordBytes &r, std::size_t offset, const std::vector<uint8_t> &bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) r.put8(offset + i, bytes[i]);
}

// First instrument: flag words, t values and matrix values of the printed
// example, and a compressed event (byte 564 on).
inline l1test::RecordBytes vamDiagnosticEvent(uint32_t start, uint32_t stop, const std::vector<uint8_t> &compressed) {
  l1test::RecordBytes r = diagnosticHeader(676, start, 250000, stop);
  r.put16(24, 0x57C3).put16(26, 0x8905).put16(28, 0xAF00).put16(30, 0x76FF).put16(32, 0x13A9).put16(34, 0xC8D1);
  const uint16_t t[8] = {1, 22, 333, 4444, 0, 65535, 7, 8};
  for (int k = 0; k < 8; ++k) r.put16(36 + 2 * k, t[k]);
  r.put16(52, 100).put16(52 + 2 * 32, 0xFFFF);                         // m1- 0 and 32
  r.put16(52 + 128 + 2 * 10, 2048);                                   // m1+ 10
  r.put16(52 + 3 * 128 + 2 * 31, 4095).put16(52 + 3 * 128 + 2 * 63, 0xFFFB);  // m2+ 31 and 63
  putBytes(r, 564, compressed);
  return r;
}

// A first-instrument event with every block: Maybe Flag, L = 27, stimulated,
// BufferId 100; stack B with 250 and 2500, the other stack's status 2; peak
// time 1, 2, 3 with offsets 4 to 7; hazard; two strips (m2- 40 = 1234,
// m1- 3 = 77); stimulation block.
inline const std::vector<uint8_t> kVamCompressed = {
    0x9B, 0xE4, 0xF2, 0xA2, 0x69,                                // header
    0x12, 0x32, 0x14, 0xC7,                                      // peak time
    0x0F, 0xA9, 0xC4,                                            // stack
    0xA8, 0x4D, 0x20, 0x30, 0x4D,                                // strips
    0x1F, 0x2E, 11, 22, 33, 44, 55, 0x39, 0x30, 0x39};           // stimulation

// Second instrument: one part of an event.  Flags and values of the printed
// example, data values all `data`, and a compressed event (byte 2096 on).
inline l1test::RecordBytes bolmDiagnosticPart(uint32_t start, uint32_t microseconds, uint32_t stop, uint32_t clock,
                                              uint16_t data, const std::vector<uint8_t> &compressed,
                                              uint8_t skipEvent = 0) {
  l1test::RecordBytes r = diagnosticHeader(2260, start, microseconds, stop, clock);
  r.put16(24, 0x4D55).put16(26, 0x8001).put16(28, 0x0402).put16(30, 0x005A);
  for (int k = 0; k < 16; ++k) r.put16(32 + 2 * k, static_cast<uint16_t>(1000 + k)).put16(64 + 2 * k, static_cast<uint16_t>(7 * k));
  for (int i = 0; i < 1000; ++i) r.put16(96 + 2 * i, data);
  putBytes(r, 2096, compressed);
  r.put8(2258, skipEvent);
  return r;
}

// A second-instrument event with both telescopes, guards and stimulation:
// L = 38; stim, prime, buffer 42; guard or; 2 guards and range 3 on
// telescope 1, 1 guard and range 2 on telescope 2; two blobs; npix code 48;
// activity 2, age 7.
inline const std::vector<uint8_t> kBolmCompressed = {
    38,   0xEA, 0x91, 0xC2, 48, 0x87, 0x08,  // header
    0x19, 0x19, 0x0A, 0x00, 0x3F, 0xFF,      // blobs
    0xA5, 0xA5,                              // tag 1
    0x11, 0x12, 0x22, 0x33, 0x34, 0x44,      // center 1: 0x111 0x222 0x333 0x444
    0x0A, 0xB3, 0xFF, 0xF7,                  // guards 1: g3 = 171, g7 = 4095
    0x0F, 0x0F,                              // tag 2
    0x00, 0x10, 0x02, 0x00, 0x30,            // center 2: 1 2 3
    0x10, 0x02,                              // guards 2: g2 = 256
    0x5A, 0xC8, 0x64, 0xA1};                 // stimulation

// The smallest second-instrument event with buffer `buffer`.
inline std::vector<uint8_t> smallBolmEvent(uint8_t buffer) {
  return {13, buffer, 0x00, 0x00, 0, 0, 0x00, 0x00, 0x12, 0x34, 0x56, 0x78, 0x90};
}

}  // namespace eventtest
