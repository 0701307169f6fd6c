// Splitting, scaling and naming of the first instrument's high-priority
// rate-definition words.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rates/highRates.h"

namespace {

// The word layout these tests rely on: bits 0 to 7 hold the first code, 8 to 15 the second code,
// 16 to 18 and 19 to 21 the two spares, 22 ratio, 23 compound, 24 to 27 the prescale exponent and
// 28 pair; word() places the two codes and ORs the flags in.
constexpr uint32_t ratio = 1u << 22;
constexpr uint32_t compound = 1u << 23;
constexpr uint32_t pair = 1u << 28;
constexpr uint32_t prescale(uint32_t e) { return e << 24; }
constexpr uint32_t word(uint32_t first, uint32_t second, uint32_t flags) { return first | second << 8 | flags; }

TEST(ExpandVamHighPriorityRateDef, SplitsEveryField) {
  VamHighPriorityRateDef def;
  expandVamHighPriorityRateDef(pair | prescale(9) | ratio | 5u << 19 | 3u << 16 | 0x12u << 8 | 0x34u, &def);
  EXPECT_EQ(def.firstCode, 0x34);
  EXPECT_EQ(def.secondCode, 0x12);
  EXPECT_EQ(def.spare1, 3);
  EXPECT_EQ(def.spare2, 5);
  EXPECT_EQ(def.ratioFlag, 1);
  EXPECT_EQ(def.compoundFlag, 0);
  EXPECT_EQ(def.prescaleExponent, 9);
  EXPECT_EQ(def.pairFlag, 1);

  // With every bit set each field reaches the maximum of its width: 255 for the codes, 7 for the
  // three-bit spares, 15 for the four-bit exponent and 1 for each flag, listed in the struct's
  // field order.
  expandVamHighPriorityRateDef(0xFFFFFFFFu, &def);
  const VamHighPriorityRateDef all{255, 255, 7, 7, 1, 1, 15, 1};
  EXPECT_EQ(std::memcmp(&def, &all, sizeof def), 0);
}

struct NameCase {
  uint32_t word;
  uint32_t mask;
  const char *name;
  double scale;
};

TEST(StringVamHighPriorityRate, NamesAndScales) {
  // The scale is 1/32 over 2^exponent, so prescale 2 on ntagint gives 1/32/4 = 1/128, but first
  // codes 202 to 204 start from 8e-6, so livetim at prescale 3 gives 8e-6/8 = 1e-6. Ratio and pair
  // change a name only together with compound, and codes from 213 up have no name.
  const std::vector<NameCase> cases{
      {word(0, 0, 0), 0, "RejcntsM1a", 0.03125},
      {word(0, 0, prescale(15)), 0, "RejcntsM1a", 1.0 / 1048576},
      {word(47, 0, 0), 0x0005, "RejcntsT13", 0.03125},
      {word(47, 0, 0), 0, "Rejcnts", 0.03125},
      {word(47, 0, 0), 0x10005, "RejcntsT13", 0.03125},  // only the mask's low 16 bits
      {word(97, 0, 0), 0x8100, "VldcntsT18", 0.03125},
      {word(0, 0, compound | pair), 0, "RejcntsM1", 0.03125},
      {word(40, 0, compound | pair), 0, "RejcntsRejfast + VldcntsT8a", 0.03125},
      {word(0, 49, compound | ratio), 0, "M1a", 0.03125},
      {word(0, 49, compound | ratio | pair), 0, "M1", 0.03125},
      {word(0, 50, compound | ratio), 0, "(RejcntsM1a)/Eff + VldcntsM1ha", 0.03125},
      {word(40, 89, compound | ratio | pair), 0, "(RejcntsRejfast + VldcntsT8a)/Eff + VldcntsRejFast + buffer[43]",
       0.03125},
      {word(0, 0, ratio | pair), 0, "RejcntsM1a", 0.03125},
      {word(0, 255, compound), 0, "RejcntsM1a", 0.03125},
      {word(0, 213, compound | ratio), 0, "(RejcntsM1a)/Eff + ", 0.03125},
      {word(212, 0, compound | pair), 0, "nhdwrej + ", 0.03125},
      {word(194, 0, compound | pair), 0, "clasacc[0] + ", 0.03125},
      {word(98, 0, compound | pair), 0, "buffer[32] + buffer[52]", 0.03125},
      {word(47, 0, compound | pair), 0x00FF, "RejcntsT12345678 + VldcntsMaybeZ2a", 0.03125},
      {word(27, 0, compound | pair), 0, "RejcntsT4b + RejcntsCoinRate0", 0.03125},
      {word(202, 0, prescale(0)), 0, "livetim", 8e-06},
      {word(202, 0, prescale(3)), 0, "livetim", 1e-06},
      {word(203, 7, compound | ratio | pair | prescale(1)), 0, "(helivet + )/Eff + RejcntsT4", 4e-06},
      {word(204, 0, 0), 0, "hylivet", 8e-06},
      {word(205, 0, prescale(2)), 0, "ntagint", 1.0 / 128},
      {word(213, 0, 0), 0, "", 0.03125},
      // A part without a name has no last character to cut: in the pair
      // form its stem, and so its name, is the empty text.
      {word(213, 0, compound | pair), 0, "", 0.03125},
      {word(240, 0, compound | pair), 0, "", 0.03125},
      {word(255, 0, compound | ratio | pair), 0, "()/Eff + RejcntsM1", 0.03125},
  };
  for (const NameCase &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "word 0x" << c.word << " mask 0x" << c.mask);
    EXPECT_EQ(std::string(stringVamHighPriorityRate(c.word, c.mask)), c.name);
    EXPECT_DOUBLE_EQ(scaleVamHighPriorityRate(c.word), c.scale);
  }
}

