// The sample store: 4 to 6 March 1998 for every record kind the tools read.
// makeSampleStore calls one writer per family; each writes its kinds for
// the sample days.
#pragma once

#include <cstdint>

#include "tests/support/dates.hpp"
#include "tests/support/dayStore.hpp"

namespace l1sample {

inline constexpr uint32_t firstDayStart = l1test::kMarch4th1998;
inline constexpr int firstDay = 4;                   // of March 1998
inline constexpr int days = 3;

// Start of sample day d (0 to days - 1).
inline constexpr uint32_t dayStart(int d) { return firstDayStart + 86400u * static_cast<uint32_t>(d); }

// A small deterministic sequence for plausible-looking values: 0 to range - 1.
inline uint32_t pattern(uint32_t seed, uint32_t index, uint32_t range) {
  return (seed * 2654435761u + index * 40503u) % range;
}

void writeCommandTables(const l1test::DayStore &store);
void writeVamLowRates(const l1test::DayStore &store);
void writeHighRates(const l1test::DayStore &store);
// The first instrument's high-priority rate definitions (hiprcmd) in a command table.
void putVamRateDefinitions(l1test::RecordBytes &table);
void writeSubsums(const l1test::DayStore &store);
void writeBolmLowRates(const l1test::DayStore &store);
void writeHousekeeping(const l1test::DayStore &store);
void writeDiagnosticEvents(const l1test::DayStore &store);
void writeEventCycles(const l1test::DayStore &store);

}  // namespace l1sample
