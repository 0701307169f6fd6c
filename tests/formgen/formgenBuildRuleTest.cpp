// The add_dump_routine build rule: a routine generated from
// dumpFormgenTestRecord.form, compiled as C and run; and a failed run, which
// leaves no output.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/formgen/formgenTestFiles.hpp"

using namespace formgentest;

namespace {

// Values shorter than their segment are followed by blanks; longer ones run
// over the following characters (the "|" after 123456789, the blank before
// "flags" and before "total"); a value past the template line's end extends
// the line (12345678901 in a 9-character segment at the line's end), up to
// the 255 characters of the line buffer (the 300-character left-aligned value
// of the last line is cut at the buffer's end).
const std::string expectedRecords = std::string()+
    "Record    42          flags 0a   end\n"
    "Values:     1  |    -2  |     3  |\n"
    "Level    3.14 total 123      \n"
    "Wide 123" + std::string(247, ' ') + "\n"
    "Record     7          flags ff   end\n"
    "Values:123456789-1234567|     0  |\n"
    "Level   -0.50 total 123456789\n"
    "Wide 123456789" + std::string(241, ' ') + "\n"
    "Record 123456789012345flags 1ff  end\n"
    "Values:     0  |     0  |     0  |\n"
    "Level 12345.68total 12345678901\n"
    "Wide 12345678901" + std::string(239, ' ') + "\n";

TEST(FormgenBuildRule, GeneratedRoutinePrintsRecords) {
  const l1test::RunResult run = l1test::runProgram(FORMGEN_RECORD_PRINTER, {}, {});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, expectedRecords);
}

TEST(FormgenBuildRule, FailedRunLeavesNoOutput) {
  const std::string dir = workDirectory("build-rule");
  writeFile(dir + "/bad.form",
            "!Procedure: dumpBad\n!ArgumentList: Bad b\n!BeginDictionary\n<a> <b.a> <%d>\n!EndDictionary\n"
            "!BeginTemplate\n<b>\n!EndTemplate\n");
  const std::string output = dir + "/dumpBad.c";
  const l1test::RunResult run = l1test::runProgram(FORMGEN_CMAKE,
                                                   {"-DFORMGEN=" FORMGEN_PATH, "-DSPEC=" + dir + "/bad.form",
                                                    "-DOUTPUT=" + output, "-P", FORMGEN_RUN_SCRIPT},
                                                   {});
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("b - Cannot locate unique dictionary name.\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
