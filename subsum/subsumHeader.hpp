// The head shared by every subset and summary record and its Level 1.1 form,
// and its derivation.
#pragma once

#include "subsum/subsumConversions.h"

// Copies the header words, spareByte, both MJF bytes and Quality.
template <typename Level1, typename Level1_1>
inline void copySubsumHeader(const Level1 &in, Level1_1 &out) {
  out.scClock = in.scClock;
  out.timeStamp = in.timeStamp;
  out.microseconds = in.microseconds;
  out.spareByte = in.spareByte;
  out.MJF[0] = in.MJF[0];
  out.MJF[1] = in.MJF[1];
  out.Quality = in.Quality;
}

// The three temperature codes in degrees Celsius.
template <typename Level1, typename Level1_1>
inline void convertSubsumTemperatures(const Level1 &in, Level1_1 &out) {
  out.InternalTemperature1 = cvtSubsumCodeToDegC(in.InternalTemperature1);
  out.InternalTemperature2 = cvtSubsumCodeToDegC(in.InternalTemperature2);
  out.InterfaceTemperature = cvtSubsumCodeToDegC(in.InterfaceTemperature);
}

// The head of a Level 1.1 subset or summary: header words copied, the five
// housekeeping codes in engineering units.
template <typename Level1, typename Level1_1>
inline void deriveVamSubsumHead(const Level1 &in, Level1_1 &out) {
  copySubsumHeader(in, out);
  out.MainBusVoltage = cvtSubsumCodeToVolts(in.MainBusVoltage);
  out.VamCurrent = cvtSubsumCodeToVamAmperes(in.VamCurrent);
  convertSubsumTemperatures(in, out);
  out.VamCoverTelltale = in.VamCoverTelltale;
}
template <typename Level1, typename Level1_1>
inline void deriveBolmSubsumHead(const Level1 &in, Level1_1 &out) {
  copySubsumHeader(in, out);
  out.MainBusVoltage = cvtSubsumCodeToVolts(in.MainBusVoltage);
  out.BolmCurrent = cvtSubsumCodeToBolmAmperes(in.BolmCurrent);
  convertSubsumTemperatures(in, out);
}