// Codes are read by their low eight bits, so 0x1C0 is code 192 and 0x100 is code 0; codes 98 to
// 193 name buffers 32 to 127 (code minus 66), and 194 to 201 name the four clasacc and four
// clastot entries.
TEST(StringVamRate, CodesByTheirLowEightBits) {
  const std::vector<std::pair<uint32_t, const char *>> cases{
      {0, "RejcntsM1a"},         {16, "RejcntsMaybeHiza"}, {40, "RejcntsRejfast"},   {48, "RejcntsCoinRate1"},
      {49, "VldcntsM1a"},        {89, "VldcntsRejFast"},   {97, "VldcntsCoinRate1"}, {98, "buffer[32]"},
      {193, "buffer[127]"},      {0x1C0, "buffer[126]"},   {194, "clasacc[0]"},      {197, "clasacc[3]"},
      {198, "clastot[0]"},       {201, "clastot[3]"},      {202, "livetim"},         {206, "nvldint"},
      {212, "nhdwrej"},          {213, ""},                {255, ""},                {0x100, "RejcntsM1a"},
  };
  for (const auto &[code, name] : cases) EXPECT_EQ(std::string(stringVamRate(code)), name) << "code " << code;
}

// The valid counts are the reject counts under their own prefix; the two
// "fast" names differ in the case of one letter.
TEST(StringVamRate, ValidNamesFollowTheRejectNames) {
  // Codes 49 to 97 repeat codes 0 to 48 under the Vldcnts prefix; only the partner of code 40
  // spells RejFast with a capital F.
  for (uint32_t code = 0; code < 49; ++code) {
    const std::string reject = stringVamRate(code);
    const std::string valid = stringVamRate(code + 49);
    SCOPED_TRACE(reject);
    EXPECT_EQ(reject.substr(0, 7), "Rejcnts");
    EXPECT_EQ(valid.substr(0, 7), "Vldcnts");
    EXPECT_LE(reject.size(), 16u);
    if (code == 40) {
      EXPECT_EQ(valid.substr(7), "RejFast");
    } else {
      EXPECT_EQ(valid.substr(7), reject.substr(7));
    }
  }
}

// Exactly the codes 0-19 and 49-68 share their stem with their partner.
TEST(StringVamHighPriorityRate, PairFormJoinsAllButTheSharedStems) {
  // Codes 0 to 19 and 49 to 68 join with the code 20 above them by dropping the last letter of
  // their own name, so RejcntsM1a becomes RejcntsM1; every other tested code writes both names
  // joined by " + ".
  for (uint32_t code = 0; code < 213; ++code) {
    if (code == 47 || code == 48 || code == 96 || code == 97) continue;  // coincidence names
    const std::string name = stringVamRate(code);
    const std::string joined = stringVamHighPriorityRate(word(code, 0, compound | pair), 0);
    const bool sharesStem = code < 20 || (code >= 49 && code < 69);
    if (sharesStem) {
      EXPECT_EQ(joined, name.substr(0, name.size() - 1)) << "code " << code;
    } else {
      EXPECT_EQ(joined, name + " + " + stringVamRate(code + 20)) << "code " << code;
    }
  }
}

// Each set bit n of the chosen mask byte adds the digit n + 1, lowest bit first; a second argument
// of 0 reads the low byte and 1 the high byte, while 7 gives empty text even for a mask with bits
// set.
TEST(StringVamCoinRate, DigitsOfTheSetBits) {
  EXPECT_EQ(std::string(stringVamCoinRate(0x05, 0)), "T13");
  EXPECT_EQ(std::string(stringVamCoinRate(0x81, 0)), "T18");
  EXPECT_EQ(std::string(stringVamCoinRate(0xFF, 0)), "T12345678");
  EXPECT_EQ(std::string(stringVamCoinRate(0x8100, 1)), "T18");
  EXPECT_EQ(std::string(stringVamCoinRate(0x8100, 0)), "");
  EXPECT_EQ(std::string(stringVamCoinRate(0x10081, 7)), "");
}

// Each name function writes into one buffer that its next call rewrites, so both pointers here are
// equal and an earlier result must be copied before another rate is named.
TEST(StringVamRate, NextCallOverwritesTheText) {
  const char *first = stringVamRate(98);
  const char *second = stringVamRate(99);
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "buffer[33]");
  const char *name = stringVamHighPriorityRate(word(0, 0, 0), 0);
  stringVamHighPriorityRate(word(1, 0, 0), 0);
  EXPECT_STREQ(name, "RejcntsM1ha");
}

}  // namespace
