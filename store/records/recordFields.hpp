// The C++ side of the record field lists (level1Record.h), the store's own
// and not installed: each field's place and element width, the runs of
// multi-byte elements that a record kind's byte-order conversion walks, and
// the field list of every record and nested group, checked for padding.
// The record headers themselves stay plain C and C++11 for the programs
// that include them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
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

namespace l1 {

// count elements of width bytes each, from offset: the unit of byte-order
// conversion.
struct FieldRun {
  uint32_t offset;
  uint32_t width;  // 2, 4 or 8
  uint32_t count;
};

struct Field {
  std::size_t offset;
  std::size_t bytes;         // the whole field, all array elements
  std::size_t elementBytes;  // one element
  std::size_t width;         // byte-order unit: 1, 2, 4 or 8; 0 for a nested record
  std::span<const Field> nested;
};

// The field list of a record or nested group; defined below for each one.
template <typename Record>
struct RecordFields;

template <typename Element>
constexpr Field fieldOf(std::size_t offset, std::size_t bytes) {
  if constexpr (std::is_arithmetic_v<Element>) {
    static_assert(sizeof(Element) == 1 || sizeof(Element) == 2 || sizeof(Element) == 4 || sizeof(Element) == 8);
    return {offset, bytes, sizeof(Element), sizeof(Element), {}};
  } else {
    return {offset, bytes, sizeof(Element), 0, RecordFields<Element>::list};
  }
}

// True when the fields follow each other without a gap and fill size bytes.
constexpr bool fieldsArePacked(std::span<const Field> fields, std::size_t size) {
  std::size_t at = 0;
  for (const Field &field : fields) {
    if (field.offset != at) return false;
    at += field.bytes;
  }
  return at == size;
}

// Appends the runs of fields placed at base to runs (or only counts them
// when runs is null); neighbouring runs of one width are merged.
constexpr void appendRuns(std::span<const Field> fields, std::size_t base, FieldRun *runs, std::size_t &n) {
  for (const Field &field : fields) {
    const std::size_t at = base + field.offset;
    if (field.width == 0) {
      for (std::size_t i = 0; i < field.bytes / field.elementBytes; ++i)
        appendRuns(field.nested, at + i * field.elementBytes, runs, n);
    } else if (field.width > 1) {
      const auto count = static_cast<uint32_t>(field.bytes / field.width);
      const bool extends = n > 0 && runs != nullptr && runs[n - 1].width == field.width &&
                           runs[n - 1].offset + runs[n - 1].width * runs[n - 1].count == at;
      if (extends) {
        runs[n - 1].count += count;
      } else if (runs != nullptr) {
        runs[n++] = {static_cast<uint32_t>(at), static_cast<uint32_t>(field.width), count};
      } else {
        ++n;
      }
    }
  }
}

template <typename Record>
constexpr std::size_t runBound() {
  std::size_t n = 0;
  appendRuns(RecordFields<Record>::list, 0, nullptr, n);
  return n;
}

template <typename Record>
struct RecordRuns {
  std::array<FieldRun, runBound<Record>()> runs{};
  std::size_t count = 0;
};

template <typename Record>
constexpr RecordRuns<Record> makeRuns() {
  RecordRuns<Record> result;
  appendRuns(RecordFields<Record>::list, 0, result.runs.data(), result.count);
  return result;
}

template <typename Record>
inline constexpr RecordRuns<Record> recordRuns = makeRuns<Record>();

// The byte-order runs of a record kind whose struct is size bytes; a struct
// of another size fails the constant evaluation, so the build.
template <typename Record>
constexpr std::span<const FieldRun> runsOf(std::size_t size) {
  if (sizeof(Record) != size) throw "the record's field list does not add up to the catalogue's size";
  return {recordRuns<Record>.runs.data(), recordRuns<Record>.count};
}

// The field list of Name from its Name_FIELDS, and the check that the
// struct has no padding.
#define L1_FIELD_ENTRY(type, name, dims) fieldOf<type>(offsetof(Record, name), sizeof(Record::name)),
#define L1_FIELD_LIST(Name)                                                           \
  template <>                                                                         \
  struct RecordFields<Name> {                                                         \
    using Record = Name;                                                              \
    static constexpr Field list[] = {Name##_FIELDS(L1_FIELD_ENTRY)};                  \
  };                                                                                  \
  static_assert(fieldsArePacked(RecordFields<Name>::list, sizeof(Name)),              \
                "the fields of " #Name " leave padding: reorder or pad them explicitly");

// Every record kind of the catalogue and every nested group, a group before
// the records that hold it.  A kind or group missing here fails the build:
// the catalogue, or the list of a record holding the group, needs its list.
L1_FIELD_LIST(L1VamHskpQuality)
L1_FIELD_LIST(L1BolmHskpQuality)
L1_FIELD_LIST(L1VamCommandTableCompanions)
L1_FIELD_LIST(L1BolmCommandTableCompanions)
L1_FIELD_LIST(BrowseVam)
L1_FIELD_LIST(L1VamCommandEcho)
L1_FIELD_LIST(L1VamCommandTable)
L1_FIELD_LIST(L1VamDacOffset0)
L1_FIELD_LIST(L1VamDacOffset1)
L1_FIELD_LIST(L1VamDiagnosticEvent)
L1_FIELD_LIST(L1VamEventCycle)
L1_FIELD_LIST(L1VamHighPriorityRate)
L1_FIELD_LIST(L1VamHskp)
L1_FIELD_LIST(L1VamLowPriorityRate)
L1_FIELD_LIST(L1VamSubset)
L1_FIELD_LIST(L1VamSummary)
L1_FIELD_LIST(BrowseBolm)
L1_FIELD_LIST(L1BolmCommandEcho)
L1_FIELD_LIST(L1BolmCommandTable)
L1_FIELD_LIST(L1BolmCommandTableA)
L1_FIELD_LIST(L1BolmDiagnosticEvent)
L1_FIELD_LIST(L1BolmEventCycle)
L1_FIELD_LIST(L1BolmHighPriorityRate)
L1_FIELD_LIST(L1BolmHskp)
L1_FIELD_LIST(L1BolmLowPriorityRate)
L1_FIELD_LIST(L1BolmSubset)
L1_FIELD_LIST(L1BolmSummary)

#undef L1_FIELD_LIST
#undef L1_FIELD_ENTRY

}  // namespace l1
