// Lines that a print routine or a tool writes on standard output, and small
// helpers for writing expected lines.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/dayStore.hpp"

namespace l1test {

// The lines of a text in which every line ends with '\n'.
inline std::vector<std::string> splitLines(const std::string &text) {
  EXPECT_TRUE(text.empty() || text.back() == '\n');
  std::vector<std::string> lines;
  std::string::size_type begin = 0;
  for (std::string::size_type end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
    lines.push_back(text.substr(begin, end - begin));
  return lines;
}

// Lines printed by fn; nothing on stderr.
inline std::vector<std::string> printedLines(const std::function<void()> &fn) {
  const l1test::RunResult result = l1test::runInChild(fn);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  return splitLines(result.out);
}

// text repeated n times
inline std::string rep(const std::string &text, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += text;
  return s;
}

inline std::string sp(int n) { return std::string(n, ' '); }

// The lines of the blocks, one after the other.
inline std::vector<std::string> concat(const std::vector<std::vector<std::string>> &blocks) {
  std::vector<std::string> all;
  for (const auto &block : blocks) all.insert(all.end(), block.begin(), block.end());
  return all;
}

struct ExpectedLine {
  std::size_t number;  // from 1
  std::string text;
};

inline void expectLines(const std::vector<std::string> &lines, const std::vector<ExpectedLine> &expected) {
  for (const ExpectedLine &e : expected) {
    ASSERT_LE(e.number, lines.size());
    EXPECT_EQ(lines[e.number - 1], e.text) << "line " << e.number;
  }
}

}  // namespace l1test
