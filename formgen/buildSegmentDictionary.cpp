/*
 * Splits each dictionary line into three delimited parts, the segment name, value expression and
 * value format, and builds one entry per line, in line order and with duplicates kept. The lookup
 * key is compressDumpSegment of the name. A line that lacks a part, or has a part over
 * maxPartLength, goes to stopWithError.
 */
#include "formgen/formgen.hpp"

namespace {

// Takes the text between the next segment-open delimiter at or after `from`
// and the segment-close delimiter after it; `from` moves past that close.
std::string takePart(const std::string &line, std::size_t &from, const Delimiters &delimiters) {
  const std::size_t open = line.find(delimiters.segmentOpen, from);
  // The close is searched from open + 1, so a close delimiter equal to the open one cannot match
  // the same position; a missing open leaves close at npos and falls into the same error.
  const std::size_t close =
      open == std::string::npos ? std::string::npos : line.find(delimiters.segmentClose, open + 1);
  if (close == std::string::npos) {
    stopWithError("Dictionary line lacks one of its three delimited parts: " + line);
  }
  // close is always past open here, so the length cannot wrap; in "[abc]" open is 0, close is 4
  // and the length is 3.
  if (close - open - 1 > maxPartLength) {
    stopWithError("Dictionary part longer than 127 characters: " + line);
  }
  // The next search starts past this close, so any text between parts or after the third part is
  // ignored.
  from = close + 1;
  return line.substr(open + 1, close - open - 1);
}

}  // namespace

std::vector<DictionaryEntry> buildSegmentDictionary(const std::vector<std::string> &lines,
                                                    const Delimiters &delimiters) {
  std::vector<DictionaryEntry> dictionary;
  for (const std::string &line : lines) {
    DictionaryEntry entry;
    std::size_t from = 0;
    entry.segmentName = takePart(line, from, delimiters);
    entry.valueExpression = takePart(line, from, delimiters);
    entry.valueFormat = takePart(line, from, delimiters);
    entry.lookupKey = compressDumpSegment(entry.segmentName, delimiters);
    dictionary.push_back(entry);
  }
  return dictionary;
}
