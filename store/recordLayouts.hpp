// Byte layouts of the Level 1 record kinds: the runs of 2-, 4- and 8-byte
// big-endian elements of each record.  Bytes no run covers are single bytes.
// Records are converted to host order once, right after they are read
// (decodeRecord), so every other module reads plain struct fields.
#pragma once

#include <cstdint>

namespace l1 {

struct FieldRun {
  uint16_t offset;  // byte offset of the first element
  uint8_t width;    // bytes per element: 2, 4 or 8
  uint16_t count;   // elements in the run
};

namespace layouts {

// Kinds known to the catalogue only: their time words.
inline constexpr FieldRun BrowseVam[] = {{0, 8, 1}};
inline constexpr FieldRun BrowseBolm[] = {{0, 8, 1}};
inline constexpr FieldRun L1VamCommandEcho[] = {{4, 4, 1}};
inline constexpr FieldRun L1BolmCommandEcho[] = {{4, 4, 1}};
inline constexpr FieldRun L1VamEventCycle[] = {{4, 4, 1}};
inline constexpr FieldRun L1BolmEventCycle[] = {{4, 4, 1}};
inline constexpr FieldRun L1VamDacOffset0[] = {{0, 4, 3}};
inline constexpr FieldRun L1BolmCommandTableA[] = {{0, 4, 6}, {24, 2, 1}};

// Kinds whose full layout comes with their print routines; until then their
// header words.
inline constexpr FieldRun L1VamDiagnosticEvent[] = {{8, 4, 3}};
inline constexpr FieldRun L1BolmDiagnosticEvent[] = {{8, 4, 3}};
inline constexpr FieldRun L1VamHighPriorityRate[] = {{0, 4, 3}};
inline constexpr FieldRun L1BolmHighPriorityRate[] = {{0, 4, 3}};
inline constexpr FieldRun L1VamHskp[] = {{0, 4, 3}};
inline constexpr FieldRun L1BolmHskp[] = {{0, 4, 3}};
inline constexpr FieldRun L1BolmLowPriorityRate[] = {{0, 4, 3}};
inline constexpr FieldRun L1VamSubset[] = {{0, 4, 3}};
inline constexpr FieldRun L1BolmSubset[] = {{0, 4, 3}};
inline constexpr FieldRun L1VamSummary[] = {{0, 4, 3}};
inline constexpr FieldRun L1BolmSummary[] = {{0, 4, 3}};

// Command tables.
inline constexpr FieldRun L1VamCommandTable[] = {{0, 4, 6}, {24, 2, 4}, {34, 2, 21}, {80, 2, 1}, {84, 2, 36}, {560, 2, 4}, {614, 2, 23}, {1172, 2, 17}};  // LAYOUT L1VamCommandTable
inline constexpr FieldRun L1BolmCommandTable[] = {{0, 4, 6}, {24, 2, 1}, {32, 2, 71}, {176, 2, 2}, {200, 2, 78}, {580, 2, 17}};  // LAYOUT L1BolmCommandTable
// DAC offsets.
inline constexpr FieldRun L1VamDacOffset1[] = {{0, 4, 3}, {12, 2, 512}};  // LAYOUT L1VamDacOffset1
// Low-priority rates.
inline constexpr FieldRun L1VamLowPriorityRate[] = {{0, 4, 3}, {12, 2, 597}};  // LAYOUT L1VamLowPriorityRate

}  // namespace layouts
}  // namespace l1
