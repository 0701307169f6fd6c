/*
 * Turns the first instrument's diagnostic events from start to stop into L1_1VamDiagnosticEvent
 * records. groupLevel11 takes the level-1 records from getGroupDiagnosticEvents_v and fills each
 * output record through a lambda. The lambda copies the clock and time fields, spreads the flag
 * words over raw-event bits with rawEvent and telescopeFlags, and unpacks the compressed event
 * through one scratch cycle shared by all events. allocatedMemory and keep are passed on to
 * groupLevel11.
 */
#include <cstdlib>
#include <cstring>

#include "events/diagnosticEvents.h"
#include "events/unpackCompressedEvent.hpp"
#include "events/vamEvents.h"
#include "frame/level11Grouper.hpp"

namespace {

// Bit n of word, as 0 or 1.
uint8_t bit(uint16_t word, int n) { return (word >> n) & 1; }
// count bits of word from bit lowest up; for example bits(0x0A50, 4, 4) gives 5.
uint8_t bits(uint16_t word, int lowest, int count) { return (word >> lowest) & ((1u << count) - 1); }

// The flags of one telescope from its two flag words.
L1_1VamTelescopeFlags telescopeFlags(uint16_t flags1, uint16_t flags2) {
  // flags1 holds three 4-bit times in bits 11 to 0 and four flags in bits 15 to 12; flags2 holds
  // sixteen single flags.
  L1_1VamTelescopeFlags t{};
  t.time_m1 = bits(flags1, 0, 4);
  t.time_m2 = bits(flags1, 4, 4);
  t.time_t1 = bits(flags1, 8, 4);
  t.m1 = bit(flags1, 12);
  t.m1h = bit(flags1, 13);
  t.m2 = bit(flags1, 14);
  t.m2h = bit(flags1, 15);
  // The pointer table lets bits 0 to 7 of flags2 fill t1 to t8 in order.
  uint8_t *tk[] = {&t.t1, &t.t2, &t.t3, &t.t4, &t.t5, &t.t6, &t.t7, &t.t8};
  for (int k = 0; k < 8; ++k) *tk[k] = bit(flags2, k);
  t.m12 = bit(flags2, 8);
  t.mor = bit(flags2, 9);
  t.hor = bit(flags2, 10);
  t.hiz = bit(flags2, 11);
  t.maybe_hiz = bit(flags2, 12);
  t.z2 = bit(flags2, 13);
  t.maybe_z2 = bit(flags2, 14);
  t.maybe_z1 = bit(flags2, 15);
  return t;
}

L1_1VamRawEvent rawEvent(const L1VamDiagnosticEvent &in) {
  L1_1VamRawEvent raw{};
  std::memcpy(raw.tValues, in.tValues, sizeof raw.tValues);
  std::memcpy(raw.matrixValues, in.matrixValues, sizeof raw.matrixValues);
  raw.telescopeA = telescopeFlags(in.flagsA1, in.flagsA2);
  raw.telescopeB = telescopeFlags(in.flagsB1, in.flagsB2);
  const uint16_t common = in.flagsCommon;
  raw.coin_valid = bit(common, 0);
  raw.rej_fast = bit(common, 1);
  raw.stim_anti = bit(common, 2);
  raw.stim_coin = bit(common, 3);
  raw.stim_offset = bit(common, 4);
  raw.hazard = bit(common, 5);
  raw.hydrogen_enable = bit(common, 6);
  raw.helium_enable = bit(common, 7);
  raw.stop_acknowledge = bit(common, 8);
  // These adc bits go in after the telescope records are assigned; doing it the other way round
  // would let the zeroed records from telescopeFlags overwrite them.
  raw.telescopeA.adc2 = bit(common, 9);
  raw.telescopeA.adc3 = bit(common, 10);
  raw.telescopeB.adc2 = bit(common, 11);
  raw.telescopeB.adc3 = bit(common, 12);
  const uint16_t cycle = in.flagsCycle;
  // For example a cycle word of 0x03A5 gives phase 5, eventClass 1, telescope 1 and cycleCount 3.
  raw.phase = bits(cycle, 0, 5);
  raw.eventClass = bits(cycle, 5, 2);
  raw.telescope = bit(cycle, 7);
  raw.cycleCount = bits(cycle, 8, 8);
  return raw;
}

}  // namespace

L1_1VamDiagnosticEvent *getGroupDiagnosticEvents_ve(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static L1_1VamDiagnosticEvent *allocatedMemory = nullptr;

  // One scratch cycle, cleared before each event so that nothing of one
  // event shows in another.
  auto *cycle = static_cast<L1VamEventCycle *>(allocateRecords(1, sizeof(L1VamEventCycle), "L1VamEventCycle"));

  // The lambda captures cycle by reference, so every event reuses the same scratch allocation.
  L1_1VamDiagnosticEvent *records = groupLevel11(
      start, stop, keep, getGroupDiagnosticEvents_v, "L1VamDiagnosticEvent", "L1_1VamDiagnosticEvent",
      allocatedMemory, [&](const L1VamDiagnosticEvent &in, L1_1VamDiagnosticEvent &o) {
        o.startClock = in.startClock;
        o.stopClock = in.stopClock;
        o.startTime = in.startTime;
        o.startMicroseconds = in.startMicroseconds;
        o.stopTime = in.stopTime;
        o.stopMicroseconds = in.stopMicroseconds;
        o.rawEvent = rawEvent(in);

        // Bits 6 to 0 of the first byte, the same mask unpackEventCycle_v uses; a byte of 0x93
        // gives 19.
        const std::size_t length = in.compressedEvent[0] & 0x7Fu;
        if (length == 0) return;  // no compressed event: the event part stays zero
        // The scratch cycle is cleared and filled anew here, and the result is all zero when the
        // check rejects the event.
        o.unpackedEvent = events::unpackCompressedEvent(cycle, in.compressedEvent, length, in.startTime,
                                                        in.startMicroseconds, unpackEventCycle_v);
      });
  std::free(cycle);
  return records;
}
