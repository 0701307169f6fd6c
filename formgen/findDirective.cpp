/*
 * Finds the first line that holds the keyword anywhere in it, folding only ASCII A to Z to lower
 * case on both sides.
 */
#include "formgen/formgen.hpp"

namespace {

std::string lowerCaseCopy(std::string_view text) {
  std::string copy(text);
  for (char &c : copy) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return copy;
}

}  // namespace

std::optional<std::size_t> findDirective(const std::vector<std::string> &lines, std::string_view keyword) {
  const std::string key = lowerCaseCopy(keyword);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // This is a substring test, so "!procedure:" also matches inside a longer line.
    if (lowerCaseCopy(lines[i]).find(key) != std::string::npos) {
      return i;
    }
  }
  return std::nullopt;
}
