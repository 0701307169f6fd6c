/*
 * Builds a segment's dictionary lookup key by dropping blanks and the text inside macro groups, so
 * "{a} b{x y}c" becomes "{}b{}c".
 */
#include "formgen/formgen.hpp"

std::string compressDumpSegment(const std::string &text, const Delimiters &delimiters) {
  std::string key;
  bool inGroup = false;
  for (char c : text) {
    if (c == ' ') {
      continue;
    }
    if (!inGroup) {
      key.push_back(c);
      inGroup = c == delimiters.macroOpen;
    } else if (c == delimiters.macroClose) {
      key.push_back(c);
      inGroup = false;
    }
  }
  return key;
}
