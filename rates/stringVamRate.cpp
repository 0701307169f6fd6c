/*
 * Maps the low byte of a rate code to the name of the value it numbers. Counts and counters have
 * fixed names. The buffer and class ranges get an indexed name, built in one static buffer that
 * the next call overwrites. Codes beyond 212 get the empty text.
 */
#include <cstdio>
#include <iterator>

#include "rates/highRates.h"

namespace {

// Codes 0 to 97: the reject counts, then the valid counts, in value-number order.
const char *const countNames[] = {
    "RejcntsM1a",       "RejcntsM1ha",      "RejcntsM2a",       "RejcntsM2ha",     "RejcntsT1a",
    "RejcntsT2a",       "RejcntsT3a",       "RejcntsT4a",       "RejcntsT5a",      "RejcntsT6a",
    "RejcntsT7a",       "RejcntsT8a",       "RejcntsM12a",      "RejcntsMora",     "RejcntsHora",
    "RejcntsHiza",      "RejcntsMaybeHiza", "RejcntsZ2a",       "RejcntsMaybeZ2a", "RejcntsMaybeZ1a",
    "RejcntsM1b",       "RejcntsM1hb",      "RejcntsM2b",       "RejcntsM2hb",     "RejcntsT1b",
    "RejcntsT2b",       "RejcntsT3b",       "RejcntsT4b",       "RejcntsT5b",      "RejcntsT6b",
    "RejcntsT7b",       "RejcntsT8b",       "RejcntsM12b",      "RejcntsMorb",     "RejcntsHorb",
    "RejcntsHizb",      "RejcntsMaybeHizb", "RejcntsZ2b",       "RejcntsMaybeZ2b", "RejcntsMaybeZ1b",
    "RejcntsRejfast",   "RejcntsStimCoin",  "RejcntsHazard",    "RejcntsAdc2a",    "RejcntsAdc3a",
    "RejcntsAdc2b",     "RejcntsAdc3b",     "RejcntsCoinRate0", "RejcntsCoinRate1",
    "VldcntsM1a",       "VldcntsM1ha",      "VldcntsM2a",       "VldcntsM2ha",     "VldcntsT1a",
    "VldcntsT2a",       "VldcntsT3a",       "VldcntsT4a",       "VldcntsT5a",      "VldcntsT6a",
    "VldcntsT7a",       "VldcntsT8a",       "VldcntsM12a",      "VldcntsMora",     "VldcntsHora",
    "VldcntsHiza",      "VldcntsMaybeHiza", "VldcntsZ2a",       "VldcntsMaybeZ2a", "VldcntsMaybeZ1a",
    "VldcntsM1b",       "VldcntsM1hb",      "VldcntsM2b",       "VldcntsM2hb",     "VldcntsT1b",
    "VldcntsT2b",       "VldcntsT3b",       "VldcntsT4b",       "VldcntsT5b",      "VldcntsT6b",
    "VldcntsT7b",       "VldcntsT8b",       "VldcntsM12b",      "VldcntsMorb",     "VldcntsHorb",
    "VldcntsHizb",      "VldcntsMaybeHizb", "VldcntsZ2b",       "VldcntsMaybeZ2b", "VldcntsMaybeZ1b",
    "VldcntsRejFast",   "VldcntsStimCoin",  "VldcntsHazard",    "VldcntsAdc2a",    "VldcntsAdc3a",
    "VldcntsAdc2b",     "VldcntsAdc3b",     "VldcntsCoinRate0", "VldcntsCoinRate1",
};

// Codes 202 to 212: live times and counters.
const char *const counterNames[] = {"livetim", "helivet", "hylivet", "ntagint", "nvldint", "nevproc",
                                      "nrtproc", "nbadid",  "ncebful", "nrebful", "nhdwrej"};

// The code ranges in stringVamRate depend on these lengths, so a table of any other length fails
// the build.
static_assert(std::size(countNames) == 98);
static_assert(std::size(counterNames) == 11);

}  // namespace

extern "C" const char *stringVamRate(uint32_t code) {
  static char stringRate[32];
  // Only the low byte counts, so code 256 gets the same name as code 0.
  const unsigned c = code & 0xFFu;
  if (c < 98) return countNames[c];
  if (c < 194) {
    // Codes 98 to 193 are buffers 32 to 127: code 98 gives "buffer[32]" and code 193 gives
    // "buffer[127]".
    std::snprintf(stringRate, sizeof stringRate, "buffer[%u]", c - 66);
    return stringRate;
  }
  if (c < 198) {
    // Codes 194 to 197 give clasacc[0] to clasacc[3].
    std::snprintf(stringRate, sizeof stringRate, "clasacc[%u]", c - 194);
    return stringRate;
  }
  if (c < 202) {
    // Codes 198 to 201 give clastot[0] to clastot[3].
    std::snprintf(stringRate, sizeof stringRate, "clastot[%u]", c - 198);
    return stringRate;
  }
  // Code 202 gives "livetim" and code 212 gives "nhdwrej".
  if (c < 213) return counterNames[c - 202];
  // Codes 213 to 255 have no name.
  return "";
}
