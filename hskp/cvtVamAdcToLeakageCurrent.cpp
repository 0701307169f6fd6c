/*
 * Builds a slope and offset per leakage channel on the first call, from the channel's resistance
 * and zero code, so each later conversion is one multiply-add on the scaled voltage.
 */
#include "hskp/cvtVamAdcToLeakageCurrent.h"

#include "store/l1store.h"
#include "hskp/cvtVamAdcToScaledVoltage.h"

namespace {
constexpr int32_t channelCount = 44;

struct ChannelLine {
  int32_t channel;
  double kOhm;       // resistance R
  int32_t zeroCode;  // code Z of zero current
};

constexpr ChannelLine channelLines[] = {
    {24, 140.2, 603}, {25, 140.2, 632}, {26, 69.84, 569}, {27, 45.86, 601}, {28, 29.82, 593}, {29, 15.95, 602},
    {30, 10.6, 605},  {31, 239.7, 733}, {32, 140.2, 640}, {33, 140.2, 638}, {34, 69.84, 570}, {35, 45.86, 601},
    {36, 29.82, 594}, {37, 15.95, 601}, {38, 10.6, 604},  {39, 239.7, 729},
};
}  // namespace

float cvtVamAdcToLeakageCurrent(int32_t channel, int32_t adcCode) {
  static int32_t first = 1;
  static double slope[channelCount];
  static double offset[channelCount];
  if (first) {
    first = 0;
    double kOhm[channelCount];
    int32_t zeroCode[channelCount];
    for (int32_t c = 0; c < channelCount; ++c) {
      kOhm[c] = 1.0;
      zeroCode[c] = 600;
    }
    for (const ChannelLine &line : channelLines) {
      kOhm[line.channel] = line.kOhm;
      zeroCode[line.channel] = line.zeroCode;
    }
    for (int32_t c = 0; c < channelCount; ++c) {
      // kOhm x 0.001 is megohms, and volts over megohms is microamperes.
      const double mOhm = kOhm[c] * 0.001;
      slope[c] = 1.0 / mOhm;
      // The offset makes the current 0 at the zero code. Channel 24 has R 0.1402 megohm and Z 603;
      // code 613 lies 10 steps of -0.00975 V above Z, giving -0.0975 / 0.1402, about -0.70
      // microamperes.
      offset[c] = -(static_cast<double>(cvtVamAdcToScaledVoltage(zeroCode[c])) / mOhm);
    }
  }
  if (channel < 0 || channel >= channelCount || (adcCode & 0xFFFF) > 1023) return QuvNaN();
  const double v = cvtVamAdcToScaledVoltage(adcCode);
  return static_cast<float>(slope[channel] * v + offset[channel]);
}
