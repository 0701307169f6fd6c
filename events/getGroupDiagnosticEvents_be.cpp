#include <cstdlib>
#include <cstring>

#include "events/bolmEvents.h"
#include "events/diagnosticEvents.h"
#include "events/unpackCompressedEvent.hpp"

namespace {

constexpr const char *level1Kind = "L1BolmDiagnosticEvent";
constexpr std::size_t partValues = 1000;  // data values of one record
constexpr std::size_t partsKept = BOLM_DIAGNOSTIC_DATA_VALUES / partValues;

uint8_t bit(uint16_t word, int n) { return (word >> n) & 1; }

L1_1BolmTelescopeValues telescope(uint16_t valueFlags, const uint16_t values[16]) {
  L1_1BolmTelescopeValues t{};
  for (int k = 0; k < 16; ++k) {
    t.valueFlags[k] = bit(valueFlags, k);
    t.values[k] = values[k];
  }
  return t;
}

L1_1BolmRawEvent rawEvent(const L1BolmDiagnosticEvent &in) {
  L1_1BolmRawEvent raw{};
  const uint16_t common = in.flagsCommon;
  raw.telescopeAB = telescope(in.valueFlagsAB, in.valuesAB);
  raw.telescopeCD = telescope(in.valueFlagsCD, in.valuesCD);
  raw.stim_puls_tag = bit(common, 0);
  raw.stim_off_tag = bit(common, 1);
  raw.telescopeAB.z1 = bit(common, 2);
  raw.telescopeAB.z2 = bit(common, 3);
  raw.telescopeAB.z_gt_2 = bit(common, 4);
  raw.telescopeCD.z1 = bit(common, 5);
  raw.telescopeCD.z2 = bit(common, 6);
  raw.telescopeCD.z_gt_2 = bit(common, 7);
  raw.hazard = bit(common, 8);
  raw.ghor = bit(common, 9);
  raw.mor = bit(common, 10);
  raw.telescopeAB.adc2 = bit(common, 11);
  raw.telescopeAB.min_range = bit(common, 12);
  raw.telescopeCD.adc2 = bit(common, 13);
  raw.telescopeCD.min_range = bit(common, 14);
  raw.hor = 0;
  const uint16_t trigger = in.flagsTrigger;
  raw.plox_trig0 = bit(trigger, 0);
  raw.plox_trig1 = bit(trigger, 1);
  raw.hy_en = bit(trigger, 2);
  raw.he_en = bit(trigger, 3);
  raw.cycle_count = (trigger >> 4) & 0xFF;
  return raw;
}

// The retrieval's final trimming, on whole events: when the n records
// hold two or more events and the last event is still in force at stop,
// every part of it is cleared.  The parts of a single event all stay.
// Returns the number of records left.
std::size_t trimLastEvent(L1BolmDiagnosticEvent *level1, std::size_t n, SecondsSince1996 stop) {
  if (n == 0) return 0;
  std::size_t first = n - 1;  // first part of the last event
  while (first > 0 && level1[first - 1].startTime == level1[n - 1].startTime) --first;
  if (first == 0 || !zeroLastStructIfValidAtStopTime(level1, level1Kind, stop, static_cast<int32_t>(n))) return n;
  std::memset(level1 + first, 0, (n - 1 - first) * sizeof *level1);
  return first;
}

}  // namespace

L1_1BolmDiagnosticEvent *getGroupDiagnosticEvents_be(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static L1_1BolmDiagnosticEvent *allocatedMemory = nullptr;
  std::free(allocatedMemory);
  allocatedMemory = nullptr;

  // Retrieved untrimmed: the retrieval's own trimming would clear only the
  // last part of an event stored in several.
  auto *level1 = static_cast<L1BolmDiagnosticEvent *>(getStructsUntrimmed(start, stop, level1Kind));
  const std::size_t n =
      trimLastEvent(level1, static_cast<std::size_t>(countNonzeroStructsInArray(level1, level1Kind)), stop);
  std::size_t runs = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (i == 0 || level1[i].startTime != level1[i - 1].startTime) ++runs;
  auto *out = static_cast<L1_1BolmDiagnosticEvent *>(
      allocateRecords(runs + 1, sizeof(L1_1BolmDiagnosticEvent), "L1_1BolmDiagnosticEvent"));

  // One scratch cycle, cleared before each run's event so that nothing of
  // one event shows in another.
  auto *cycle = static_cast<L1BolmEventCycle *>(allocateRecords(1, sizeof(L1BolmEventCycle), "L1BolmEventCycle"));

  std::size_t first = 0;  // first record of the run being built
  for (std::size_t r = 0; r < runs; ++r) {
    std::size_t end = first + 1;
    while (end < n && level1[end].startTime == level1[first].startTime) ++end;
    const L1BolmDiagnosticEvent &head = level1[first];
    const L1BolmDiagnosticEvent &last = level1[end - 1];
    L1_1BolmDiagnosticEvent &o = out[r];

    o.startClock = head.startClock;
    o.stopClock = head.stopClock;
    o.startTime = head.startTime;
    o.startMicroseconds = head.startMicroseconds;
    o.stopTime = head.stopTime;
    o.stopMicroseconds = head.stopMicroseconds;
    for (std::size_t part = 0; part < partsKept && first + part < end; ++part)
      std::memcpy(o.dataValues + part * partValues, level1[first + part].dataValues, sizeof head.dataValues);

    o.rawEvent = rawEvent(last);
    if (last.skipEvent == 0) {
      o.unpackedEvent = events::unpackCompressedEvent(cycle, last.compressedEvent, last.compressedEvent[0],
                                                      last.startTime, last.startMicroseconds, unpackEventCycle_b);
    }
    first = end;
  }
  std::free(cycle);
  std::free(level1);

  allocatedMemory = keep != 0 ? out : nullptr;
  return out;
}
