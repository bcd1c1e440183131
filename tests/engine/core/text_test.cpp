/*
 * Pins down how text changes case, how replacing copes with awkward patterns, and which strings
 * count as numbers.
 */
#include "engine/core/text.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PlainText, CasesReachBeyondAsciiButProtocolWordsDoNot) {
  EXPECT_EQ(ToUpper("étape 2 😀"), "ÉTAPE 2 😀");
  EXPECT_EQ(ToLower("ÇA VA"), "ça va");
  EXPECT_TRUE(EqualIgnoringCase("Content-TYPE", "content-type"));
  EXPECT_FALSE(EqualIgnoringCase("É", "é"));
}

TEST(PlainText, ReplacingAlwaysEnds) {
  // Text that was put in is not searched again, and an empty pattern changes nothing.
  EXPECT_EQ(Replaced("a-a", "a", "aa"), "aa-aa");
  EXPECT_EQ(Replaced("a", "", "b"), "a");
}

TEST(PlainText, ANumberMustBeAllOfItsText) {
  EXPECT_EQ(ParseExactly<int>("-12"), -12);
  EXPECT_EQ(ParseExactly<std::uint8_t>("fF", 16), 255);
  // The last one is one more than the largest 32-bit int.
  for (const char* text : {"", "12px", " 1", "+1", "1.5", "2147483648"})
    EXPECT_FALSE(ParseExactly<int>(text)) << text;
}

}  // namespace
}  // namespace engine
