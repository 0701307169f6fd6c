// Files and runs for the formgen tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/dayStore.hpp"

namespace formgentest {

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty string rather
// than an exception, so a comparison against it simply fails.
inline std::string readFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Binary mode keeps line ends as given. The temporary stream flushes and closes at the end of the
// statement, before any later read of the file.
inline void writeFile(const std::string &path, const std::string &text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A fresh, empty directory for one test.
inline std::string workDirectory(const std::string &name) {
  // A directory left by an earlier run is removed first, so every test starts from an empty one.
  const std::filesystem::path dir = std::filesystem::path(FORMGEN_WORK_DIR) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// A count of zero or less gives an empty string; repeated(" a", 62) gives 124 characters.
inline std::string repeated(const std::string &text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) {
    result += text;
  }
  return result;
}

inline l1test::RunResult runFormgen(const std::vector<std::string> &args) {
  return l1test::runProgram(FORMGEN_PATH, args, {});
}

}  // namespace formgentest
