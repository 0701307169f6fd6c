// No calibration: every code gives the quiet NaN (see the header).
#include "hskp/cvtVamAdcToDegC.h"

#include "hskp/conversionNaN.hpp"

float cvtVamAdcToDegC(int32_t) { return conversionNaN(); }
