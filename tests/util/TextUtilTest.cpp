// Scores, e-mail addresses, Vietnamese folding and casing, and the locale
// setting they read.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "util/Locale.h"
#include "util/TextUtil.h"
#include "util/Utf8.h"

namespace {

// The locale is process-wide; every test leaves it invariant.
class TextUtilTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so a separator set by one test cannot change the texts
  // another test expects.
  void TearDown() override { Locale::ResetToInvariant(); }
};

// std::toupper is undefined for negative values, which the bytes of accented letters are where
// char is signed; hence the cast to unsigned char. In the default C locale those bytes come back
// unchanged, so only a to z change.
std::string AsciiUpper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

TEST_F(TextUtilTest, ShortestTextReadsBackAsTheSameNumberWithoutANegativeZero) {
  EXPECT_EQ(TextUtil::ShortestText(97.5f), "97.5");
  EXPECT_EQ(TextUtil::ShortestText(100.0f), "100");
  // Widened to double, 0.1f is 0.10000000149011612, so a float sent through the double's
  // conversion would show many more digits.
  EXPECT_EQ(TextUtil::ShortestText(0.1f), "0.1") << "the float's own shortest text, not the double's";
  // Negative zero equals zero as a number, so only a comparison of texts can reveal a leftover
  // sign.
  EXPECT_EQ(TextUtil::ShortestText(-0.0f), "0");
  EXPECT_EQ(TextUtil::ShortestText(-0.0), "0");
  EXPECT_EQ(TextUtil::ShortestText(2.25), "2.25");
}

TEST_F(TextUtilTest, FormatScoreRoundsAndGroups) {
  struct Case {
    double value;
    const char* expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, where rounding to even would give
  // 2 and -2. -0.4 rounds to zero and must lose its sign. 999 and 1000 stand on either side of the
  // first separator.
  for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1234567, "1,234,567"}, Case{2.5, "3"},
                        Case{-2.5, "-3"}, Case{0.5, "1"}, Case{-1234, "-1,234"}, Case{1234.4, "1,234"},
                        Case{1234567.5, "1,234,568"}, Case{-0.4, "0"}, Case{-0.0, "0"}, Case{100000, "100,000"},
                        Case{1e15, "1,000,000,000,000,000"}, Case{nan, "NaN"}, Case{inf, "∞"}, Case{-inf, "-∞"}})
    EXPECT_EQ(TextUtil::FormatScore(c.value), c.expected) << c.value;
}

TEST_F(TextUtilTest, FormatScoreWritesEveryDigitOfHugeValues) {
  const std::string text = TextUtil::FormatScore(-1e300);
  // Only the leading digits are compared, because the double nearest to 1e300 is not exactly that
  // power of ten and its later digits are not zeros.
  EXPECT_EQ(text.rfind("-1,000,000,000,000,000,0", 0), 0u) << text;
  // One sign, 301 digits and 100 separators make 402 characters.
  EXPECT_EQ(text.size(), 1 + 301 + 100u) << "301 digits in 101 groups";
  EXPECT_EQ(text.find_first_of("e."), std::string::npos);
  // The largest double, about 1.8e308, has 309 digits in 103 groups, hence 102 separators and no
  // sign.
  EXPECT_EQ(TextUtil::FormatScore(std::numeric_limits<double>::max()).size(), 309 + 102u);
}

TEST_F(TextUtilTest, FormatScoreFollowsTheLocaleSeparator) {
  Locale::SetNumberFormat({".", 3});
  EXPECT_EQ(TextUtil::FormatScore(1234567), "1.234.567");
  EXPECT_EQ(TextUtil::FormatScore(-1000), "-1.000");
  // A group size of 0 turns grouping off even though a separator is set.
  Locale::SetNumberFormat({" ", 0});
  EXPECT_EQ(TextUtil::FormatScore(1234567), "1234567") << "no grouping";
  Locale::ResetToInvariant();
  EXPECT_EQ(TextUtil::FormatScore(1234567), "1,234,567");
}

