/*
 * Converts a second-instrument thermistor ADC code to degrees Celsius through a 1024-entry table
 * built on the first call. Each code's scaled voltage gives the thermistor resistance of a divider
 * with a 30.1 kilohm resistor on a 5 V supply, held within the calibrated range, and the
 * temperature is interpolated from the per-degree resistance table in log10 of the resistance.
 */
#include <cmath>

#include "hskp/bolmConversions.h"
#include "store/l1store.h"

namespace {
// Thermistor resistance in kilohms at -40 to +150 degrees C, one entry per
// degree, strictly falling; the interpolation relies on that order.
constexpr double CalibKOhm[191] = {
    884.6,  830.9,  780.8,  733.9,  690.2,  649.3,  611.0,  575.2,  541.7,  510.4,   // -40
    481.0,  453.5,  427.7,  403.5,  380.9,  359.6,  339.6,  320.9,  303.3,  286.7,   // -30
    271.2,  256.5,  242.8,  229.8,  217.6,  206.2,  195.4,  185.2,  175.6,  166.6,   // -20
    158.0,  150.0,  142.4,  135.2,  128.5,  122.1,  116.0,  110.3,  104.9,  99.8,    // -10
    94.98,  90.41,  86.09,  81.99,  78.11,  74.44,  70.95,  67.66,  64.53,  61.56,   // 0
    58.75,  56.07,  53.54,  51.13,  48.84,  46.67,  44.5,   42.64,  40.77,  38.99,   // 10
    37.3,   35.7,   34.17,  32.71,  31.32,  30.0,   28.74,  27.54,  26.4,   25.31,   // 20
    24.27,  23.28,  22.33,  21.43,  20.57,  19.74,  18.96,  18.21,  17.49,  16.8,    // 30
    16.15,  15.52,  14.92,  14.35,  13.8,   13.28,  12.77,  12.29,  11.83,  11.39,   // 40
    10.97,  10.57,  10.18,  9.807,  9.45,   9.109,  8.781,  8.467,  8.166,  7.876,   // 50
    7.599,  7.332,  7.076,  6.83,   6.594,  6.367,  6.148,  5.94,   5.738,  5.545,   // 60
    5.359,  5.18,   5.007,  4.842,  4.682,  4.529,  4.381,  4.239,  4.102,  3.97,    // 70
    3.843,  3.72,   3.602,  3.489,  3.379,  3.273,  3.172,  3.073,  2.979,  2.887,   // 80
    2.799,  2.714,  2.632,  2.552,  2.476,  2.402,  2.331,  2.262,  2.195,  2.131,   // 90
    2.059,  2.009,  1.95,   1.894,  1.84,   1.788,  1.737,  1.688,  1.64,   1.594,   // 100
    1.55,   1.507,  1.465,  1.425,  1.386,  1.348,  1.311,  1.276,  1.241,  1.206,   // 110
    1.176,  1.145,  1.114,  1.085,  1.057,  1.029,  1.002,  0.9763, 0.9511, 0.9287,  // 120
    0.903,  0.88,   0.8577, 0.8361, 0.815,  0.7945, 0.7748, 0.7555, 0.7369, 0.7188,  // 130
    0.7012, 0.6841, 0.6675, 0.6513, 0.6366, 0.6203, 0.6055, 0.5911, 0.5771, 0.5635,  // 140
    0.5502,                                                                          // 150
};

constexpr double seriesKOhm = 30.1;  // the divider's fixed resistor
constexpr double supplyVolts = 5.0;
}  // namespace

float cvtBolmAdcToDegC(int32_t adcCode) {
  // NumCalibPts also serves as the first-call flag: it is 0 until the table is built, then 191,
  // the number of calibration points.
  static int32_t NumCalibPts = 0;
  static float DegC[1024];
  if (NumCalibPts == 0) {
    NumCalibPts = 191;
    // Resistance of every code, held within the calibrated range.
    double kOhm[1024];
    for (int32_t i = 0; i < 1024; ++i) {
      const double v = cvtBolmAdcToScaledVoltage(i);
      // Divider relation R = V / (5 - V) x 30.1: at 2.5 V this gives 30.1 kilohms. A negative
      // voltage gives a negative value, which the clamp below raises to 0.5502 (150 degrees). A
      // voltage near 5 V gives a large value, which is lowered to 884.6 (-40 degrees).
      kOhm[i] = (v / (supplyVolts - v)) * seriesKOhm;
      if (kOhm[i] > CalibKOhm[0]) kOhm[i] = CalibKOhm[0];
      if (kOhm[i] < CalibKOhm[NumCalibPts - 1]) kOhm[i] = CalibKOhm[NumCalibPts - 1];
    }
    // The resistances fall with the code: one sweep converts every code by
    // interpolating the temperature in log10 of the resistance between the
    // two calibration points around it.
    int32_t c = 0;
    for (int32_t j = 1; j < NumCalibPts; ++j) {
      const double a = std::log10(CalibKOhm[j - 1]);
      const double b = std::log10(CalibKOhm[j]);
      const double tLow = (j - 1) - 40.0;
      const double tHigh = j - 40.0;
      // c only moves forward, so each code is written once, by the first interval whose lower
      // resistance it reaches. The clamp to CalibKOhm[190] lets the last interval take every
      // remaining code, so all 1024 entries are filled.
      while (c <= 1023 && kOhm[c] >= CalibKOhm[j]) {
        const double l = std::log10(kOhm[c]);
        // Linear in log10 R between the two points: 30.1 kilohms lies between 31.32 (24 degrees)
        // and 30.0 (25 degrees), which gives 25 - log(30.1/30.0)/log(31.32/30.0), about 24.92
        // degrees.
        DegC[c] = static_cast<float>(((l - a) / (b - a)) * tHigh + ((b - l) / (b - a)) * tLow);
        ++c;
      }
    }
  }
  // Only the low 16 bits count: 0x10005 reads as code 5, while -1 becomes 0xFFFF and gives the
  // NaN.
  const uint32_t code = static_cast<uint32_t>(adcCode) & 0xFFFFu;
  if (code > 1023) return QuvNaN();
  return DegC[code];
}
