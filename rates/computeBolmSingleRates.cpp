/*
 * Turns each of the 48 single counts of a second-instrument Level 1 record into a rate scaled by
 * nhdwrej / (nrtproc * livetim), reading the counters that computeBolmMiscRates already stored in
 * the output, and ORs their quality bytes into every single quality byte. Member-pointer tables
 * built from one name list let a single loop walk both records in step.
 */
#include "rates/bolmRateArithmetic.hpp"

namespace {

#define BOLM_L1_SINGLE(name) &L1BolmLowPriorityRate::name,
#define BOLM_L11_SINGLE(name) &L1_1BolmLowPriorityRate::name,
constexpr uint32_t L1BolmLowPriorityRate::*kCount[BOLM_LO_SINGLE_COUNT] = {BOLM_SINGLE_COUNTS(BOLM_L1_SINGLE)};
constexpr float L1_1BolmLowPriorityRate::*kRate[BOLM_LO_SINGLE_COUNT] = {BOLM_SINGLE_COUNTS(BOLM_L11_SINGLE)};
#undef BOLM_L1_SINGLE
#undef BOLM_L11_SINGLE

// The list is the record order of both records: single count i lies at 12 + 4i.
#define BOLM_L1_OFFSET(name) offsetof(L1BolmLowPriorityRate, name),
#define BOLM_L11_OFFSET(name) offsetof(L1_1BolmLowPriorityRate, name),
constexpr std::size_t kCountOffset[] = {BOLM_SINGLE_COUNTS(BOLM_L1_OFFSET)};
constexpr std::size_t kRateOffset[] = {BOLM_SINGLE_COUNTS(BOLM_L11_OFFSET)};
#undef BOLM_L1_OFFSET
#undef BOLM_L11_OFFSET
constexpr bool inRecordOrder(const std::size_t (&offsets)[BOLM_LO_SINGLE_COUNT]) {
  for (std::size_t i = 0; i < BOLM_LO_SINGLE_COUNT; ++i)
    if (offsets[i] != 12 + 4 * i) return false;
  return true;
}
// A field out of place in either record, or a name list out of step with singleQuality, fails the
// build here.
static_assert(inRecordOrder(kCountOffset), "single counts out of record order");
static_assert(inRecordOrder(kRateOffset), "single rates out of record order");

}  // namespace

// Single rate = nhdwrej / (nrtproc * livetim) * count, the divisors floored.
void computeBolmSingleRates(const L1BolmLowPriorityRate *in, L1_1BolmLowPriorityRate *out) {
  const double lt = withFloor(static_cast<double>(out->livetim), kBolmMinimumLiveTime);
  const double rt = withFloor(static_cast<double>(out->nrtproc), kBolmMinimumProcessedRate);
  // Example: nhdwrej 100/s, nrtproc 50/s and livetim 2 s give factor 1; with nrtproc 0 the floor
  // 2^-8 is used, so the product stays above zero.
  const double factor = static_cast<double>(out->nhdwrej) / (rt * lt);
  const uint8_t quality = out->counterQuality[BOLM_LO_LIVETIM] | out->counterQuality[BOLM_LO_NRTPROC] |
                          out->counterQuality[BOLM_LO_NHDWREJ];
  for (int i = 0; i < BOLM_LO_SINGLE_COUNT; ++i) {
    out->*kRate[i] = static_cast<float>(factor * static_cast<double>(in->*kCount[i]));
    out->singleQuality[i] = in->singleQuality[i] | quality;
  }
}
