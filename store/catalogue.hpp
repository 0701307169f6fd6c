// The record catalogue: every Level 1 record kind with its size, period,
// day-file suffix, instrument, time words and byte layout.  The layout comes
// from the kind's field list (store/records/); a list that does not add up
// to the size given here fails the build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "store/records/BrowseBolm.h"
#include "store/records/BrowseVam.h"
#include "store/records/L1BolmCommandEcho.h"
#include "store/records/L1BolmCommandTable.h"
#include "store/records/L1BolmCommandTableA.h"
#include "store/records/L1BolmDiagnosticEvent.h"
#include "store/records/L1BolmEventCycle.h"
#include "store/records/L1BolmHighPriorityRate.h"
#include "store/records/L1BolmHskp.h"
#include "store/records/L1BolmLowPriorityRate.h"
#include "store/records/L1BolmSubset.h"
#include "store/records/L1BolmSummary.h"
#include "store/records/L1VamCommandEcho.h"
#include "store/records/L1VamCommandTable.h"
#include "store/records/L1VamDacOffset0.h"
#include "store/records/L1VamDacOffset1.h"
#include "store/records/L1VamDiagnosticEvent.h"
#include "store/records/L1VamEventCycle.h"
#include "store/records/L1VamHighPriorityRate.h"
#include "store/records/L1VamHskp.h"
#include "store/records/L1VamLowPriorityRate.h"
#include "store/records/L1VamSubset.h"
#include "store/records/L1VamSummary.h"
#include "store/records/recordFields.hpp"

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
    {"BrowseVam", 'v', 152, 256, "bp0", TimeWord::browseDouble, false, WorkingStart::minusPeriodLessOne, runsOf<BrowseVam>(152)},
    {"L1VamCommandEcho", 'v', 96, 0, "ce", TimeWord::word1, false, WorkingStart::plusOne, runsOf<L1VamCommandEcho>(96)},
    {"L1VamCommandTable", 'v', 2284, 0, "ct", TimeWord::word2, true, WorkingStart::inForce, runsOf<L1VamCommandTable>(2284)},
    {"L1VamDacOffset0", 'v', 2060, 512, "do0", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, runsOf<L1VamDacOffset0>(2060)},
    {"L1VamDacOffset1", 'v', 2060, 512, "do1", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, runsOf<L1VamDacOffset1>(2060)},
    {"L1VamDiagnosticEvent", 'v', 676, 0, "de", TimeWord::word2, true, WorkingStart::inForce, runsOf<L1VamDiagnosticEvent>(676)},
    {"L1VamEventCycle", 'v', 75032, 256, "evt", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, runsOf<L1VamEventCycle>(75032)},
    {"L1VamHighPriorityRate", 'v', 68, 32, "hp", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, runsOf<L1VamHighPriorityRate>(68)},
    {"L1VamHskp", 'v', 152, 256, "hsk", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, runsOf<L1VamHskp>(152)},
    {"L1VamLowPriorityRate", 'v', 1420, 256, "lp", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, runsOf<L1VamLowPriorityRate>(1420)},
    {"L1VamSubset", 'v', 272, 1, "sub", TimeWord::word1, false, WorkingStart::same, runsOf<L1VamSubset>(272)},
    {"L1VamSummary", 'v', 28, 1, "sum", TimeWord::word1, false, WorkingStart::same, runsOf<L1VamSummary>(28)},
    {"BrowseBolm", 'b', 120, 256, "bp0", TimeWord::browseDouble, false, WorkingStart::minusPeriodLessOne, runsOf<BrowseBolm>(120)},
    {"L1BolmCommandEcho", 'b', 56, 0, "ce", TimeWord::word1, false, WorkingStart::plusOne, runsOf<L1BolmCommandEcho>(56)},
    {"L1BolmCommandTable", 'b', 1548, 0, "ct", TimeWord::word2, true, WorkingStart::inForce, runsOf<L1BolmCommandTable>(1548)},
    {"L1BolmCommandTableA", 'b', 1524, 0, "ct", TimeWord::word2, true, WorkingStart::inForce, runsOf<L1BolmCommandTableA>(1524)},
    {"L1BolmDiagnosticEvent", 'b', 2260, 0, "de", TimeWord::word2, true, WorkingStart::inForce, runsOf<L1BolmDiagnosticEvent>(2260)},
    {"L1BolmEventCycle", 'b', 17144, 256, "evt", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, runsOf<L1BolmEventCycle>(17144)},
    {"L1BolmHighPriorityRate", 'b', 24, 16, "hp", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, runsOf<L1BolmHighPriorityRate>(24)},
    {"L1BolmHskp", 'b', 292, 256, "hsk", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, runsOf<L1BolmHskp>(292)},
    {"L1BolmLowPriorityRate", 'b', 784, 256, "lp", TimeWord::word1, false, WorkingStart::minusPeriodLessOne, runsOf<L1BolmLowPriorityRate>(784)},
    {"L1BolmSubset", 'b', 80, 1, "sub", TimeWord::word1, false, WorkingStart::same, runsOf<L1BolmSubset>(80)},
    {"L1BolmSummary", 'b', 24, 1, "sum", TimeWord::word1, false, WorkingStart::same, runsOf<L1BolmSummary>(24)},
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

constexpr int32_t recordSize(std::string_view kindName) {
  const std::size_t index = findRecordKindIndex(kindName);
  return index == std::size(catalogue) ? -1 : catalogue[index].size;
}

}  // namespace l1
