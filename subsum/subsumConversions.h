// Housekeeping codes of subsets and summaries in engineering units.  Each
// code (0 to 254) is widened to double, the formula evaluated in double
// precision and the result rounded once to float; a code of 255 has no value
// and gives QuvNaN().
#pragma once

#include <bit>
#include <cstdint>

#include "store/l1store.h"


// The doubles nearest the decimal constants, written by their bits.
inline constexpr double kVoltsPerCode = std::bit_cast<double>(0x3FC344E50C5EB314ull);         // 0.15054
inline constexpr double kVamAmperesPerCode = std::bit_cast<double>(0x3F7856A37AC3EB7Dull);    // 0.005942
inline constexpr double kBolmAmperesPerCode = std::bit_cast<double>(0x3F76F21F6CACD185ull);   // 0.005602
inline constexpr double kDegreesPerCode = std::bit_cast<double>(0xBFE4141205BC01A3ull);       // -0.62745
inline constexpr double kDegreesAtCodeZero = std::bit_cast<double>(0x4059000000000000ull);    // 100.0
static_assert(kVoltsPerCode == 0.15054 && kVamAmperesPerCode == 0.005942 && kBolmAmperesPerCode == 0.005602 &&
              kDegreesPerCode == -0.62745 && kDegreesAtCodeZero == 100.0);

float cvtSubsumCodeToVolts(uint8_t code);        // MainBusVoltage
float cvtSubsumCodeToVamAmperes(uint8_t code);   // VamCurrent
float cvtSubsumCodeToBolmAmperes(uint8_t code);  // BolmCurrent
float cvtSubsumCodeToDegC(uint8_t code);         // the three temperatures
