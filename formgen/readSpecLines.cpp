#include "formgen/formgen.hpp"

namespace {

// A line holding a control character would put it into the generated C
// text, where a carriage return ends a line and the others do not belong;
// only the tab, which C takes as a blank, may stand in a line.
void refuseControlCharacters(const std::string &line, std::size_t lineNumber) {
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 0x20 && byte != 0x7F) || byte == '\t') {
      continue;
    }
    const std::string where = "Line " + std::to_string(lineNumber) + " of the specification ";
    if (byte == '\r') {
      stopWithError(where + "holds a carriage return.");
    }
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", byte);
    stopWithError(where + "holds the control character " + code + ".");
  }
}

// Keeps a read line without its last character: the line end, or the last
// character of a last line that has none.
void keepLine(std::vector<std::string> &lines, std::string &raw) {
  if (lines.size() == maxSpecLines) {
    stopWithError("The specification has more than 1024 lines.");
  }
  raw.pop_back();
  refuseControlCharacters(raw, lines.size() + 1);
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
