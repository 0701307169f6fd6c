#include "formgen/formgen.hpp"

namespace {

// The third characters of the nine trigraphs: ??= ??( ??/ ??) ??' ??< ??! ??> ??-.
constexpr std::string_view trigraphEnds = "=(/)'<!>-";

}  // namespace

void checkStringLiteralText(const std::string &text, std::size_t lineNumber, const std::string &lineKind) {
  const std::string where = "Line " + std::to_string(lineNumber) + " of the specification is " + lineKind;
  if (text.find('"') != std::string::npos) {
    stopWithError(where + " holding a double quote.");
  }
  if (text.find('\\') != std::string::npos) {
    stopWithError(where + " holding a backslash.");
  }
  // A compiler that replaces trigraphs would change the text (??/ even
  // escapes the character after it); one that leaves them warns.
  for (std::size_t at = text.find("??"); at != std::string::npos; at = text.find("??", at + 1)) {
    if (at + 2 < text.size() && trigraphEnds.find(text[at + 2]) != std::string_view::npos) {
      stopWithError(where + " holding the trigraph " + text.substr(at, 3) + ".");
    }
  }
}
