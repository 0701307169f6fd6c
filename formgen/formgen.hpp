// formgen: turns a dump specification into the C source of one dump routine.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Limits of a dump specification.
inline constexpr std::size_t maxSpecLines = 1024;
inline constexpr std::size_t maxLineLength = 254;  // characters before the line end
inline constexpr std::size_t maxDirectiveWords = 63;
inline constexpr std::size_t maxWordLength = 127;
inline constexpr std::size_t maxPartLength = 127;  // dictionary parts and segment texts
inline constexpr std::size_t maxExpansionLength = 255;

// Thrown by stopWithError; main prints the message and ends with status 1.
struct FormgenFailure {
  std::string message;
};

[[noreturn]] void stopWithError(const std::string &message);

struct Delimiters {
  char segmentOpen = '<';
  char segmentClose = '>';
  char macroOpen = '{';
  char macroClose = '}';
  char macroSymbol = '$';
};

struct DictionaryEntry {
  std::string segmentName;
  std::string valueExpression;
  std::string valueFormat;
  std::string lookupKey;
};

struct DumpSpecification {
  Delimiters delimiters;
  std::string routineName;
  std::string upperRoutineName;
  std::vector<std::string> argumentWords;
  std::vector<DictionaryEntry> dictionary;
  std::vector<std::string> templateLines;
  std::vector<std::string> includeLines;
};

// Reads all lines of a specification, dropping the last character of each.
std::vector<std::string> readSpecLines(std::FILE *file);

// Index of the first line that contains the keyword, letters A to Z compared
// without regard to case.
std::optional<std::size_t> findDirective(const std::vector<std::string> &lines, std::string_view keyword);

// Words of a directive line: separated by blanks, ended by "#".
std::vector<std::string> fieldBreak(const std::string &line);

// Parses the dictionary lines into entries, each with its lookup key.
std::vector<DictionaryEntry> buildSegmentDictionary(const std::vector<std::string> &lines,
                                                    const Delimiters &delimiters);

// Lookup key: blanks removed, macro groups emptied.
std::string compressDumpSegment(const std::string &text, const Delimiters &delimiters);

// The entry's value expression with each macro variable of its segment name
// replaced by the value in the matching macro group of the segment text.
std::string expandSegmentVariables(const DictionaryEntry &entry, const std::string &segmentText,
                                   const Delimiters &delimiters);

// Ends the run when the routine name is not a C identifier (keywords
// included); lineNumber counts the specification's lines from 1.
void checkRoutineName(const std::string &name, std::size_t lineNumber);

// Ends the run when text that goes into a C string literal as it stands
// holds a double quote, a backslash or a trigraph (??= and the eight
// others); the message names the line and, by lineKind, what it is ("a
// template line").
void checkStringLiteralText(const std::string &text, std::size_t lineNumber, const std::string &lineKind);

// Ends the run when a template line cannot be written into the generated
// routine: a double quote, backslash or trigraph in it, or a segment opened
// inside another.
void checkTemplateLine(const std::string &line, std::size_t lineNumber, const Delimiters &delimiters);

// Reads the directives and the dictionary, template and include sections.
DumpSpecification parseDumpSpecification(const std::vector<std::string> &lines);

// Writes the statements that print template line k.
void genDumpLine(std::FILE *out, std::size_t k, const std::string &templateLine,
                 const DumpSpecification &spec);

// Writes the whole dump routine.
void writeDumpRoutine(std::FILE *out, const DumpSpecification &spec, bool withRevisionBlock);
