// makeSampleStore: its usage, its failures, and the event cycles of the
// store it writes as the two event-cycle readers give them back.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "events/getEvents_b.h"
#include "events/getEvents_v.h"
#include "tests/support/dates.hpp"
#include "tests/support/dayStore.hpp"

namespace {

// Run in a scratch directory, where an argument taken for the root would
// become a directory; an empty one would write under the filesystem's root.
TEST(MakeSampleStore, NoArgumentAnEmptyOneOrAnOptionPrintsTheUsage) {
  const l1test::TempStore scratch;
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(scratch.root());
  const std::vector<std::vector<std::string>> calls = {{}, {""}, {"--help"}, {"-x"}, {"one", "two"}};
  for (const std::vector<std::string> &args : calls) {
    SCOPED_TRACE(args.empty() ? "no argument" : "'" + args[0] + "'");
    const l1test::RunResult result = l1test::runProgram(MAKE_SAMPLE_STORE, args, {});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string("usage: ") + MAKE_SAMPLE_STORE + " <root>\n");
  }
  // Only the store's own data directory stands in the scratch directory.
  std::vector<std::string> entries;
  for (const auto &entry : std::filesystem::directory_iterator(".")) entries.push_back(entry.path().filename());
  EXPECT_EQ(entries, std::vector<std::string>{"data"});
  std::filesystem::current_path(home);
}

// A root that cannot be created, a day file that cannot be written and a
// standard output that cannot be written each end it with one line naming
// what failed and the system's reason, and status 1.
TEST(MakeSampleStore, WhatCannotBeWrittenEndsItWithOneLineAndStatus1) {
  const l1test::TempStore scratch;
  const std::string dir = scratch.root() + "/scratch";
  std::filesystem::create_directory(dir);
  std::FILE *plain = std::fopen((dir + "/plainfile").c_str(), "w");
  ASSERT_NE(plain, nullptr);
  std::fclose(plain);
  // The first day file it writes is a directory here.
  const l1test::DayStore blocked(dir + "/blocked");
  const std::string firstFile = blocked.dayFilePath('v', 1998, 3, 4, "ct");
  std::filesystem::create_directories(firstFile);
  const std::string program = MAKE_SAMPLE_STORE;
  struct Case {
    std::string path;
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {program, {dir + "/plainfile/x"},
       program + ": cannot create " + dir + "/plainfile/x/data/lev1/vam: Not a directory\n"},
      {program, {dir + "/blocked"}, program + ": cannot write " + firstFile + ": Is a directory\n"},
      {"/bin/sh", {"-c", "exec \"$0\" \"$1\" >/dev/full", program, dir + "/full"},
       program + ": error writing standard output: No space left on device\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args.back());
    const l1test::RunResult result = l1test::runProgram(c.path, c.args, {});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
  }
}

// Four cycles of each instrument from midnight on 5 March 1998, every event
// valid: 8 first-instrument events a cycle, numbered 1 to 32, and 5
// second-instrument events, numbered 1 to 20; trailer event offsets 0, 30, ...
TEST(MakeSampleStore, EventCyclesOfFifthMarchFromMidnight) {
  const l1test::TempStore store;
  ASSERT_EQ(l1test::runProgram(MAKE_SAMPLE_STORE, {store.root()}, {}).status, 0);
  store.exportEnvironment();
  // The count of events a reader returns, the first and last number, the
  // time and the last offset.
  const auto summary = [](const char *instrument, const auto *events) {
    int n = 0;
    for (; events[n].timeStamp != 0; ++n) {}
    if (n > 0)
      std::printf("%s %d %u-%u at %u offset %u\n", instrument, n, events[0].eventNumber, events[n - 1].eventNumber,
                  events[0].timeStamp, events[n - 1].EventOffset);
  };
  const l1test::RunResult result = l1test::runInChild([&] {
    for (const uint32_t second : {0u, 300u, 600u, 1023u, 1024u}) {
      const auto selector = static_cast<int32_t>(l1test::kMarch5th1998 + second);
      summary("v", getEvents_v(selector));
      summary("b", getEvents_b(selector));
    }
  });
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out,
            "v 8 1-8 at 68601601 offset 210\n"
            "b 5 1-5 at 68601601 offset 120\n"
            "v 8 9-16 at 68601857 offset 210\n"
            "b 5 6-10 at 68601857 offset 120\n"
            "v 8 17-24 at 68602113 offset 210\n"
            "b 5 11-15 at 68602113 offset 120\n"
            "v 8 25-32 at 68602369 offset 210\n"
            "b 5 16-20 at 68602369 offset 120\n");
}

}  // namespace
