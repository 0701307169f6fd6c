/*
 * Builds the first instrument's housekeeping in engineering units. groupLevel11 is given
 * getGroupHskps_v as the source of the Level 1 records and deriveVamHskp as the conversion of one
 * record into one L1_1VamHskp. deriveVamHskp copies the clock, time, cycle and status fields
 * unchanged and converts the monitor, temperature and PostDC codes. It also copies each value's
 * Level 1 quality byte.
 */
#include "hskp/getGroupHskps_ve.h"

#include "frame/level11Grouper.hpp"

#include "hskp/cvtVamAdcToDegC.h"
#include "hskp/cvtVamAdcToLeakageCurrent.h"
#include "hskp/cvtVamAdcToMonitorValue.h"
#include "hskp/hskpGroupers.h"

namespace {

// Monitor channel of each monitor element: +4V, +5V, +7V, -7V, +13V, -13V,
// +19V, currents A and B.
constexpr int32_t monitorChannel[9] = {20, 19, 21, 22, 17, 18, 16, 40, 41};
// PostDC element k (T1A to T8A, T1B to T8B) is leakage channel 24 + k.
constexpr int32_t firstLeakageChannel = 24;

void deriveVamHskp(const L1VamHskp &in, L1_1VamHskp &out) {
  out.scClock = in.scClock;
  out.timeStamp = in.timeStamp;
  out.microseconds = in.microseconds;
  out.cycleNumber = in.cycleNumber;
  // monitorChannel maps element to channel: element 0 (+4V) reads channel 20, whose factor 1/4.013
  // gives about four times its scaled voltage.
  for (int k = 0; k < 9; ++k) out.monitorValue[k] = cvtVamAdcToMonitorValue(monitorChannel[k], in.monitor[k]);
  for (int k = 0; k < 16; ++k) out.temperatureDegC[k] = cvtVamAdcToDegC(in.temperature[k]);
  for (int k = 0; k < 16; ++k)
    out.leakageCurrent[k] = cvtVamAdcToLeakageCurrent(firstLeakageChannel + k, in.postDc[k]);
  out.commandTableIndex = in.commandTableIndex;
  out.telemetrySide = in.telemetrySide;
  out.refreshEnable = in.refreshEnable;
  out.heaterAuto = in.heaterAuto;
  out.heaterLevel = in.heaterLevel;

  L1_1VamHskpQuality &q = out.quality;
  q.cycleNumber = in.quality.cycleNumber;
  for (int k = 0; k < 9; ++k) q.monitorValue[k] = in.quality.monitor[k];
  for (int k = 0; k < 16; ++k) q.temperatureDegC[k] = in.quality.temperature[k];
  for (int k = 0; k < 16; ++k) q.leakageCurrent[k] = in.quality.postDc[k];
  q.commandTableIndex = in.quality.commandTableIndex;
  q.telemetrySide = in.quality.telemetrySide;
  q.refreshEnable = in.quality.refreshEnable;
  q.heaterAuto = in.quality.heaterAuto;
  q.heaterLevel = in.quality.heaterLevel;
}

}  // namespace

L1_1VamHskp *getGroupHskps_ve(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  // allocatedMemory is the static slot that groupLevel11 is handed for the derived array between
  // calls.
  static L1_1VamHskp *allocatedMemory = nullptr;
  return groupLevel11(start, stop, keep, getGroupHskps_v, "L1VamHskp", "L1_1VamHskp", allocatedMemory, deriveVamHskp);
}
