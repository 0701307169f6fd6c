// The unpacked-event print routines on events unpacked from cycles built in
// memory: the fields of blocks an event does not carry.
#include <gtest/gtest.h>

#include <vector>

#include "events/bolmEvents.h"
#include "events/dumpRoutines.h"
#include "events/vamEvents.h"
#include "tests/events/eventCycles.hpp"
#include "tests/support/printedLines.hpp"

namespace {

using eventtest::withTrailer;

TEST(DumpL1_1VamEvent, EventWithoutOptionalBlocks) {
  // Header only: no peak time (255 and -01, one character wider than their
  // segments), no stimulation block, no strips, no stack pulse heights.
  const auto cycle = eventtest::cycle<L1VamEventCycle>(withTrailer({0x05, 0x07, 0x00, 0x00, 0x00}), 1);
  // The array starts zeroed; unpackEventCycle_v returns how many events it filled, checked to be 1
  // before events[0] is printed.
  L1_1VamEvent events[2] = {};
  ASSERT_EQ(unpackEventCycle_v(cycle.get(), events), 1);
  const std::vector<std::string> lines = l1test::printedLines([&] { dumpL1_1VamEvent(events[0]); });
  // The dump gives 39 lines in all, and expectLines compares only the listed 1-based line numbers
  // with their full text.
  ASSERT_EQ(lines.size(), 39u);
  // Every absent value in this table prints as -1, so the same row string ends each checked label.
  const std::string row = "    -1   -1     -1   -1     -1   -1     -1   -1";
  l1test::expectLines(lines, {
      {4, " EventNo.: 0000000000   00/32" + row},
      {7, "        BufferId: 007   03/35" + row},
      {13, "    Status/Range A: 1/0 09/41" + row},
      {19, "      Peak Time M1: 255 15/47" + row},
      {20, "      Peak time M2: 255 16/48" + row},
      {21, "      Peak Time T1: 255 17/49" + row},
      {22, "   M1GndSideOffset: -01 18/50" + row},
      {25, "    M2HvSideOffset: -01 21/53" + row},
      {27, " t1a:   -1  t1b:   -1   23/55" + row},
      {28, " t1a:   -1  t1b:   -1   24/56" + row},
      {37, "     Stim Mask: ffff     MatrixGndSide: 255    vref: 255   gain_f1: 255 "},
      {38, "  Cal Sequence: 65535    AMatrixHvSide: 255   vref1: 255   gain_f2: 255 "},
      {39, "                         BMatrixHvSide: 255   vref2: 255 "},
  });
}

TEST(DumpbeBolmEvt, EventWithoutBlobsSecondTelescopeOrStimulation) {
  // The trailer offset 300 and event offset 5, with eventNumberBase 0, give the header's Event No
  // 300 and 5, and the default stamp with 250000 microseconds gives 10:00:00.250000.
  const auto cycle = eventtest::cycle<L1BolmEventCycle>(
      withTrailer({13, 0x00, 0x00, 0x00, 0, 0, 0x00, 0x00, 0x12, 0x34, 0x56, 0x78, 0x90}, 300, 5), 1, 0);
  L1_1BolmEvent events[2] = {};
  ASSERT_EQ(unpackEventCycle_b(cycle.get(), events), 1);
  const std::vector<std::string> lines = l1test::printedLines([&] { dumpbe_bolmEvt(events[0]); });
  // The dump gives 30 lines; the blob columns, the absent telescope's e and g values and the
  // stimulation fields show their empty forms.
  ASSERT_EQ(lines.size(), 30u);
  // Each missing blob prints as two -1 fields and a 0, and the checked blob lines repeat this
  // pattern with fixed spacing between columns.
  const std::string noBlob = "   -1  -1      0";
  l1test::expectLines(lines, {
      {1, "BOLM Normal Event - 05-Mar-1998 10:00:00.250000         Event No:        300  5 "},
      {4, noBlob + "     " + noBlob + "      " + noBlob + "     " + noBlob},
      {11, noBlob + "     " + noBlob + "      " + noBlob},
      {14, "     npix:      0      e1:  291    g2:   -1          e1:   -1    g2:   -1 "},
      {16, "   buffer:  0          e2: 1929    g4:   -1          e2:   -1    g4:   -1 "},
      {17, "      age:  0          e3:   -1    g5:   -1          e3:   -1    g5:   -1 "},
      {21, "   hazard: 0           e7:   -1    range: 2          e7:   -1    range: 0 "},
      {22, "  2nd Tel: 0           e8:   -1    no. guards: 0     e8:   -1    no. guards: 0 "},
      {23, " guard or: 0           e9:   -1    tags: 0000        e9:   -1    tags: 0000 "},
      {28, "   center high gain: ff      center DAC level: 255      center pulsers: ff "},
      {29, "    guard high gain: ff       guard DAC level: 255       guard pulsers: ff "},
      {30, "                               PLOX LED pulse: 255 "},
  });
}

}  // namespace
