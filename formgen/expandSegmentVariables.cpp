/*
 * Turns a dictionary entry's value expression into the C expression for one segment. The macro
 * groups of the entry's segment name supply variable names, and those of the segment text supply
 * values in the same order. For example, name "x{n}", text "x{3}" and expression "a[$n]" give
 * "a[3]".
 */
#include "formgen/formgen.hpp"

namespace {

// The texts inside the macro groups of a segment text or segment name.
std::vector<std::string> macroGroups(const std::string &text, const Delimiters &delimiters) {
  std::vector<std::string> groups;
  std::size_t open = text.find(delimiters.macroOpen);
  while (open != std::string::npos) {
    const std::size_t close = text.find(delimiters.macroClose, open + 1);
    // A macro open with no close after it ends the scan, and its text is not a group.
    if (close == std::string::npos) {
      break;
    }
    groups.push_back(text.substr(open + 1, close - open - 1));
    open = text.find(delimiters.macroOpen, close + 1);
  }
  return groups;
}

}  // namespace

std::string expandSegmentVariables(const DictionaryEntry &entry, const std::string &segmentText,
                                   const Delimiters &delimiters) {
  const std::vector<std::string> names = macroGroups(entry.segmentName, delimiters);
  const std::vector<std::string> values = macroGroups(segmentText, delimiters);
  // Extra value groups beyond the names are ignored.
  if (values.size() < names.size()) {
    stopWithError(segmentText + " - Fewer macro groups than in its dictionary name.");
  }
  std::string expression = entry.valueExpression;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string variable = delimiters.macroSymbol + names[i];
    std::size_t at = expression.find(variable);
    while (at != std::string::npos) {
      expression.replace(at, variable.size(), values[i]);
      // The length is checked after each replacement, so the limit holds at every step.
      if (expression.size() > maxExpansionLength) {
        stopWithError(segmentText + " - Value expression longer than 255 characters after expansion.");
      }
      // The search resumes after the inserted value, so text that the value itself holds is never
      // replaced again.
      at = expression.find(variable, at + values[i].size());
    }
  }
  return expression;
}
