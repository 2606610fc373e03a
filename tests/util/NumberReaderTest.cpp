// Numbers as stage and chart authors write them; what is no number leaves
// the caller's default.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "util/NumberReader.h"

namespace {

struct Readable {
  const char* text;
  float value;
};

TEST(NumberReader, ReadsEveryWrittenFormOfANumber) {
  // Parentheses or a trailing minus negate, and commas before the decimal point are dropped
  // whatever their grouping: "12,34,5" gives 12345. The bytes C2 A4 are the currency sign in
  // UTF-8; the literal is split after them because the hex escape would otherwise take in the 3.
  const Readable cases[] = {
      {"1.5", 1.5f},       {" 1.5 ", 1.5f},     {"\t2\r\n", 2},        {"(2)", -2},         {"(2) ", -2},
      {"1,000", 1000},     {"1,000.25", 1000.25f}, {"12,34,5", 12345}, {"1.5e1", 15},       {"15E-1", 1.5f},
      {"1.5e+2", 150},     {"+1.5", 1.5f},      {"-1.5", -1.5f},       {"1.5-", -1.5f},     {"1.5 -", -1.5f},
      {".5", 0.5f},        {"5.", 5},           {"\xC2\xA4" "3", 3},   {"3\xC2\xA4", 3},    {"-\xC2\xA4 3", -3},
      {"0", 0},            {"1e-400", 0},       {"0000001e1", 10},     {"3.4e38", 3.4e38f},
  };
  for (const Readable& c : cases) {
    const auto read = NumberReader::Read(c.text);
    ASSERT_TRUE(read.has_value()) << c.text;
    EXPECT_FLOAT_EQ(*read, c.value) << c.text;
  }
}

TEST(NumberReader, TextThatIsNoNumberGivesTheDefault) {
  // 3.5e38 exceeds the largest float, about 3.403e38, and is refused, whereas 1e-400 above merely
  // underflows to 0.
  for (const char* text : {"", " ", "abc", "NaN", "nan", "Infinity", "-Infinity", "inf", "1.5x", "1,5.5.5", "- 1",
                           "(2", "2)", "-(2)", "+-1", "1-2", ",5", ".", "1e", "1e+", "1.2.3", "3.5e38", "1e99999999",
                           "0x10", "1 000", "(-1)"}) {
    EXPECT_FALSE(NumberReader::Read(text).has_value()) << text;
    EXPECT_EQ(NumberReader::ReadOr(text, 0.015f), 0.015f) << text;
  }
}

TEST(NumberReader, ANegativeZeroKeepsItsSign) {
  const float zero = NumberReader::ReadOr("-0", 1);
  EXPECT_EQ(zero, 0);
  // Negative zero compares equal to 0, so the sign bit has to be tested separately.
  EXPECT_TRUE(std::signbit(zero));
}

}  // namespace
