// libFuzzer target: reads arbitrary bytes as a dump specification and, when
// they parse, writes the routine to /dev/null.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "formgen/formgen.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static std::FILE *const sink = std::fopen("/dev/null", "w");
  if (size == 0) {
    return 0;
  }
  std::FILE *spec = fmemopen(const_cast<uint8_t *>(data), size, "r");
  if (spec == nullptr) {
    return 0;
  }
  std::vector<std::string> lines;
  bool readable = true;
  try {
    lines = readSpecLines(spec);
  } catch (const FormgenFailure &) {
    readable = false;  // rejected specifications are an expected outcome
  }
  std::fclose(spec);
  if (!readable) {
    return 0;
  }
  try {
    writeDumpRoutine(sink, parseDumpSpecification(lines), true);
  } catch (const FormgenFailure &) {
  }
  return 0;
}
