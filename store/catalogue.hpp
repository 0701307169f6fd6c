// The record catalogue: every Level 1 record kind with its size, period,
// day-file suffix, instrument, time words and byte layout.  Constexpr, so
// record structs check their size and field offsets against it at compile
// time (see L1_CHECK_FIELD).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "recordLayouts.hpp"

namespace l1 {

enum class TimeWord { word1, word2, browseDouble };
enum class WorkingStart { minusPeriodLessOne, plusOne, same, inForce };

struct RecordKind {
  std::string_view name;
  char instrument;
  int32_t size;
  int32_t period;
  std::string_view suffix;
  TimeWord time;
  bool hasStopWord;  // stopTime in word 4
  WorkingStart workingStart;
  std::span<const FieldRun> layout;
};

inline constexpr RecordKind catalogue[] = {
    {"BrowseVam", 'v', 152, 256, "bp0", TimeWord::browseDouble, false, WorkingStart::minusPeriodLessOne, layouts::BrowseVam},
    {"L1VamCommandEcho", 'v', 96, 0, "ce", TimeWord::word1, false, WorkingStart::plusOne, layouts::L1VamCommandEcho},
    {"L1VamCommandTable", 'v', 2284, 0, "ct", TimeWord::word2, true, WorkingStart::inForce, layouts::L1VamCommandTable},
    {"L1VamDacOffset0", 'v', 2060, 512, "do0", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, layouts::L1VamDacOffset0},
    {"L1VamDacOffset1", 'v', 2060, 512, "do1", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, layouts::L1VamDacOffset1},
    {"L1VamDiagnosticEvent", 'v', 676, 0, "de", TimeWord::word2, true, WorkingStart::inForce, layouts::L1VamDiagnosticEvent},
    {"L1VamEventCycle", 'v', 75032, 256, "evt", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, layouts::L1VamEventCycle},
    {"L1VamHighPriorityRate", 'v', 68, 32, "hp", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, layouts::L1VamHighPriorityRate},
    {"L1VamHskp", 'v', 152, 256, "hsk", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, layouts::L1VamHskp},
    {"L1VamLowPriorityRate", 'v', 1420, 256, "lp", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, layouts::L1VamLowPriorityRate},
    {"L1VamSubset", 'v', 272, 1, "sub", TimeWord::word1, false, WorkingStart::same, layouts::L1VamSubset},
    {"L1VamSummary", 'v', 28, 1, "sum", TimeWord::word1, false, WorkingStart::same, layouts::L1VamSummary},
    {"BrowseBolm", 'b', 120, 256, "bp0", TimeWord::browseDouble, false, WorkingStart::minusPeriodLessOne, layouts::BrowseBolm},
    {"L1BolmCommandEcho", 'b', 56, 0, "ce", TimeWord::word1, false, WorkingStart::plusOne, layouts::L1BolmCommandEcho},
    {"L1BolmCommandTable", 'b', 1548, 0, "ct", TimeWord::word2, true, WorkingStart::inForce, layouts::L1BolmCommandTable},
    {"L1BolmCommandTableA", 'b', 1524, 0, "ct", TimeWord::word2, true, WorkingStart::inForce, layouts::L1BolmCommandTableA},
    {"L1BolmDiagnosticEvent", 'b', 2260, 0, "de", TimeWord::word2, true, WorkingStart::inForce, layouts::L1BolmDiagnosticEvent},
    {"L1BolmEventCycle", 'b', 17144, 256, "evt", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, layouts::L1BolmEventCycle},
    {"L1BolmHighPriorityRate", 'b', 24, 16, "hp", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, layouts::L1BolmHighPriorityRate},
    {"L1BolmHskp", 'b', 292, 256, "hsk", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, layouts::L1BolmHskp},
    {"L1BolmLowPriorityRate", 'b', 784, 256, "lp", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, layouts::L1BolmLowPriorityRate},
    {"L1BolmSubset", 'b', 80, 1, "sub", TimeWord::word1, false, WorkingStart::same, layouts::L1BolmSubset},
    {"L1BolmSummary", 'b', 24, 1, "sum", TimeWord::word1, false, WorkingStart::same, layouts::L1BolmSummary},
};

// The catalogue entry of a name as the lookups match it: names containing
// "Bolm" are compared with the second instrument's kinds, all others with
// the first instrument's.  nullptr when the catalogue does not hold it.
// findRecordKindIndex gives the index, std::size(catalogue) when not held
// (the compile-time checks use the index: GCC's null-pointer sanitizer makes
// pointer comparisons unusable in constant expressions).
constexpr std::size_t findRecordKindIndex(std::string_view name) {
  const char instrument = name.find("Bolm") != std::string_view::npos ? 'b' : 'v';
  std::size_t i = 0;
  while (i < std::size(catalogue) && !(catalogue[i].instrument == instrument && catalogue[i].name == name)) ++i;
  return i;
}
constexpr const RecordKind *findRecordKind(std::string_view name) {
  const std::size_t i = findRecordKindIndex(name);
  return i == std::size(catalogue) ? nullptr : &catalogue[i];
}

// Width of the element that starts at byte offset in a layout: 2, 4 or 8 for
// a multi-byte element, 1 for a byte no run covers, 0 for an offset inside
// an element.
constexpr std::size_t widthAt(std::span<const FieldRun> layout, std::size_t offset) {
  for (const FieldRun &run : layout) {
    const std::size_t end = run.offset + std::size_t{run.width} * run.count;
    if (offset >= run.offset && offset < end)
      return (offset - run.offset) % run.width == 0 ? run.width : 0;
  }
  return 1;
}

// True when a field of elementWidth-byte elements, bytes long, at offset
// matches the layout of the named kind element by element.
constexpr bool layoutHasField(std::string_view kindName, std::size_t offset, std::size_t elementWidth,
                              std::size_t bytes) {
  const std::size_t index = findRecordKindIndex(kindName);
  if (index == std::size(catalogue) || bytes % elementWidth != 0) return false;
  for (std::size_t at = offset; at < offset + bytes; ++at) {
    const std::size_t width = widthAt(catalogue[index].layout, at);
    if (elementWidth == 1 ? width != 1 : width != ((at - offset) % elementWidth == 0 ? elementWidth : 0))
      return false;
  }
  return true;
}

constexpr int32_t recordSize(std::string_view kindName) {
  const std::size_t index = findRecordKindIndex(kindName);
  return index == std::size(catalogue) ? -1 : catalogue[index].size;
}

}  // namespace l1

// Checks one field of a record struct against the layout of the record kind
// named like the struct.
#define L1_CHECK_FIELD(Type, field)                                                           \
  static_assert(l1::layoutHasField(#Type, offsetof(Type, field),                              \
                                   sizeof(std::remove_all_extents_t<decltype(Type::field)>), \
                                   sizeof(Type::field)),                                      \
                #Type "." #field " does not match the layout of " #Type)
#define L1_CHECK_SIZE(Type) \
  static_assert(sizeof(Type) == l1::recordSize(#Type), "size of " #Type " does not match the catalogue")
