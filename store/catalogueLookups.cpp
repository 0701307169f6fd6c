// The lookups of the record catalogue by record-kind name.
#include <cmath>
#include <cstring>

#include "store/storeInternal.hpp"

namespace {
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
  for (const auto &entry : suffixes) {
    if (std::strstr(name, entry.part) != nullptr) {
      std::strcpy(suffix, entry.suffix);
      return;
    }
  }
  l1::reportUnknownKind(name, lookupError);
}

char getInstrumentIDFromStructName(const char *name) {
  if (std::strstr(name, "Bolm") != nullptr) return 'b';
  if (std::strstr(name, "Vam") != nullptr) return 'v';
  l1::reportUnknownKind(name, lookupError);
}

uint32_t getTimeStamp(const void *record, const char *name) {
  return l1::timeWordOf(record, l1::requireRecordKind(name, lookupError));
}

uint32_t getStopTimeStamp(const void *record, const char *name) {
  const l1::RecordKind *kind = l1::findRecordKind(name);
  return kind == nullptr ? 0 : l1::stopWordOf(record, *kind);
}

namespace l1 {

uint32_t timeWordOf(const void *record, const RecordKind &kind) {
  if (kind.time == TimeWord::browseDouble) {
    double time;
    std::memcpy(&time, record, sizeof time);
    // Truncated toward zero to 32 bits; times outside any 64-bit count give 0.
    if (!(std::fabs(time) < 9.2e18)) return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(time));
  }
  uint32_t word;
  std::memcpy(&word, static_cast<const unsigned char *>(record) + (kind.time == TimeWord::word2 ? 8 : 4), sizeof word);
  return word;
}

uint32_t stopWordOf(const void *record, const RecordKind &kind) {
  if (!kind.hasStopWord) return 0;
  uint32_t word;
  std::memcpy(&word, static_cast<const unsigned char *>(record) + 16, sizeof word);
  return word;
}

}  // namespace l1
