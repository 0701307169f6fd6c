/*
 * Converts a second-instrument PostDC ADC code to microamperes as (V - (Vc x slope + offset)) x
 * scale. V is the code's scaled voltage and Vc a control voltage. The per-channel coefficients are
 * copied on the first call from postDcChannels into 88-entry tables indexed by channel.
 */
#include "hskp/bolmConversions.h"
#include "store/l1store.h"

namespace {
constexpr int32_t channelCount = 88;
constexpr uint32_t noDacSetting = 255;

// Scale factors of the three kinds of PostDC channel.
constexpr double eSmall = -62.807881773399004;
constexpr double eLarge = -94.4479425163895;
constexpr double grid = -4.172112194631548;

struct Coefficients {
  int32_t channel;
  double slope;
  double offset;
  // ctlVolt is the control voltage used when the DAC code is 255. The grid channels have 0 here.
  double ctlVolt;
  double scaleFactor;
};

constexpr Coefficients postDcChannels[] = {
    {24, 0.0923, -0.4604, 6.0, eSmall},  // E1A
    {25, 0.0922, -0.4507, 6.0, eSmall},  // E1B
    {26, 0.0921, -0.4659, 6.0, eSmall},  // E1C
    {27, 0.0926, -0.4656, 6.0, eSmall},  // E1D
    {28, 0.0917, -0.4535, 12.0, eSmall}, // E2AB
    {29, 0.0923, -0.4664, 12.0, eSmall}, // E2CD
    {30, 5.2911, 0.8908, 0.0, grid},     // G2AB
    {31, 5.2911, 0.8427, 0.0, grid},     // G2CD
    {32, 0.2325, -0.5217, 12.0, eLarge}, // E3AB
    {33, 0.2311, -0.5213, 12.0, eLarge}, // E3CD
    {34, 0.2343, -0.5195, 12.0, eLarge}, // E4AB
    {35, 0.2342, -0.5319, 12.0, eLarge}, // E4CD
    {36, 5.2911, 2.2739, 0.0, grid},     // G3AB
    {37, 5.2911, 2.3594, 0.0, grid},     // G3CD
    {38, 5.2911, 2.4014, 0.0, grid},     // G4AB
    {39, 5.2911, 2.4213, 0.0, grid},     // G4CD
    {40, 0.2349, -0.5252, 12.0, eLarge}, // E5AB
    {41, 0.2331, -0.5313, 12.0, eLarge}, // E5CD
    {42, 0.2335, -0.5294, 12.0, eLarge}, // E6AB
    {43, 0.2341, -0.54, 12.0, eLarge},   // E6CD
    {44, 5.2911, 2.3127, 0.0, grid},     // G5AB
    {45, 5.2911, 2.3309, 0.0, grid},     // G5CD
    {46, 5.2911, 2.2971, 0.0, grid},     // G6AB
    {47, 5.2911, 2.3396, 0.0, grid},     // G6CD
    {48, 0.2334, -0.5381, 12.0, eLarge}, // E7AB
    {49, 0.235, -0.5166, 12.0, eLarge},  // E7CD
    {50, 0.2351, -0.5251, 12.0, eLarge}, // E8AB
    {51, 0.2342, -0.5156, 12.0, eLarge}, // E8CD
    {52, 5.2911, 2.3363, 0.0, grid},     // G7AB
    {53, 5.2911, 2.262, 0.0, grid},      // G7CD
    {54, 5.2911, 1.0582, 0.0, grid},     // E9AB
    {55, 5.2911, 1.0692, 0.0, grid},     // E9CD
};
}  // namespace

float cvtBolmAdcToLeakageCurrent(int32_t channel, int32_t adcCode, int32_t dacCode) {
  static int32_t first = 1;
  static double slope[channelCount];
  static double offset[channelCount];
  static double CtlVolt[channelCount];
  static double ScaleFactor[channelCount];
  if (first) {
    first = 0;
    // Zeroing every entry first makes each channel without an entry give (v - 0) x 0 = 0.
    for (int32_t c = 0; c < channelCount; ++c) slope[c] = offset[c] = CtlVolt[c] = ScaleFactor[c] = 0.0;
    for (const Coefficients &k : postDcChannels) {
      slope[k.channel] = k.slope;
      offset[k.channel] = k.offset;
      CtlVolt[k.channel] = k.ctlVolt;
      ScaleFactor[k.channel] = k.scaleFactor;
    }
  }
  // Only the low 8 bits of the DAC code count, so -1 and 0x1FF both read as 255, no DAC setting.
  const uint32_t dac = static_cast<uint32_t>(dacCode) & 0xFFu;
  if (channel < 0 || channel >= channelCount || (adcCode & 0xFFFF) > 1023 || (dac > 127 && dac != noDacSetting))
    return QuvNaN();
  // Example: channel 24 with DAC code 255 uses 6.0 V, so the expected voltage is 6.0 x 0.0923 -
  // 0.4604 = 0.0934. A scaled voltage of 1.0934 then gives 1.0 x -62.81, about -62.8 microamperes.
  const double vc = dac != noDacSetting ? static_cast<double>(cvtBolmDacToControlVoltage(static_cast<int32_t>(dac)))
                                        : CtlVolt[channel];
  const double v = cvtBolmAdcToScaledVoltage(adcCode);
  return static_cast<float>((v - (vc * slope[channel] + offset[channel])) * ScaleFactor[channel]);
}
