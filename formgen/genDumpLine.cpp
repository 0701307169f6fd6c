#include "formgen/formgen.hpp"

namespace {

// The one dictionary entry whose lookup key equals the key.
const DictionaryEntry &uniqueEntry(const std::string &key, const std::vector<DictionaryEntry> &dictionary) {
  const DictionaryEntry *found = nullptr;
  std::size_t matches = 0;
  for (const DictionaryEntry &entry : dictionary) {
    if (entry.lookupKey == key) {
      found = &entry;
      ++matches;
    }
  }
  if (matches != 1) {
    stopWithError(key + " - Cannot locate unique dictionary name.\n");
  }
  return *found;
}

}  // namespace

void genDumpLine(std::FILE *out, std::size_t k, const std::string &templateLine,
                 const DumpSpecification &spec) {
  const Delimiters &delimiters = spec.delimiters;
  std::fprintf(out, "      strcpy(line, template[%zu]);\n", k);
  std::size_t open = templateLine.find(delimiters.segmentOpen);
  while (open != std::string::npos) {
    const std::size_t close = templateLine.find(delimiters.segmentClose, open + 1);
    if (close == std::string::npos) {
      stopWithError("Segment without its closing delimiter in template line: " + templateLine);
    }
    const std::string segmentText = templateLine.substr(open + 1, close - open - 1);
    if (segmentText.size() > maxPartLength) {
      stopWithError("Segment text longer than 127 characters in template line: " + templateLine);
    }
    const DictionaryEntry &entry = uniqueEntry(compressDumpSegment(segmentText, delimiters), spec.dictionary);
    const std::string expression = expandSegmentVariables(entry, segmentText, delimiters);
    const std::size_t column = open;
    const std::size_t width = segmentText.size() + 2;
    std::fprintf(out, "         memset(line + %zu, (int) ' ', %zu);\n", column, width);
    // The value is formatted with a bound of what is left of the 256-byte
    // line buffer from the segment's column; a value that runs past the
    // template line's end extends the line and is terminated after it.
    std::fprintf(out, "         snprintf(segmentValue, sizeof segmentValue - %zu, \"%s\", %s);\n", column,
                 entry.valueFormat.c_str(), expression.c_str());
    std::fprintf(out, "         if (%zu + strlen(segmentValue) > strlen(line)) line[%zu + strlen(segmentValue)] = '\\0';\n",
                 column, column);
    std::fprintf(out, "         memcpy(line + %zu, segmentValue, %s);\n", column, "strlen(segmentValue)");
    open = templateLine.find(delimiters.segmentOpen, close + 1);
  }
  std::fprintf(out, "         printf(\"%s\\n\", line);\n", "%s");
}
