#include "formgen/formgen.hpp"

void checkTemplateLine(const std::string &line, std::size_t lineNumber, const Delimiters &delimiters) {
  const std::string where = "Line " + std::to_string(lineNumber) + " of the specification ";
  // The line goes into a C string literal as it stands.
  checkStringLiteralText(line, lineNumber, "a template line");
  // Segments are found as genDumpLine finds them: an open delimiter, then
  // the next close delimiter after it.  An open delimiter between the two
  // would become part of the segment's text and of its value expression.
  std::size_t open = line.find(delimiters.segmentOpen);
  while (open != std::string::npos) {
    const std::size_t close = line.find(delimiters.segmentClose, open + 1);
    if (close == std::string::npos) {
      return;  // reported when the line is written
    }
    const std::size_t inner = line.find(delimiters.segmentOpen, open + 1);
    if (inner < close) {
      stopWithError(where + "opens a segment inside another.");
    }
    open = line.find(delimiters.segmentOpen, close + 1);
  }
}