TEST_F(TextUtilTest, EmailAddresses) {
  struct Case {
    std::string text;
    bool valid;
  };
  // The last entry states its length, 8, because a string built from the plain literal would end
  // at the null byte and hold only "a".
  const std::vector<Case> cases = {
      {"a@b.co", true},
      {"a@b.co\n", true},  // one line feed may end the text
      {"first.last+tag@mail.example.com", true},
      {"x-y_z!#$%&'*+/=?^`{|}~@d-1.e2", true},
      {"1@2.3", true},
      {"a@b-c.d-e.fg", true},
      {"", false},
      {"ab.co", false},    // no at sign
      {"a@@b.co", false},  // two at signs
      {"a@b@c.co", false},
      {"@b.co", false},
      {"a@", false},
      {"a@b", false},        // no full stop in the domain
      {".a@b.co", false},    // full stop at the start of the local part
      {"a.@b.co", false},    // ... at its end
      {"a..b@c.co", false},  // ... doubled
      {"a@-b.co", false},    // label starting with a hyphen
      {"a@b-.co", false},    // ... ending with one
      {"a@b.-co", false},
      {"a@b..co", false},  // empty label
      {"a@.b.co", false},
      {"a@b.co.", false},
      {" a@b.co", false},  // spaces around the address
      {"a@b.co ", false},
      {"a b@c.co", false},
      {"a@b.co\n\n", false},  // only one line feed
      {"a@b.co\r\n", false},
      {"a@b.co\nx", false},
      {"\na@b.co", false},
      {"\"a\"@b.co", false},   // quoted local part
      {"a@[1.2.3.4]", false},  // address literal
      {"a(b)@c.co", false},
      {"ê@b.co", false},  // accented letters
      {"a@bê.co", false},
      {"a@b.cô", false},
      {std::string("a\0b@c.co", 8), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextUtil::IsValidEmail(c.text), c.valid) << "[" << c.text << "]";
    // Letters match in either case.
    EXPECT_EQ(TextUtil::IsValidEmail(AsciiUpper(c.text)), c.valid) << "[" << AsciiUpper(c.text) << "]";
  }
  EXPECT_TRUE(TextUtil::IsValidEmail("A@B.CO"));
}

TEST_F(TextUtilTest, EmailCheckOfVeryLongInputAnswersWithoutCrashing) {
  // A matcher that recurses for each character could run out of stack on this length. The second
  // check has no at sign, so the whole text is read before it can be refused.
  const std::string longLocal(100000, 'a');
  EXPECT_TRUE(TextUtil::IsValidEmail(longLocal + "@b.co"));
  EXPECT_FALSE(TextUtil::IsValidEmail(longLocal));
  std::string dotted;
  for (int i = 0; i < 50000; ++i) dotted += "a.";
  // The local part ends in a full stop, so it fails only after 50,000 good labels. The same text
  // is valid as a domain below, where "co" completes the last label.
  EXPECT_FALSE(TextUtil::IsValidEmail(dotted + "@b.co"));
  EXPECT_TRUE(TextUtil::IsValidEmail("a@" + dotted + "co"));
}

TEST_F(TextUtilTest, FoldVietnameseCoversEveryLetterOfTheTable) {
  struct Row {
    const char* lower;
    const char* upper;
    char base;
    size_t letters;
  };
  const Row rows[] = {
      {"áàảãạâấầẩẫậăắằẳẵặ", "ÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶ", 'a', 17},
      {"đ", "Đ", 'd', 1},
      {"éèẻẽẹêếềểễệ", "ÉÈẺẼẸÊẾỀỂỄỆ", 'e', 11},
      {"íìỉĩị", "ÍÌỈĨỊ", 'i', 5},
      {"óòỏõọôốồổỗộơớờởỡợ", "ÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢ", 'o', 17},
      {"úùủũụưứừửữự", "ÚÙỦŨỤƯỨỪỬỮỰ", 'u', 11},
      {"ýỳỷỹỵ", "ÝỲỶỸỴ", 'y', 5},
  };
  size_t pairs = 0;
  for (const Row& row : rows) {
    // A letter written as a base plus a combining accent would raise this count. The assertion
    // stops the test there, since the expected texts below are built from the same number.
    ASSERT_EQ(Utf8::Length(row.lower), row.letters) << row.lower << ": precomposed letters only";
    ASSERT_EQ(Utf8::Length(row.upper), row.letters) << row.upper;
    EXPECT_EQ(TextUtil::FoldVietnamese(row.lower), std::string(row.letters, row.base)) << row.lower;
    // ASCII capitals lie 32 below their small letters: 'a' is 97 and 'A' is 65.
    EXPECT_EQ(TextUtil::FoldVietnamese(row.upper), std::string(row.letters, static_cast<char>(row.base - 32)))
        << row.upper;
    // The capitals are the locale's upper-case forms of the small letters.
    EXPECT_EQ(TextUtil::ToUpper(row.lower), row.upper);
    EXPECT_EQ(TextUtil::ToLower(row.upper), row.lower);
    pairs += 2 * row.letters;
  }
  // The rows hold 17 + 1 + 11 + 5 + 17 + 11 + 5 = 67 letters, each in two cases. The total catches
  // a row that is dropped or shortened together with its count.
  EXPECT_EQ(pairs, 134u);
}

