/*
 * Splits a directive line into its blank-separated words, stopping at the first "#". It ends the
 * run when a word is too long or there are too many words.
 */
#include "formgen/formgen.hpp"

namespace {

void addWord(std::vector<std::string> &words, const std::string &word, const std::string &line) {
  // The count is checked before the push, so exactly 63 words are allowed.
  if (words.size() == maxDirectiveWords) {
    stopWithError("Directive line has more than 63 words: " + line);
  }
  words.push_back(word);
}

}  // namespace

std::vector<std::string> fieldBreak(const std::string &line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line) {
    if (c == '#') {
      break;
    }
    // Only the blank separates words, so a tab stays inside a word.
    if (c == ' ') {
      if (!word.empty()) {
        addWord(words, word, line);
        word.clear();
      }
      continue;
    }
    // A word may reach exactly maxWordLength characters.
    if (word.size() == maxWordLength) {
      stopWithError("Directive word longer than 127 characters: " + line);
    }
    word.push_back(c);
  }
  if (!word.empty()) {
    addWord(words, word, line);
  }
  return words;
}
