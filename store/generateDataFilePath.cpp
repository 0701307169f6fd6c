/*
 * Builds the path of one day's data file for an instrument from a base directory named by an
 * environment variable, the date and a suffix. The base is checked for presence and length, and
 * its components after "data" are joined with full stops into a file-name prefix. The result takes
 * the form base/YYYY.MM/YYYY.MM.DD/prefixYYYY.MM.DD.suffix. Each failure is reported and either
 * ends the process or, when termination is not permitted, leaves a placeholder in path; a missing
 * day directory only draws a warning.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "store/storeInternal.hpp"

namespace {

// Exits when permitted; otherwise it writes the placeholder, so every early return of
// generateDataFilePath still leaves path set.
void localTerminationProcedure(char *path) {
  if (getAppTerminatePermission() == 1) {
    std::fputs("\n\tExiting.\n\n", stderr);
    std::exit(1);
  }
  std::fputs("\n\tSERIOUS ERROR!\n\n", stderr);
  std::strcpy(path, "UNDEFINED_DATA_FILE_PATH");
}

// The file-name prefix: the components after "data", each followed by a
// full stop, up to one that begins with a blank or a tab.  Returns false
// after its message when "data" appears twice, even after the component
// that ends the prefix.
bool buildPrefix(const char *base, char *prefix) {
  // strtok writes into its input, so it works on a copy; base was already checked to fit this
  // buffer.
  char copy[l1::pathBufferBytes];
  std::strcpy(copy, base);
  prefix[0] = '\0';
  bool afterData = false;
  bool prefixEnded = false;
  for (char *component = std::strtok(copy, "/"); component != nullptr; component = std::strtok(nullptr, "/")) {
    if (!afterData) {
      // Components up to and including the first "data" are skipped.
      afterData = std::strcmp(component, "data") == 0;
      continue;
    }
    if (std::strcmp(component, "data") == 0) {
      std::fputs("Directory \"data\" appears multiple times in base", stderr);
      std::fprintf(stderr, " directory \"%s\"\n", base);
      return false;
    }
    // Example: /d/data/l1/bolm/ old/x gives the prefix "l1.bolm.".
    if (component[0] == ' ' || component[0] == '\t') prefixEnded = true;
    if (prefixEnded) continue;
    std::strcat(prefix, component);
    std::strcat(prefix, ".");
  }
  return true;
}

}  // namespace

void generateDataFilePath(char *path, const struct tm *date, char instrument, const char *suffix) {
  const char *variable = nullptr;
  // Lower- and upper-case letters select the same variable.
  if (instrument == 'B' || instrument == 'b') variable = "L1_BOLM_DATA_BASE_DIRECTORY";
  if (instrument == 'V' || instrument == 'v') variable = "L1_VAM_DATA_BASE_DIRECTORY";
  if (variable == nullptr) {
    std::fprintf(stderr, "Invalid instrument ID: %c.\n", instrument);
    return localTerminationProcedure(path);
  }
  const char *base = std::getenv(variable);
  if (base == nullptr) {
    std::fprintf(stderr, "The environment variable %s\nhas not been defined.\n", variable);
    return localTerminationProcedure(path);
  }
  // Leaves room for the terminator and lets buildPrefix copy base into a buffer of the same size.
  if (std::strlen(base) >= l1::pathBufferBytes) {
    std::fprintf(stderr, "The base directory %s is longer than %zu characters.\n", base, l1::pathBufferBytes - 1);
    return localTerminationProcedure(path);
  }
  if (directoryExists(base) == 0) {
    std::fprintf(stderr, "The base directory %s does not exist.\n", base);
    return localTerminationProcedure(path);
  }
  // The prefix is never longer than the base it comes from.
  char prefix[l1::pathBufferBytes];
  if (!buildPrefix(base, prefix)) return localTerminationProcedure(path);
  // Empty when "data" is absent or is the last component.
  if (prefix[0] == '\0') {
    std::fputs("\"data\" directory and/or its subdirectories not", stderr);
    std::fprintf(stderr, " found in base directory \"%s\"\n", base);
    return localTerminationProcedure(path);
  }

  // struct tm counts years from 1900 and months from 0.
  const unsigned year = static_cast<unsigned>(date->tm_year + 1900);
  const unsigned month = static_cast<unsigned>(date->tm_mon + 1);
  const unsigned day = static_cast<unsigned>(date->tm_mday);
  char monthPart[32];
  char datePart[48];
  // For 5 March 2024 the parts are 2024.03 and 2024.03.05.
  std::snprintf(monthPart, sizeof monthPart, "%4.4u.%2.2u", year, month);
  std::snprintf(datePart, sizeof datePart, "%4.4u.%2.2u.%2.2u", year, month, day);
  // Formatted at full length first, so a path that does not fit is told,
  // never cut.
  char directory[4 * l1::pathBufferBytes];
  char file[4 * l1::pathBufferBytes];
  std::snprintf(directory, sizeof directory, "%s/%s/%s", base, monthPart, datePart);
  std::snprintf(file, sizeof file, "%s/%s/%s/%s%s.%s", base, monthPart, datePart, prefix, datePart, suffix);
  if (std::strlen(file) >= l1::pathBufferBytes) {
    std::fprintf(stderr, "The day-file path under %s is longer than %zu characters.\n", base,
                 l1::pathBufferBytes - 1);
    return localTerminationProcedure(path);
  }
  // Only a warning: the path is still returned.
  if (directoryExists(directory) == 0) std::fprintf(stderr, "WARNING: Directory %s does not exist.\n\n", directory);
  std::strcpy(path, file);
}
