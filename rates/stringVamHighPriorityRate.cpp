#include <cstring>

#include "rates/highRates.h"

namespace {

constexpr std::size_t textSize = 64;
constexpr std::size_t resultSize = 128;

// Appends text to the text in a buffer of size bytes, cut to fit.
void appendText(char *to, std::size_t size, const char *text) {
  const std::size_t used = std::strlen(to);
  std::size_t length = std::strlen(text);
  if (length > size - 1 - used) length = size - 1 - used;
  std::memmove(to + used, text, length);
  to[used + length] = '\0';
}

// Copies text into a buffer of size bytes, cut to fit.
void copyText(char *to, std::size_t size, const char *text) {
  to[0] = '\0';
  appendText(to, size, text);
}

// Cuts the text at the first "CoinRate0" and appends the name of the mask's
// low byte, then likewise "CoinRate1" and the mask's high byte.
void substituteCoincidence(char *result, uint32_t mask) {
  static const char *const markers[2] = {"CoinRate0", "CoinRate1"};
  for (uint32_t which = 0; which < 2; ++which) {
    char *at = std::strstr(result, markers[which]);
    if (at == nullptr) continue;
    *at = '\0';
    const std::size_t used = static_cast<std::size_t>(at - result);
    copyText(at, resultSize - used, stringVamCoinRate(mask, which));
  }
}

// Joins the part in result (its text also in part) with the name of its
// partner code: when the partner's name begins with the part's stem (the
// part less its last character), both become the stem; otherwise both
// become "part + partner".  An empty part has no character to cut: its
// stem is the empty text, so it stays empty.
void joinPartner(char *result, char *part, uint32_t partnerCode) {
  const std::size_t length = std::strlen(result);
  if (length > 0) result[length - 1] = '\0';
  char partner[textSize];
  copyText(partner, sizeof partner, stringVamRate(partnerCode & 0xFFu));
  if (std::strncmp(partner, result, std::strlen(result)) == 0) {
    copyText(part, textSize, result);
    return;
  }
  copyText(result, resultSize, part);
  appendText(result, resultSize, " + ");
  appendText(result, resultSize, partner);
  copyText(part, textSize, result);
}

}  // namespace

extern "C" const char *stringVamHighPriorityRate(uint32_t word, uint32_t mask) {
  static char stringRate[resultSize];
  VamHighPriorityRateDef def;
  expandVamHighPriorityRateDef(word, &def);
  mask &= 0xFFFFu;

  copyText(stringRate, sizeof stringRate, stringVamRate(def.firstCode));
  substituteCoincidence(stringRate, mask);
  if (!def.compoundFlag) return stringRate;

  char firstPart[textSize];
  copyText(firstPart, sizeof firstPart, stringRate);
  if (def.pairFlag) joinPartner(stringRate, firstPart, def.firstCode + 20u);
  if (!def.ratioFlag) return stringRate;

  copyText(stringRate, sizeof stringRate, stringVamRate(def.secondCode));
  substituteCoincidence(stringRate, mask);
  char secondPart[textSize];
  copyText(secondPart, sizeof secondPart, stringRate);
  if (def.pairFlag) joinPartner(stringRate, secondPart, def.secondCode + 20u);

  // A reject part over the valid part of the same detector is named by
  // what follows "Rejcnts" and "Vldcnts".
  constexpr std::size_t prefix = 7;
  if (std::strncmp(firstPart, "Rejcnts", prefix) == 0 && std::strncmp(secondPart, "Vldcnts", prefix) == 0) {
    char firstTail[textSize];
    char secondTail[textSize];
    copyText(firstTail, sizeof firstTail, firstPart + prefix);
    copyText(secondTail, sizeof secondTail, secondPart + prefix);
    if (std::strcmp(firstTail, secondTail) == 0) {
      copyText(stringRate, sizeof stringRate, firstTail);
      return stringRate;
    }
  }
  copyText(stringRate, sizeof stringRate, "(");
  appendText(stringRate, sizeof stringRate, firstPart);
  appendText(stringRate, sizeof stringRate, ")/Eff + ");
  appendText(stringRate, sizeof stringRate, secondPart);
  return stringRate;
}
