// formgen's failures: message on stderr, status 1, and no output, also when
// the failure comes while the routine is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "formgen/formgen.hpp"
#include "tests/formgen/formgenTestFiles.hpp"

using namespace formgentest;

namespace {

const std::string head = "!Procedure: dumpE\n!ArgumentList: E e\n";
// In the value expression, $n takes the number written in braces in the template, so <a{1}>
// expands to (long) e.a[1], printed with %3ld.
const std::string dictionary = "!BeginDictionary\n<a{n}>  <(long) e.a[$n]>  <%3ld>\n!EndDictionary\n";
const std::string templateSection = "!BeginTemplate\nx <a{1}>\n!EndTemplate\n";
// valid is accepted as it stands; each refused case below alters one part of it.
const std::string valid = head + dictionary + templateSection;

// name is both the test's name and its work directory, so it stays a plain identifier; message
// must equal stderr in full.
struct FailureCase {
  std::string name;
  std::string spec;
  std::string message;
};

// The names of the files in a directory, sorted.
std::vector<std::string> filesIn(const std::string &dir) {
  // directory_iterator yields entries in no set order, so the names are sorted before they are
  // compared with a fixed list.
  std::vector<std::string> files;
  for (const auto &entry : std::filesystem::directory_iterator(dir)) files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  return files;
}

// The text with every line end written as CR-LF.
std::string crlf(const std::string &text) {
  std::string result;
  for (const char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

// The valid specification with other dictionary lines.
std::string withDictionaryLines(const std::string &dictionaryLines) {
  return head + "!BeginDictionary\n" + dictionaryLines + "\n!EndDictionary\n" + templateSection;
}

// In the C++ literals below a trigraph is written ?\? to keep the compiler
// from warning about it.
const std::string wordyLine = "!ArgumentList:" + repeated(" w", 63);
// Each limit is passed by one. wordyLine is the directive plus 63 words, 64 in all. There are 128
// p's. The value format %3ld plus 125 f's is 129 characters. The segment text a{1} plus 124 blanks
// is 128.
const std::string longWordLine = "!Procedure: " + std::string(128, 'p');
const std::string longPartLine = "<a{n}> <e.a> <%3ld" + std::string(125, 'f') + ">";
const std::string longSegmentLine = "<a{1}" + std::string(124, ' ') + ">";

// Each specification must be refused with exactly the given stderr text. valid's 8 lines plus 1017
// empty ones make 1025. The 52 copies of $n expand with 12345 to 260 characters. A template name
// loses its blanks and number, so b {2} is looked up as b{}, and <a{n}> and <a {m}> both reduce to
// a{}. Words after # are a comment, and directive names match in any case after leading blanks.
// With [] as delimiters, <a{0}> is plain text.
const FailureCase failureCases[] = {
    {"segmentDelimitersOneWord", "!SegmentDelimiters:\n" + valid, "Error in segment delimiters."},
    {"segmentDelimitersThreeWords", "!SegmentDelimiters: <> x\n" + valid, "Error in segment delimiters."},
    {"segmentDelimitersOneCharacter", "!SegmentDelimiters: <\n" + valid, "Error in segment delimiters."},
    {"macroDelimitersThreeWords", "!MacroDelimiters: {} x\n" + valid, "Error in macro delimiters."},
    {"macroDelimitersOneCharacter", "!macrodelimiters: {\n" + valid, "Error in macro delimiters."},
    {"macroSymbolThreeWords", "!MacroSymbol: $ x\n" + valid, "Error in macro symbol."},
    {"macroSymbolOneWord", "!MacroSymbol:   # none\n" + valid, "Error in macro symbol."},
    {"procedureMissing", "!ArgumentList: E e\n" + dictionary + templateSection,
     "Cannot locate procedure name."},
    {"procedureWithoutName", "!Procedure:   # dumpE\n!ArgumentList: E e\n" + dictionary + templateSection,
     "Cannot locate procedure name."},
    {"argumentListMissing", "!Procedure: dumpE\n" + dictionary + templateSection,
     "Cannot locate argument list."},
    {"argumentListEmpty", "!Procedure: dumpE\n!ArgumentList:\n" + dictionary + templateSection,
     "Cannot locate argument list."},
    {"dictionaryBeginMissing", head + "<a{n}> <x> <%d>\n!EndDictionary\n" + templateSection,
     "Cannot find dictionary."},
    {"dictionaryEndMissing", head + "!BeginDictionary\n<a{n}> <x> <%d>\n" + templateSection,
     "Cannot find dictionary."},
    {"dictionaryEndFirst", head + "!EndDictionary\n<a{n}> <x> <%d>\n!BeginDictionary\n" + templateSection,
     "Cannot find dictionary."},
    {"dictionaryEmpty", head + "!BeginDictionary\n!EndDictionary\n" + templateSection,
     "Cannot find dictionary."},
    {"templateBeginMissing", head + dictionary + "x <a{1}>\n!EndTemplate\n", "Cannot find template."},
    {"templateEndMissing", head + dictionary + "!BeginTemplate\nx <a{1}>\n", "Cannot find template."},
    {"templateEndFirst", head + dictionary + "!EndTemplate\nx <a{1}>\n!BeginTemplate\n",
     "Cannot find template."},
    {"templateEmpty", head + dictionary + "!BeginTemplate\n!EndTemplate\n", "Cannot find template."},
    {"noDictionaryName", head + dictionary + "!BeginTemplate\nx <a{1}>\ny <b {2} >\n!EndTemplate\n",
     "b{} - Cannot locate unique dictionary name.\n"},
    {"twoDictionaryNames",
     head + "!BeginDictionary\n<a{n}> <x> <%d>\n<a {m}> <y> <%d>\n!EndDictionary\n" + templateSection,
     "a{} - Cannot locate unique dictionary name.\n"},
    {"dictionaryLineWithTwoParts",
     head + "!BeginDictionary\n<a{n}> <e.a[$n]>\n!EndDictionary\n" + templateSection,
     "Dictionary line lacks one of its three delimited parts: <a{n}> <e.a[$n]>"},
    {"segmentWithoutClose", head + dictionary + "!BeginTemplate\nx <a{1}\n!EndTemplate\n",
     "Segment without its closing delimiter in template line: x <a{1}"},
    {"moreThan1024Lines", valid + std::string(1025 - 8, '\n'), "The specification has more than 1024 lines."},
    {"lineOver254Characters", valid + std::string(255, 'x') + "\n",
     "Line 9 of the specification is longer than 254 characters."},
    {"moreThan63Words", wordyLine + "\n" + valid, "Directive line has more than 63 words: " + wordyLine},
    {"wordOver127Characters", longWordLine + "\n" + valid,
     "Directive word longer than 127 characters: " + longWordLine},
    {"dictionaryPartOver127Characters",
     head + "!BeginDictionary\n" + longPartLine + "\n!EndDictionary\n" + templateSection,
     "Dictionary part longer than 127 characters: " + longPartLine},
    {"segmentTextOver127Characters",
     head + dictionary + "!BeginTemplate\n" + longSegmentLine + "\n!EndTemplate\n",
     "Segment text longer than 127 characters in template line: " + longSegmentLine},
    {"expansionOver255Characters",
     head + "!BeginDictionary\n<a{n}> <" + repeated("$n", 52) + "> <%d>\n!EndDictionary\n" +
         "!BeginTemplate\n<a{12345}>\n!EndTemplate\n",
     "a{12345} - Value expression longer than 255 characters after expansion."},

    // What cannot become valid C, found while the specification is read.
    {"carriageReturnLineEnds", crlf(valid), "Line 1 of the specification holds a carriage return."},
    {"carriageReturnInCommentLine", valid + "note\rlater\n",
     "Line 9 of the specification holds a carriage return."},
    {"nulInTemplateLine", head + dictionary + "!BeginTemplate\nx <a{1}>" + std::string(1, '\0') + "y\n!EndTemplate\n",
     "Line 7 of the specification holds the control character 0x00."},
    {"escapeInDictionaryLine", head + "!BeginDictionary\n<a{n}> <(long) e.a[$n]>  <%3ld\x1b>\n!EndDictionary\n" +
     templateSection, "Line 4 of the specification holds the control character 0x1B."},
    {"deleteInProcedureLine", "!Procedure: dump\x7f" "E\n!ArgumentList: E e\n" + dictionary + templateSection,
     "Line 1 of the specification holds the control character 0x7F."},
    {"doubleQuoteInTemplateLine", head + dictionary + "!BeginTemplate\nx <a{1}>\nsay \"<a{2}>\"\n!EndTemplate\n",
     "Line 8 of the specification is a template line holding a double quote."},
    {"backslashInTemplateLine", head + dictionary + "!BeginTemplate\nx <a{1}>\\n\n!EndTemplate\n",
     "Line 7 of the specification is a template line holding a backslash."},
    {"trigraphInTemplateLine", head + dictionary + "!BeginTemplate\nx <a{1}> ?\?=\n!EndTemplate\n",
     "Line 7 of the specification is a template line holding the trigraph ?\?=."},
    {"doubleQuoteInValueFormat", withDictionaryLines("<a{n}>  <(long) e.a[$n]>  <%7.2f\" %2.2x >"),
     "Line 4 of the specification is a dictionary line with a value format holding a double quote."},
    {"backslashInValueFormat", withDictionaryLines("<b> <0> <%d>\n<a{n}>  <(long) e.a[$n]>  <%3ld\\t>"),
     "Line 5 of the specification is a dictionary line with a value format holding a backslash."},
    {"trigraphInValueFormat", withDictionaryLines("<a{n}>  <(long) e.a[$n]>  <%3ld ??\?/>"),
     "Line 4 of the specification is a dictionary line with a value format holding the trigraph ?\?/."},
    {"emptyValueExpression", withDictionaryLines("<b> <0> <%d>\n<a{n}>  < >  <%3ld>"),
     "Line 5 of the specification is a dictionary line with an empty value expression."},
    {"emptyValueFormat", withDictionaryLines("<a{n}>  <(long) e.a[$n]>  <>"),
     "Line 4 of the specification is a dictionary line with an empty value format."},
    {"tabOnlyValueExpression", withDictionaryLines("<a{n}>  <\t>  <%3ld>"),
     "Line 4 of the specification is a dictionary line with an empty value expression."},
    {"tabOnlyValueFormat", withDictionaryLines("<a{n}>  <(long) e.a[$n]>  <\t>"),
     "Line 4 of the specification is a dictionary line with an empty value format."},
    {"whiteSpaceOnlyValueFormat", withDictionaryLines("<b> <0> <%d>\n<a{n}>  <(long) e.a[$n]>  < \t >"),
     "Line 5 of the specification is a dictionary line with an empty value format."},
    {"routineNameNotIdentifier", "!Procedure: a*/b;c\n!ArgumentList: E e\n" + dictionary + templateSection,
     "Line 1 of the specification names the routine a*/b;c, which is not a C identifier."},
    {"routineNameStartsWithDigit", "!ArgumentList: E e\n  !procedure: 2dumpE  # second\n" + dictionary +
     templateSection, "Line 2 of the specification names the routine 2dumpE, which is not a C identifier."},
    {"routineNameKeyword", "!Procedure: int\n!ArgumentList: E e\n" + dictionary + templateSection,
     "Line 1 of the specification names the routine int, which is not a C identifier."},
    {"segmentInsideSegment", head + dictionary + "!BeginTemplate\nx <a{0 <a{1}>\n!EndTemplate\n",
     "Line 7 of the specification opens a segment inside another."},
    {"segmentInsideSegmentAfterOne", head + dictionary + "!BeginTemplate\n<a{0}> > <a{1} <a{2}>\n!EndTemplate\n",
     "Line 7 of the specification opens a segment inside another."},
    {"segmentInsideSegmentOwnDelimiters",
     "!SegmentDelimiters: []\n" + head + "!BeginDictionary\n[a{n}] [(long) $n] [%3ld]\n!EndDictionary\n" +
         "!BeginTemplate\n<a{0}> [a{1} [a{2}]\n!EndTemplate\n",
     "Line 8 of the specification opens a segment inside another."},
};

// gtest calls this overload to print a parameter in failure output, so a failing case shows its
// name instead of the struct's bytes.
void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

class FormgenSpecFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(FormgenSpecFailure, ReportsAndStops) {
  const FailureCase &c = GetParam();
  // Each case gets a directory of its own, so the listing at the end sees only what this run left.
  const std::string dir = workDirectory("failure-" + c.name);
  writeFile(dir + "/spec.form", c.spec);
  const std::string output = dir + "/routine.c";
  const l1test::RunResult run = runFormgen({dir + "/spec.form", output});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, c.message);
  EXPECT_EQ(run.out, "");
  // Nothing but the specification: no output, and nothing written beside it.
  EXPECT_EQ(filesIn(dir), std::vector<std::string>{"spec.form"});
}

// The fourth argument names each instantiated test after its case; gtest accepts such a name only
// if it holds just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Specifications, FormgenSpecFailure, testing::ValuesIn(failureCases),
                         [](const testing::TestParamInfo<FailureCase> &info) { return info.param.name; });

// Specifications next to the refused ones that become valid C and are
// written as before: a tab, a carriage return dropped as the last character
// of a last line without line end, a close delimiter outside segments,
// bytes above 0x7F, an identifier with underscores and digits, question
// marks that form no trigraph, double quotes in a value expression.
TEST(FormgenSpecAccepted, NearTheRefusedOnes) {
  // Each case holds a fragment that must appear in the generated routine. The segment <a{1}>
  // begins at column 6 of "> x > <a{1}> >" and is 6 characters long, hence memset(line + 6, ...,
  // 6). In the last case $n becomes 1, and the double quotes end up in the C call's arguments
  // rather than inside a string literal.
  struct {
    std::string name;
    std::string spec;
    std::string written;  // a piece of the output
  } const cases[] = {
      {"tabInTemplateLine", head + dictionary + "!BeginTemplate\nx\t<a{1}>\n!EndTemplate\n",
       "      char *template[] = {\"x\t<a{1}>\"};\n"},
      {"carriageReturnDroppedAtEnd", valid.substr(0, valid.size() - 1) + "\r",
       "      char *template[] = {\"x <a{1}>\"};\n"},
      {"closeDelimiterOutsideSegments", head + dictionary + "!BeginTemplate\n> x > <a{1}> >\n!EndTemplate\n",
       "         memset(line + 6, (int) ' ', 6);\n"},
      {"bytesAbove0x7F", head + dictionary + "!BeginTemplate\n\xc2\xb5s <a{1}>\n!EndTemplate\n",
       "      char *template[] = {\"\xc2\xb5s <a{1}>\"};\n"},
      {"identifierWithUnderscoresAndDigits", "!Procedure: _dump_2E\n!ArgumentList: E e\n" + dictionary + templateSection,
       "   void _dump_2E(E e)\n"},
      {"questionMarksWithoutTrigraphInTemplateLine",
       head + dictionary + "!BeginTemplate\nwhat??? <a{1}> ?=??\n!EndTemplate\n",
       "      char *template[] = {\"what??? <a{1}> ?=??\"};\n"},
      {"questionMarksWithoutTrigraphInValueFormat",
       withDictionaryLines("<a{n}>  <(long) e.a[$n]>  <%3ld ??? ?=??.>"),
       "\"%3ld ??? ?=??.\", (long) e.a[1]);\n"},
      {"doubleQuotesInValueExpression", withDictionaryLines("<a{n}>  <$n ? \"yes\" : \"no\">  <%s>"),
       "\"%s\", 1 ? \"yes\" : \"no\");\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = workDirectory("accepted-" + c.name);
    writeFile(dir + "/spec.form", c.spec);
    const l1test::RunResult run = runFormgen({dir + "/spec.form", dir + "/routine.c"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // On a miss, the whole generated file is printed to show what was written instead.
    EXPECT_NE(readFile(dir + "/routine.c").find(c.written), std::string::npos) << readFile(dir + "/routine.c");
  }
}

// Each of the nine trigraphs is refused, also when more question marks lead
// up to it.
TEST(FormgenStringLiteralText, RefusesEveryTrigraph) {
  // The text holds two extra question marks ahead of each trigraph, so the check must still find
  // the trigraph at the end of the run of question marks. 12 and the kind of line only shape the
  // message.
  for (const std::string trigraph :
       {"?\?=", "?\?(", "?\?/", "?\?)", "?\?'", "?\?<", "?\?!", "?\?>", "?\?-"}) {
    SCOPED_TRACE(trigraph);
    // checkStringLiteralText reports by throwing FormgenFailure, so reaching the next line means
    // the text was accepted.
    try {
      checkStringLiteralText("x ??" + trigraph + " y", 12, "a template line");
      ADD_FAILURE() << "accepted";
    } catch (const FormgenFailure &failure) {
      EXPECT_EQ(failure.message,
                "Line 12 of the specification is a template line holding the trigraph " + trigraph + ".");
    }
  }
}

TEST(FormgenCommandLine, FailuresOfArgumentsAndFiles) {
  const std::string dir = workDirectory("command-line");
  writeFile(dir + "/valid.form", valid);
  const std::string usage = "Usage: formgen specification-file output-file [revision-block]";
  // Zero or one argument draws the usage text. A directory opens as the specification but cannot
  // be read. A path under a missing directory cannot be created. /dev/full opens but refuses
  // writes, so that failure comes while writing.
  struct {
    std::vector<std::string> args;
    std::string message;
  } const cases[] = {
      {{}, usage},
      {{dir + "/valid.form"}, usage},
      {{dir + "/missing.form", dir + "/out.c"}, "Cannot open specification file " + dir + "/missing.form."},
      {{dir, dir + "/out.c"}, "Cannot read specification file " + dir + "."},
      {{dir + "/valid.form", dir + "/no/such/dir/out.c"},
       "Cannot create output file " + dir + "/no/such/dir/out.c."},
      {{dir + "/valid.form", "/dev/full"}, "Cannot write output file /dev/full."},
  };
  for (const auto &c : cases) {
    const l1test::RunResult run = runFormgen(c.args);
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_EQ(run.err, c.message);
    // No run may leave dir/out.c behind, whichever output path it was given.
    EXPECT_FALSE(std::filesystem::exists(dir + "/out.c"));
  }
  // A device is written as it stands, never replaced.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

// An existing output file stays as it was when formgen fails, also while
// writing; a run that succeeds replaces it, keeping its permissions, and a
// new output file gets the permissions a newly created file gets.
TEST(FormgenOutputFile, AFailureLeavesAnExistingOneAsItWas) {
  // The existing output gets mode 0640, so the later check can tell kept permissions from those a
  // new file gets.
  const std::string dir = workDirectory("existing-output");
  const std::string output = dir + "/routine.c";
  writeFile(output, "earlier text\n");
  std::filesystem::permissions(output, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
  writeFile(dir + "/noDictionaryName.form", head + dictionary + "!BeginTemplate\nx <a{1}>\ny <b>\n!EndTemplate\n");
  writeFile(dir + "/emptyValueFormat.form", withDictionaryLines("<a{n}>  <(long) e.a[$n]>  <>"));
  writeFile(dir + "/valid.form", valid);
  // An empty file created by the test itself shows the permissions a newly created file gets under
  // the current umask, for comparison with new.c.
  writeFile(dir + "/created", "");
  // Both specifications fail, and the existing text must still be there after each.
  for (const char *spec : {"/noDictionaryName.form", "/emptyValueFormat.form"}) {
    const l1test::RunResult run = runFormgen({dir + spec, output});
    EXPECT_EQ(run.status, 1) << spec;
    EXPECT_EQ(readFile(output), "earlier text\n") << spec;
  }
  // The valid specification then succeeds, once over the existing file and once onto a new one;
  // rfind at position 0 tests that the text starts with the include guard.
  for (const std::string &path : {output, dir + "/new.c"}) {
    const l1test::RunResult run = runFormgen({dir + "/valid.form", path});
    EXPECT_EQ(run.status, 0) << path;
    EXPECT_EQ(readFile(path).rfind("#ifndef DUMPE_C\n", 0), 0u) << path;
  }
  EXPECT_EQ(std::filesystem::status(output).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
  EXPECT_EQ(std::filesystem::status(dir + "/new.c").permissions(), std::filesystem::status(dir + "/created").permissions());
  // The listing shows that neither the failures nor the replacement left another file beside the
  // output.
  EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"created", "emptyValueFormat.form", "new.c", "noDictionaryName.form",
                                                    "routine.c", "valid.form"}));
}

// A symbolic link is written through, not replaced; an output name of 252
// characters is written under that name.
TEST(FormgenOutputFile, LinksAndLongNamesAreWrittenAsBefore) {
  const std::string dir = workDirectory("output-names");
  writeFile(dir + "/valid.form", valid);
  writeFile(dir + "/target.c", "earlier text\n");
  // link.c is a relative link to target.c in the same directory.
  std::filesystem::create_symlink("target.c", dir + "/link.c");
  // 250 r's and ".c" make a 252-character name.
  const std::string longName = std::string(250, 'r') + ".c";
  for (const std::string &name : {std::string("link.c"), longName}) {
    const l1test::RunResult run = runFormgen({dir + "/valid.form", dir + "/" + name});
    EXPECT_EQ(run.status, 0) << name;
    EXPECT_EQ(run.err, "") << name;
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/link.c"));
  EXPECT_EQ(readFile(dir + "/target.c").rfind("#ifndef DUMPE_C\n", 0), 0u);
  EXPECT_EQ(readFile(dir + "/" + longName).rfind("#ifndef DUMPE_C\n", 0), 0u);
  // Only the four expected names remain, so neither run left a temporary file beside its output.
  EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"link.c", longName, "target.c", "valid.form"}));
}

}  // namespace
