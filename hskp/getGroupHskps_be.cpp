#include "frame/level11Grouper.hpp"

#include "hskp/bolmConversions.h"
#include "hskp/hskpGroupers.h"

namespace {

// Monitor channel of each monitor element: +5V, +6V, -6V, +7.3V, -7.3V,
// +12V, -12V, +13.4V, -13.4V, +15V, +19V, MCP1, MCP2, HVPS 1 to 4, PloxPS A
// and B.
constexpr int32_t monitorChannel[19] = {5, 8, 9, 0, 15, 10, 11, 3, 4, 1, 2, 16, 17, 18, 19, 20, 21, 22, 23};

// Leakage channel of each PostDC element and the dac element whose code it
// is converted with; noDac: none, the channel's own control voltage applies.
constexpr int32_t noDac = -1;
struct PostDcChannel {
  int32_t channel;
  int32_t dac;
};
constexpr PostDcChannel postDcChannel[32] = {
    {24, noDac}, {25, noDac}, {28, noDac}, {32, noDac}, {34, noDac}, {40, noDac}, {42, noDac}, {48, noDac},  // E1A-E7AB
    {50, noDac}, {54, 6},     {30, 0},     {36, 1},     {38, 2},     {44, 3},     {46, 4},     {52, 5},      // E8AB-G7AB
    {26, noDac}, {27, noDac}, {29, noDac}, {33, noDac}, {35, noDac}, {41, noDac}, {43, noDac}, {49, noDac},  // E1C-E7CD
    {51, noDac}, {55, 13},    {31, 7},     {37, 8},     {39, 9},     {45, 10},    {47, 11},    {53, 12},     // E8CD-G7CD
};
constexpr int32_t noDacSetting = 255;

void deriveBolmHskp(const L1BolmHskp &in, L1_1BolmHskp &out) {
  out.scClock = in.scClock;
  out.timeStamp = in.timeStamp;
  out.microseconds = in.microseconds;
  for (int k = 0; k < 19; ++k) out.monitorValue[k] = cvtBolmAdcToMonitorValue(monitorChannel[k], in.monitor[k]);
  for (int k = 0; k < 28; ++k) out.temperatureDegC[k] = cvtBolmAdcToDegC(in.temperature[k]);
  for (int k = 0; k < 32; ++k) {
    const PostDcChannel &p = postDcChannel[k];
    const int32_t dacCode = p.dac == noDac ? noDacSetting : in.dac[p.dac];
    out.leakageCurrent[k] = cvtBolmAdcToLeakageCurrent(p.channel, in.postDc[k], dacCode);
  }
  for (int k = 0; k < 14; ++k) out.dacVoltage[k] = cvtBolmDacToControlVoltage(in.dac[k]);

  L1_1BolmHskpQuality &q = out.quality;
  for (int k = 0; k < 19; ++k) q.monitorValue[k] = in.quality.monitor[k];
  for (int k = 0; k < 28; ++k) q.temperatureDegC[k] = in.quality.temperature[k];
  for (int k = 0; k < 32; ++k) {
    const PostDcChannel &p = postDcChannel[k];
    q.leakageCurrent[k] = in.quality.postDc[k];
    if (p.dac != noDac) q.leakageCurrent[k] |= in.quality.dac[p.dac];
  }
  for (int k = 0; k < 14; ++k) q.dacVoltage[k] = in.quality.dac[k];
}

}  // namespace

L1_1BolmHskp *getGroupHskps_be(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static L1_1BolmHskp *allocatedMemory = nullptr;
  return groupLevel11(start, stop, keep, getGroupHskps_b, "L1BolmHskp", "L1_1BolmHskp", allocatedMemory, deriveBolmHskp);
}