TEST_F(TextUtilTest, FoldVietnameseKeepsEverythingElse) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // Only precomposed Vietnamese letters fold: a separate combining accent stays, as do ç, ñ and ü.
  // Bytes that are not valid UTF-8 pass through, even right after a letter that folds.
  for (const Case& c :
       {Case{"", ""}, Case{"Tiếng Việt", "Tieng Viet"}, Case{"ĐƯỜNG", "DUONG"}, Case{"é", "e"},
        Case{"e\u0301", "e\u0301"}, Case{"ç ñ ü", "ç ñ ü"}, Case{"Song 42 - (remix)!", "Song 42 - (remix)!"},
        Case{"Mỹ Tâm", "My Tam"}, Case{"日本 ắ", "日本 a"}, Case{"\xff\xfe\xc3", "\xff\xfe\xc3"},
        Case{"\xc3\xa1\xff", "a\xff"}}) {
    const std::string folded = TextUtil::FoldVietnamese(c.text);
    EXPECT_EQ(folded, c.expected) << c.text;
    // The length is in characters, not bytes: "ắ" shrinks from three bytes to one but still counts
    // as one.
    EXPECT_EQ(Utf8::Length(folded), Utf8::Length(c.text)) << "length kept: " << c.text;
  }
}

TEST_F(TextUtilTest, CasingMapsLatinLettersOnly) {
  struct Case {
    std::string text;
    std::string lower;
    std::string upper;
  };
  // Some pairs do not round-trip: ſ rises to S, whose small form is s. The literals around \xff
  // are split because a hex escape takes every hex digit that follows, so an adjoining B would
  // become part of it.
  for (const Case& c : {
           Case{"Hello World 42", "hello world 42", "HELLO WORLD 42"},
           Case{"ÀÉÎõüýÿ", "àéîõüýÿ", "ÀÉÎÕÜÝŸ"},
           Case{"×÷ßµ", "×÷ßµ", "×÷ßµ"},  // signs, and letters without a simple Latin pair
           Case{"Đường", "đường", "ĐƯỜNG"},
           Case{"ŁńŒžĲ", "łńœžĳ", "ŁŃŒŽĲ"},
           Case{"ĸŉ", "ĸŉ", "ĸŉ"},
           Case{"iIİı", "iiiı", "IIİI"},  // no Turkic rule
           Case{"ſ", "ſ", "S"},
           Case{"Αβ Жж", "Αβ Жж", "Αβ Жж"},  // other scripts unchanged
           Case{"a\xff"
                "B",
                "a\xff"
                "b",
                "A\xff"
                "B"},
       }) {
    EXPECT_EQ(TextUtil::ToLower(c.text), c.lower) << c.text;
    EXPECT_EQ(TextUtil::ToUpper(c.text), c.upper) << c.text;
  }
}

TEST_F(TextUtilTest, DateTextsOfTheLocale) {
  // Month 3 and day 5 differ, so swapped fields would show, and the single digits prove the zero
  // padding.
  const engine::DateTime t{2024, 3, 5, 14, 7, 9};
  EXPECT_EQ(Locale::FormatShortDate(t), "03/05/2024");
  EXPECT_EQ(Locale::FormatGeneralDateTime(t), "03/05/2024 14:07:09");
  auto date = Locale::ParseShortDate("03/05/2024");
  ASSERT_TRUE(date);
  EXPECT_EQ((std::tuple{date->year, date->month, date->day, date->hour}), (std::tuple{2024, 3, 5, 0}));
  // Parsing wants the exact padded form with nothing after it, and a day that exists: 2024 is a
  // leap year, yet February still ends at 29.
  for (const char* bad : {"", "3/5/2024", "03/05/2024 ", "13/01/2024", "02/30/2024", "03-05-2024"})
    EXPECT_FALSE(Locale::ParseShortDate(bad)) << bad;
}
