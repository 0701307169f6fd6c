// The lookups of the record catalogue by record-kind name.
#include <cstring>

#include "store/storeInternal.hpp"

namespace {
// Every lookup in this file reports an unknown name with this same text, including the suffix and
// instrument lookups.
constexpr const char *lookupError = "getStructSizeFromName: ERROR\n";
}  // namespace

int32_t getStructSizeFromName(const char *name) { return l1::requireRecordKind(name, lookupError).size; }

int32_t getDataTypePeriodFromStructName(const char *name) {
  return l1::requireRecordKind(name, lookupError).period;
}

void getDataFileSuffixFromStructName(char *suffix, const char *name) {
  static constexpr struct {
    const char *part;
    const char *suffix;
  } suffixes[] = {{"Browse", "bp0"},         {"CommandEcho", "ce"},      {"CommandTable", "ct"},
                  {"DiagnosticEvent", "de"}, {"EventCycle", "evt"},      {"HighPriorityRate", "hp"},
                  {"Hskp", "hsk"},           {"LowPriorityRate", "lp"},  {"Subset", "sub"},
                  {"Summary", "sum"},        {"DacOffset0", "do0"},      {"DacOffset1", "do1"}};
  // Matches by substring in table order and stops at the first hit, so the name need not be a
  // catalogue kind: "L1VamHskpX" still gives "hsk".
  for (const auto &entry : suffixes) {
    if (std::strstr(name, entry.part) != nullptr) {
      // The suffix buffer needs room for four bytes, the longest suffix plus its terminator.
      std::strcpy(suffix, entry.suffix);
      return;
    }
  }
  l1::reportUnknownKind(name, lookupError);
}

char getInstrumentIDFromStructName(const char *name) {
  // "Bolm" is tested first, so a name that contains both markers counts as the second
  // instrument's.
  if (std::strstr(name, "Bolm") != nullptr) return 'b';
  if (std::strstr(name, "Vam") != nullptr) return 'v';
  l1::reportUnknownKind(name, lookupError);
}

uint32_t getTimeStamp(const void *record, const char *name) {
  return l1::timeWordOf(record, l1::requireRecordKind(name, lookupError));
}

uint32_t getStopTimeStamp(const void *record, const char *name) {
  // Unlike the other lookups, an unknown name gives 0 here instead of an error report.
  const l1::RecordKind *kind = l1::findRecordKind(name);
  return kind == nullptr ? 0 : l1::stopWordOf(record, *kind);
}
