#include "formgen/formgen.hpp"

std::vector<std::string> readSpecLines(std::FILE *file) {
  std::vector<std::string> lines;
  std::string raw;  // the line with its line end, when it has one
  int c = 0;
  do {
    c = std::getc(file);
    if (c != EOF) {
      raw.push_back(static_cast<char>(c));
    }
    if (raw.size() > maxLineLength + 1) {
      stopWithError("Line " + std::to_string(lines.size() + 1) +
                    " of the specification is longer than 254 characters.");
    }
    if (!raw.empty() && (c == '\n' || c == EOF)) {
      if (lines.size() == maxSpecLines) {
        stopWithError("The specification has more than 1024 lines.");
      }
      raw.pop_back();  // the line end, or the last character of a last line without one
      lines.push_back(raw);
      raw.clear();
    }
  } while (c != EOF);
  return lines;
}
