// The text formgen writes, compared with hand-written expected files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "formgen/formgen.hpp"
#include "tests/formgen/formgenTestFiles.hpp"

using namespace formgentest;

namespace {

// One run of formgen: the specification fixture, whether "rcs" is passed as a third argument, and
// the fixture holding the expected text, which also names the work directory and the test.
struct TextCase {
  const char *spec;
  bool withRevisionBlock;
  const char *expected;
};

// Lets gtest show a case by its expected file name instead of dumping the struct's bytes.
void PrintTo(const TextCase &c, std::ostream *os) { *os << c.expected; }

class FormgenText : public testing::TestWithParam<TextCase> {};

TEST_P(FormgenText, WritesTheExpectedRoutine) {
  const TextCase &c = GetParam();
  // The directory is keyed by the expected file, so the two cases on plain.form do not share one.
  const std::string dir = workDirectory(std::string("text-") + c.expected);
  const std::string output = dir + "/routine.c";
  std::vector<std::string> args = {std::string(FORMGEN_FIXTURES) + "/" + c.spec, output};
  if (c.withRevisionBlock) {
    args.push_back("rcs");
  }
  const l1test::RunResult run = runFormgen(args);
  // A successful run says nothing on either stream, and the written routine must match the fixture
  // byte for byte.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(readFile(output), readFile(std::string(FORMGEN_FIXTURES) + "/" + c.expected));
}

INSTANTIATE_TEST_SUITE_P(Specifications, FormgenText,
                         testing::Values(TextCase{"plain.form", false, "plain.expected"},
                                         TextCase{"plain.form", true, "plainRevision.expected"},
                                         TextCase{"segments.form", false, "segments.expected"},
                                         TextCase{"delimiters.form", false, "delimiters.expected"}),
                         [](const testing::TestParamInfo<TextCase> &info) {
                           // Test names are the expected file stems, for example plainRevision.
                           return std::filesystem::path(info.param.expected).stem().string();
                         });

// Every limit of the format at its maximum is accepted: 1024 lines, a line of
// 254 characters, 63 words, words and parts of 127 characters and an
// expansion of 255 characters.
TEST(FormgenLimits, SpecificationAtEveryLimitIsAccepted) {
  // "d" plus 126 letters makes the 127-character word limit.
  const std::string name = "d" + std::string(126, 'x');
  // The keyword plus 62 words of " a" is the 63-word limit.
  const std::string arguments = "!ArgumentList:" + repeated(" a", 62);
  const std::string procedure = "!Procedure: " + name;
  // 51 variables of 2 characters each. Every $n expands to the 5-digit group 12345, giving 51 × 5
  // = 255 characters, the expansion limit.
  const std::string expression = repeated("$n", 51);
  const std::string format = "%3ld" + std::string(123, 'f');
  // The template line "<a{12345}>" is 10 characters plus 244 y's, which is 254. Between the angle
  // brackets of the last template line are b and 126 blanks, 127 characters.
  std::string spec = procedure + "\n" + arguments + "\n!BeginDictionary\n<a{n}> <" + expression + "> <" +
                     format + ">\n<b> <0> <%d>\n!EndDictionary\n!BeginTemplate\n<a{12345}>" +
                     std::string(244, 'y') + "\n<b" + std::string(126, ' ') + ">\n!EndTemplate\n";
  // The padding is empty lines, bringing the total to exactly 1024.
  spec += std::string(1024 - 10, '\n');  // 10 lines so far
  const std::string dir = workDirectory("limits");
  writeFile(dir + "/limits.form", spec);
  const l1test::RunResult run = runFormgen({dir + "/limits.form", dir + "/limits.c"});
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
  const std::string expansion = repeated("12345", 51);
  EXPECT_NE(readFile(dir + "/limits.c").find("   void " + name + "(a a "), std::string::npos);
  // Checks that the full 255-character expansion reaches the generated call.
  EXPECT_NE(readFile(dir + "/limits.c").find(", " + expansion + ");\n"), std::string::npos);
}

TEST(FormgenWords, FieldBreakSplitsAtBlanksAndStopsAtHash) {
  // Runs of blanks act as one separator and a tab does not split a word. A # ends the line even
  // inside a word, so "rec#x" gives "rec". A line holding only a comment gives no words.
  EXPECT_EQ(fieldBreak("  !Procedure:   dumpX   # comment words"),
            (std::vector<std::string>{"!Procedure:", "dumpX"}));
  EXPECT_EQ(fieldBreak("!ArgumentList: L1\tRec rec#x y"),
            (std::vector<std::string>{"!ArgumentList:", "L1\tRec", "rec"}));
  EXPECT_EQ(fieldBreak("   # nothing"), std::vector<std::string>{});
}

TEST(FormgenKeys, CompressDumpSegmentDropsBlanksAndEmptiesGroups) {
  const Delimiters defaults;
  // Blanks are dropped and brace contents emptied; an unclosed brace stays as "{".
  EXPECT_EQ(compressDumpSegment("hyflg: xxxxx xx", defaults), "hyflg:xxxxxxx");
  EXPECT_EQ(compressDumpSegment("a0{0}  ", defaults), "a0{}");
  EXPECT_EQ(compressDumpSegment("g{1 0}x{2", defaults), "g{}x{");
}

TEST(FormgenExpansion, ReplacesEachVariableByItsGroupValue) {
  const Delimiters defaults;
  const DictionaryEntry entry{"g{i}{j}", "r.g[$i][$j] + $i", "%d", "g{}{}"};
  // $i and $j take the groups in the same positions, 10 and 2, and the trailing blank is ignored.
  EXPECT_EQ(expandSegmentVariables(entry, "g{10}{2} ", defaults), "r.g[10][2] + 10");
  const DictionaryEntry plain{"a", "r.a", "%d", "a"};
  EXPECT_EQ(expandSegmentVariables(plain, "a{3}", defaults), "r.a");
}

TEST(FormgenExpansion, SegmentWithFewerGroupsThanItsNameIsReported) {
  const Delimiters defaults;
  const DictionaryEntry entry{"g{i}{j}", "r.g[$i][$j]", "%d", "g{}{}"};
  try {
    // Two variables but one group must throw a FormgenFailure quoting the segment.
    expandSegmentVariables(entry, "g{1}", defaults);
    FAIL() << "no failure reported";
  } catch (const FormgenFailure &failure) {
    EXPECT_EQ(failure.message, "g{1} - Fewer macro groups than in its dictionary name.");
  }
}

}  // namespace
