// The tool frame end to end: which arguments it takes and what they convert
// to, and what a tool does when its standard output fails (status 1 and one
// line on stderr) or is a closed pipe (SIGPIPE, no message).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/dayStore.hpp"

extern "C" char **environ;

namespace {

const std::string kFrameTool = FRAME_TEST_TOOL;
const std::string kUsage = "usage: " + kFrameTool + " start-yymmdd start-hhmmss stop-yymmdd stop-hhmmss\n";

// Every printing tool of the project.
const std::vector<std::string> kPrintTools = {
#include "printTools.inc"
};

// ------------------------------------------------------------ arguments

struct ValidArguments {
  std::vector<std::string> args;
  uint32_t start;
  uint32_t stop;
};

// Seconds since 1996 counted by hand: 5 March 1998 00:00:00 is 794 days and
// the leap second of 30 June 1997 after the start, 68601601.
const ValidArguments kValidArguments[] = {
    {{"960101", "0", "991231", "235959"}, 0, 126230400},
    {{"000101", "000000", "101", "0"}, 126230401, 126230401},
    // hour 24 of 30 June 1997 is the leap second; hour 25 runs into 1 July
    {{"970630", "240000", "970701", "0"}, 47260800, 47260801},
    {{"970630", "250000", "970630", "235959"}, 47264400, 47260799},
    {{"980305", "70000", "980305", "070000"}, 68626801, 68626801},
    {{"960101", "999999", "960101", "000000"}, 362439, 0},
    // a fifth argument is not looked at
    {{"980305", "120000", "980305", "130000", "x"}, 68644801, 68648401},
};

TEST(ToolFrameArguments, NumbersOfOneToSixDigitsConvertAsBefore) {
  for (const ValidArguments &c : kValidArguments) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[2] + " " + c.args[3]);
    const l1test::RunResult run = l1test::runProgram(kFrameTool, c.args, {});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::to_string(c.start) + " " + std::to_string(c.stop) + " 0\n\n\n");
    EXPECT_EQ(run.err, "last record printed\n");
  }
}

TEST(ToolFrameArguments, AnythingElseGetsTheUsageLineAndStatus2) {
  const std::vector<std::string> wellFormed = {"980305", "120000", "980305", "130000"};
  const std::string malformed[] = {"",   "12:00:00", "abcdef",  "+1",   "-1",  " 1",  "1 ",  "1234567",
                                   "0000001", "98030a",   "0x10", "1e5", "12.5", "\xef\xbc\x91"};
  for (std::size_t position = 0; position < 4; ++position) {
    for (const std::string &value : malformed) {
      std::vector<std::string> args = wellFormed;
      args[position] = value;
      SCOPED_TRACE("argument " + std::to_string(position + 1) + " '" + value + "'");
      const l1test::RunResult run = l1test::runProgram(kFrameTool, args, {});
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, kUsage);
    }
  }
  // Malformed arguments are found before a date outside the time base.
  const l1test::RunResult run = l1test::runProgram(kFrameTool, {"410101", "0", "980305", "1:00"}, {});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, kUsage);
}

// ------------------------------------------------------------ standard output

enum class Output { fullDevice, closedPipe, pipeClosedAfterOneLine };

struct Outcome {
  std::string err;
  int status;  // exit status, or 128 + signal number
};

// Runs a program (in this process's environment, SIGPIPE at its default)
// with standard output on /dev/full or on a pipe whose reading end is closed
// before the program starts or after its first line.
Outcome runWithOutput(const std::string &path, const std::vector<std::string> &args, Output output) {
  int err[2];
  int out[2];
  EXPECT_EQ(pipe2(err, O_CLOEXEC), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output == Output::fullDevice) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
  } else {
    EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
    if (output == Output::closedPipe) close(out[0]);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  }
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<char *> argv{const_cast<char *>(path.c_str())};
  for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  EXPECT_EQ(posix_spawn(&child, path.c_str(), &actions, &attributes, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(err[1]);
  if (output != Output::fullDevice) close(out[1]);
  if (output == Output::pipeClosedAfterOneLine) {
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') {
    }
    close(out[0]);
  }
  Outcome outcome{"", -1};
  char buffer[4096];
  for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) outcome.err.append(buffer, static_cast<std::size_t>(n));
  close(err[0]);
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return outcome;
}

std::string outputFailure(const std::string &tool) {
  return tool + ": error writing standard output: No space left on device\n";
}

const std::vector<std::string> kRange = {"980305", "120000", "980305", "130000"};

TEST(ToolFrameOutput, FullDeviceEndsWithStatus1AndOneLine) {
  // One record: the failure shows when the output is flushed at the end.
  setenv("FRAME_TEST_RECORDS", "1", 1);
  Outcome outcome = runWithOutput(kFrameTool, kRange, Output::fullDevice);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "last record printed\n" + outputFailure(kFrameTool));
  // Many records: the frame stops at the first failed write and never
  // reaches the last record.
  setenv("FRAME_TEST_RECORDS", "100000", 1);
  outcome = runWithOutput(kFrameTool, kRange, Output::fullDevice);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, outputFailure(kFrameTool));
}

TEST(ToolFrameOutput, ClosedPipeEndsBySigpipeWithoutMessage) {
  setenv("FRAME_TEST_RECORDS", "100000", 1);
  for (const Output output : {Output::closedPipe, Output::pipeClosedAfterOneLine}) {
    const Outcome outcome = runWithOutput(kFrameTool, kRange, output);
    EXPECT_EQ(outcome.status, 128 + SIGPIPE);
    EXPECT_EQ(outcome.err, "");
  }
}

// Every printing tool on the sample store, over the hour every tool prints
// something for.
TEST(ToolFrameOutput, EveryToolReportsAFullDeviceAndDiesOnAClosedPipe) {
  ASSERT_FALSE(kPrintTools.empty());
  l1test::TempStore store;
  ASSERT_EQ(l1test::runProgram(MAKE_SAMPLE_STORE, {store.root()}, {}).status, 0);
  store.exportEnvironment();
  for (const std::string &tool : kPrintTools) {
    SCOPED_TRACE(tool);
    const l1test::RunResult normal = l1test::runTool(tool, kRange, store);
    ASSERT_EQ(normal.status, 0);
    ASSERT_NE(normal.out, "");
    Outcome outcome = runWithOutput(tool, kRange, Output::fullDevice);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, normal.err + outputFailure(tool));
    outcome = runWithOutput(tool, kRange, Output::closedPipe);
    EXPECT_EQ(outcome.status, 128 + SIGPIPE);
    EXPECT_EQ(outcome.err, normal.err);
  }
}

}  // namespace
