/*
 * Fills the class rates of the first instrument's 96 buffers: each class count over the live time
 * of its buffer's type, times that class's clastot / clasacc ratio, with live times taken from
 * computeVamMiscRates, which runs first.
 */
#include "rates/lowRates.h"
#include "rates/vamRateArithmetic.hpp"

void computeVamDataClassRates(const L1VamLowPriorityRate *in, L1_1VamLowPriorityRate *out) {
  const double livetim = atLeast(static_cast<double>(out->livetim), minimumLiveTime);
  const double helivet = atLeast(static_cast<double>(out->helivet), minimumLiveTime);
  const double hylivet = atLeast(static_cast<double>(out->hylivet), minimumLiveTime);

  // clastot / clasacc per class; with clasacc 0 the divisor is clastot, or
  // 1.0 when that is 0 too.
  double ratio[VAM_LO_CLASS_COUNT];
  for (int c = 0; c < VAM_LO_CLASS_COUNT; ++c) {
    const double accepted = decodedVamValue(in->clasacc[c]);
    const double total = decodedVamValue(in->clastot[c]);
    // Example: clasacc 0 and clastot 5 give ratio 1; both 0 give 0 / 1 = 0.
    const double divisor = accepted != 0.0 ? accepted : (total != 0.0 ? total : 1.0);
    ratio[c] = total / divisor;
  }

  for (int k = 0; k < VAM_LO_BUFFER_COUNT; ++k) {
    double live = livetim;
    uint8_t liveQuality = out->miscQuality[0];
    // Types 0 and 1 take hylivet and helivet with their quality bytes; every other type keeps
    // livetim set above.
    switch (findVamBufferType(VAM_LO_FIRST_BUFFER + k)) {
      case 0:
        live = hylivet;
        liveQuality = out->miscQuality[2];
        break;
      case 1:
        live = helivet;
        liveQuality = out->miscQuality[1];
        break;
    }
    for (int c = 0; c < VAM_LO_CLASS_COUNT; ++c) {
      out->classRate[k][c] = static_cast<float>((ratio[c] / live) * static_cast<double>(in->classCount[k][c]));
      out->classRateQuality[k][c] = liveQuality | in->quality[VAM_LO_CLASACC_VALUE + c] |
                                    in->quality[VAM_LO_CLASTOT_VALUE + c] | in->QualityNumberEvents;
    }
  }
}
