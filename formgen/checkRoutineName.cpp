/*
 * Ends the run when the routine name cannot name a C function. The name must start with an ASCII
 * letter or underscore, go on with letters, digits or underscores, and not equal one of the C11
 * keywords.
 */
#include <array>

#include "formgen/formgen.hpp"

namespace {

// The keywords of C11, which name no routine.
constexpr std::array<std::string_view, 44> cKeywords = {
    "auto",     "break",    "case",     "char",      "const",          "continue",      "default",
    "do",       "double",   "else",     "enum",      "extern",         "float",         "for",
    "goto",     "if",       "inline",   "int",       "long",           "register",      "restrict",
    "return",   "short",    "signed",   "sizeof",    "static",         "struct",        "switch",
    "typedef",  "union",    "unsigned", "void",      "volatile",       "while",         "_Alignas",
    "_Alignof", "_Atomic",  "_Bool",    "_Complex",  "_Generic",       "_Imaginary",    "_Noreturn",
    "_Static_assert",       "_Thread_local"};

// Only ASCII letters count, so a byte of any other character set fails the check.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isCIdentifier(const std::string &name) {
  // Both an empty name and a name such as "2dump" stop here.
  if (name.empty() || !isLetter(name[0])) {
    return false;
  }
  for (const char c : name) {
    if (!isLetter(c) && !isDigit(c)) {
      return false;
    }
  }
  // The match is exact and case-sensitive, so "Auto" or "int2" is accepted.
  for (const std::string_view keyword : cKeywords) {
    if (name == keyword) {
      return false;
    }
  }
  return true;
}

}  // namespace

void checkRoutineName(const std::string &name, std::size_t lineNumber) {
  // lineNumber is used only in the message.
  if (!isCIdentifier(name)) {
    stopWithError("Line " + std::to_string(lineNumber) + " of the specification names the routine " + name +
                  ", which is not a C identifier.");
  }
}
