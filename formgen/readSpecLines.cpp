#include "formgen/formgen.hpp"

namespace {

// Keeps a read line without its last character: the line end, or the last
// character of a last line that has none.
void keepLine(std::vector<std::string> &lines, std::string &raw) {
  if (lines.size() == maxSpecLines) {
    stopWithError("The specification has more than 1024 lines.");
  }
  raw.pop_back();
  lines.push_back(raw);
  raw.clear();
}

}  // namespace

std::vector<std::string> readSpecLines(std::FILE *file) {
  std::vector<std::string> lines;
  std::string raw;  // the line read so far, with its line end when it has one
  int c = 0;
  while ((c = std::getc(file)) != EOF) {
    raw.push_back(static_cast<char>(c));
    if (raw.size() > maxLineLength + 1) {
      stopWithError("Line " + std::to_string(lines.size() + 1) +
                    " of the specification is longer than 254 characters.");
    }
    if (c == '\n') {
      keepLine(lines, raw);
    }
  }
  if (!raw.empty()) {
    keepLine(lines, raw);
  }
  return lines;
}
