// The test-support library itself: record images, temporary stores and
// captured child processes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/dayStore.hpp"

namespace {

using l1test::RecordBytes;
using l1test::RunResult;

// Each put method writes the most significant byte first. putDouble writes the IEEE-754 bits of
// 1.0 (3F F0 00 ...), and byte 7 is never written, so it stays 0.
TEST(Support, RecordBytesAreBigEndian) {
  const RecordBytes record =
      RecordBytes(16).put8(0, 0xAB).put16(1, 0x0102).put32(3, 0x0A0B0C0D).putDouble(8, 1.0);
  const std::vector<uint8_t> expected = {0xAB, 0x01, 0x02, 0x0A, 0x0B, 0x0C, 0x0D, 0x00,
                                         0x3F, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(record.bytes(), expected);
  // With the default second argument, the 0xFF word sits at bytes 4 to 7; with 2, it moves to
  // bytes 8 to 11.
  EXPECT_EQ(l1test::placeHolder(12).bytes(), (std::vector<uint8_t>{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
  EXPECT_EQ(l1test::placeHolder(12, 2).bytes(), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  // A 32-bit write at offset 1 needs bytes 1 to 4, one past the end of a 4-byte record.
  EXPECT_THROW(RecordBytes(4).put32(1, 0), std::out_of_range);
}

TEST(Support, TempStoreLayoutAndCleanUp) {
  std::string root;
  {
    l1test::TempStore store;
    root = store.root();
    EXPECT_EQ(store.base('v'), root + "/data/lev1/vam");
    EXPECT_EQ(store.base('b'), root + "/data/lev1/bolm");
    EXPECT_TRUE(std::filesystem::is_directory(store.base('b')));
    EXPECT_EQ(store.dayFilePath('b', 1998, 3, 5, "hp"), root + "/data/lev1/bolm/1998.03/1998.03.05/lev1.bolm.1998.03.05.hp");
    store.writeDayFile('v', 1998, 3, 5, "hsk", {RecordBytes(4).put32(0, 7)});
    std::ifstream file(store.dayFilePath('v', 1998, 3, 5, "hsk"), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    // 36 bytes are a 32-byte day-file header followed by the one 4-byte record; the big-endian 7
    // lands in the last byte.
    ASSERT_EQ(bytes.size(), 36u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 32), l1test::dayFileHeader());
    EXPECT_EQ(bytes[35], 7);
    store.exportEnvironment();
    // exportEnvironment publishes base('v') under this variable, so child processes can find the
    // store.
    EXPECT_EQ(std::string(std::getenv("L1_VAM_DATA_BASE_DIRECTORY")), store.base('v'));
  }
  EXPECT_FALSE(std::filesystem::exists(root));
}

TEST(Support, RunProgramCapturesLargeOutputsStatusAndEnvironment) {
  // The child writes a million bytes to stdout and 700,000 to stderr before exiting with 3; all
  // three results must come back intact.
  const RunResult big = l1test::runProgram(
      "/bin/sh", {"-c", "head -c 1000000 /dev/zero | tr '\\0' o; head -c 700000 /dev/zero | tr '\\0' e >&2; exit 3"}, {});
  EXPECT_EQ(big.out, std::string(1000000, 'o'));
  EXPECT_EQ(big.err, std::string(700000, 'e'));
  EXPECT_EQ(big.status, 3);

  // The inherited value is replaced by the entry in the third argument, and EXTRA is added
  // alongside it.
  setenv("L1_SUPPORT_TEST", "inherited", 1);
  const RunResult env =
      l1test::runProgram("/bin/sh", {"-c", "echo $L1_SUPPORT_TEST $EXTRA"}, {"L1_SUPPORT_TEST=replaced", "EXTRA=x"});
  EXPECT_EQ(env.out, "replaced x\n");
  // Death by a signal is reported as 128 plus the signal number, and SIGTERM is 15.
  EXPECT_EQ(l1test::runProgram("/bin/sh", {"-c", "kill -TERM $$"}, {}).status, 128 + 15);
  // A program that cannot be started gives status 127, as a shell does.
  EXPECT_EQ(l1test::runProgram("/nonexistent/tool", {}, {}).status, 127);
}

TEST(Support, RunInChild) {
  const RunResult returned = l1test::runInChild([] {
    std::printf("out");
    std::fprintf(stderr, "err");
  });
  EXPECT_EQ(returned.out, "out");
  EXPECT_EQ(returned.err, "err");
  EXPECT_EQ(returned.status, 0);
  // std::exit flushes stdio buffers, so output still waiting in the buffer is captured and the
  // exit code comes through.
  const RunResult exited = l1test::runInChild([] {
    std::printf("buffered");
    std::exit(1);
  });
  EXPECT_EQ(exited.out, "buffered");
  EXPECT_EQ(exited.status, 1);
}

}  // namespace
