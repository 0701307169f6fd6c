#include "formgen/formgen.hpp"

namespace {

// Words of the first line holding the keyword, or nothing when no line does.
std::optional<std::vector<std::string>> directiveWords(const std::vector<std::string> &lines,
                                                       std::string_view keyword) {
  const std::optional<std::size_t> at = findDirective(lines, keyword);
  if (!at) {
    return std::nullopt;
  }
  return fieldBreak(lines[*at]);
}

// Reads a delimiter pair from the first two characters of word 2.
void readDelimiterPair(const std::vector<std::string> &lines, std::string_view keyword,
                       const std::string &errorMessage, char &open, char &close) {
  const std::optional<std::vector<std::string>> words = directiveWords(lines, keyword);
  if (!words) {
    return;
  }
  if (words->size() != 2 || (*words)[1].size() < 2) {
    stopWithError(errorMessage);
  }
  open = (*words)[1][0];
  close = (*words)[1][1];
}

// The lines strictly between the begin and end keywords; none when either is
// missing or the end comes first.
std::vector<std::string> sectionLines(const std::vector<std::string> &lines, std::string_view beginKeyword,
                                      std::string_view endKeyword) {
  const std::optional<std::size_t> begin = findDirective(lines, beginKeyword);
  const std::optional<std::size_t> end = findDirective(lines, endKeyword);
  if (!begin || !end || *end <= *begin) {
    return {};
  }
  return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(*begin) + 1,
                                  lines.begin() + static_cast<std::ptrdiff_t>(*end));
}

std::string upperCaseCopy(const std::string &text) {
  std::string copy = text;
  for (char &c : copy) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return copy;
}

}  // namespace

DumpSpecification parseDumpSpecification(const std::vector<std::string> &lines) {
  DumpSpecification spec;
  Delimiters &delimiters = spec.delimiters;
  readDelimiterPair(lines, "!SegmentDelimiters:", "Error in segment delimiters.", delimiters.segmentOpen,
                    delimiters.segmentClose);
  readDelimiterPair(lines, "!MacroDelimiters:", "Error in macro delimiters.", delimiters.macroOpen,
                    delimiters.macroClose);
  if (const auto words = directiveWords(lines, "!MacroSymbol:")) {
    if (words->size() != 2) {
      stopWithError("Error in macro symbol.");
    }
    delimiters.macroSymbol = (*words)[1][0];
  }

  const auto procedureWords = directiveWords(lines, "!Procedure:");
  if (!procedureWords || procedureWords->size() < 2) {
    stopWithError("Cannot locate procedure name.");
  }
  spec.routineName = (*procedureWords)[1];
  checkRoutineName(spec.routineName, *findDirective(lines, "!Procedure:") + 1);
  spec.upperRoutineName = upperCaseCopy(spec.routineName);

  const auto argumentWords = directiveWords(lines, "!ArgumentList:");
  if (!argumentWords || argumentWords->size() < 2) {
    stopWithError("Cannot locate argument list.");
  }
  spec.argumentWords.assign(argumentWords->begin() + 1, argumentWords->end());

  const std::vector<std::string> dictionaryLines = sectionLines(lines, "!BeginDictionary", "!EndDictionary");
  if (dictionaryLines.empty()) {
    stopWithError("Cannot find dictionary.");
  }
  spec.dictionary = buildSegmentDictionary(dictionaryLines, delimiters);
  // Each value format goes into a C string literal as it stands, followed
  // by the values it prints: neither may be empty or white space only (a
  // tab is the one white space other than the blank that a line may hold).
  const std::size_t firstDictionaryLine = *findDirective(lines, "!BeginDictionary") + 2;
  for (std::size_t i = 0; i < spec.dictionary.size(); ++i) {
    const DictionaryEntry &entry = spec.dictionary[i];
    const std::string where = "Line " + std::to_string(firstDictionaryLine + i) + " of the specification is ";
    if (entry.valueExpression.find_first_not_of(" \t") == std::string::npos) {
      stopWithError(where + "a dictionary line with an empty value expression.");
    }
    if (entry.valueFormat.find_first_not_of(" \t") == std::string::npos) {
      stopWithError(where + "a dictionary line with an empty value format.");
    }
    checkStringLiteralText(entry.valueFormat, firstDictionaryLine + i, "a dictionary line with a value format");
  }

  spec.templateLines = sectionLines(lines, "!BeginTemplate", "!EndTemplate");
  if (spec.templateLines.empty()) {
    stopWithError("Cannot find template.");
  }
  const std::size_t firstTemplateLine = *findDirective(lines, "!BeginTemplate") + 2;
  for (std::size_t k = 0; k < spec.templateLines.size(); ++k) {
    checkTemplateLine(spec.templateLines[k], firstTemplateLine + k, delimiters);
  }

  spec.includeLines = sectionLines(lines, "!BeginInclude", "!EndInclude");
  return spec;
}
