// The value helpers of GameExtensions: comparisons, ordinals, descriptions,
// key cleaning, difficulty suffixes and date texts.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "achievements/CompareMode.h"
#include "ads/CloudAdsBannerCollection.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/WallClock.h"
#include "online/RemoteFeature.h"
#include "util/GameExtensions.h"

namespace GX = GameExtensions;

// Runs tables of inputs through the GameExtensions value helpers and compares the results exactly,
// texts included. Several rows cast numbers that no enumerator is expected to have, to hold down
// what the helpers return for unknown values. Nearly all of it is plain computation; the banner
// test at the end also needs an engine and a faked clock, because the collection stamps itself
// with the local time.
TEST(GameExtensions, ToOrdinalPicksTheSuffixByTheWholeNumber) {
  struct Case {
    int n;
    const char* expected;
  };
  for (const Case& c : {Case{1, "1st"}, Case{2, "2sd"}, Case{3, "3rd"}, Case{4, "4th"}, Case{11, "11th"},
                        Case{12, "12th"}, Case{13, "13th"}, Case{21, "21th"}, Case{22, "22th"}, Case{23, "23th"},
                        Case{101, "101th"}, Case{2147483647, "2147483647th"}})
    EXPECT_EQ(GX::ToOrdinal(c.n), c.expected) << c.n;
}

TEST(GameExtensions, ToOrdinalRefusesZeroAndNegatives) {
  struct Case {
    int n;
    const char* message;
  };
  // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
  // int. Its message shows that the number is printed with its sign and without overflow.
  for (const Case& c : {Case{0, "number 0 is invalid order"}, Case{-1, "number -1 is invalid order"},
                        Case{-2147483647 - 1, "number -2147483648 is invalid order"}}) {
    // The failure line is reached only when nothing was thrown, and the loop then goes on with the
    // next row. An exception of another type is not caught here and fails the test.
    try {
      GX::ToOrdinal(c.n);
      ADD_FAILURE() << c.n << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(GameExtensions, CompareModeSymbol) {
  struct Case {
    CompareMode mode;
    const char* colour;
    const char* expected;
  };
  // An empty colour leaves out the tag altogether. In the first row the first ">" after the colour
  // closes the tag and the second is the symbol itself. The value 9 falls back to the equals sign.
  for (const Case& c :
       {Case{CompareMode::MORE_THAN, "#FF0000", "<color=#FF0000>></color>"}, Case{CompareMode::LESS_THAN, "", "<"},
        Case{CompareMode::MORE_THAN, "", ">"}, Case{CompareMode::EQUALS, "#00FF00", "<color=#00FF00>=</color>"},
        Case{static_cast<CompareMode>(9), "", "="}})
    EXPECT_EQ(GX::CompareModeSymbol(c.mode, c.colour), c.expected);
  // Leaving out the colour gives the same result as passing an empty one.
  EXPECT_EQ(GX::CompareModeSymbol(CompareMode::LESS_THAN), "<");
}

TEST(GameExtensions, CompareTakesTheGameValueFirst) {
  struct IntCase {
    CompareMode mode;
    int value, target;
    bool expected;
  };
  // The rows with 6 and 5 fix the argument order: MORE_THAN asks whether value is above target, so
  // swapping the two would turn both results round. Equal numbers satisfy neither MORE_THAN nor
  // LESS_THAN. The unknown mode 7 accepts 5 and 5, in line with the equals sign that an unknown
  // mode gets as its symbol.
  for (const IntCase& c : {IntCase{CompareMode::EQUALS, 5, 5, true}, IntCase{CompareMode::MORE_THAN, 5, 5, false},
                           IntCase{CompareMode::LESS_THAN, 5, 5, false}, IntCase{CompareMode::MORE_THAN, 6, 5, true},
                           IntCase{CompareMode::LESS_THAN, 6, 5, false}, IntCase{CompareMode::LESS_THAN, 4, 5, true},
                           IntCase{CompareMode::EQUALS, 4, 5, false}, IntCase{static_cast<CompareMode>(7), 5, 5, true}})
    EXPECT_EQ(GX::Compare(c.mode, c.value, c.target), c.expected)
        << static_cast<int>(c.mode) << " " << c.value << " " << c.target;

  struct FloatCase {
    CompareMode mode;
    float value, target;
    bool expected;
  };
  // The last row's floats lie only about 0.0000001 apart but are different values, so a comparison
  // with a tolerance would fail it.
  for (const FloatCase& c :
       {FloatCase{CompareMode::LESS_THAN, 0.5f, 0.75f, true}, FloatCase{CompareMode::MORE_THAN, 0.5f, 0.75f, false},
        FloatCase{CompareMode::EQUALS, 0.75f, 0.75f, true},
        FloatCase{CompareMode::EQUALS, 0.75f, 0.7500001f, false}})  // exact, no tolerance
    EXPECT_EQ(GX::Compare(c.mode, c.value, c.target), c.expected) << c.value << " " << c.target;
}

TEST(GameExtensions, SanitizeKeyKeepsAsciiLettersDigitsUnderscoreAndDot) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Other characters are dropped, not replaced, so in "Mỹ Tâm.bundle" both accented letters and
  // the space vanish. Different texts can therefore end in the same key: "a/b" and "ab" both give
  // "ab", and a text with nothing to keep gives the empty key.
  for (const Case& c : {Case{"song name/track-2.ogg", "songnametrack2.ogg"}, Case{"a_b", "a_b"}, Case{"é!", ""},
                        Case{"", ""}, Case{"  //--", ""}, Case{"Mỹ Tâm.bundle", "MTm.bundle"},
                        Case{"https://cdn.example.com/a?b=1", "httpscdn.example.comab1"}})
    EXPECT_EQ(GX::SanitizeKey(c.text), c.expected) << c.text;
}

TEST(GameExtensions, EnumDescriptionsAreTheRemoteFeatureKeys) {
  // The position in this list is the enum value, so a new RemoteFeature needs its key at the
  // matching index and a higher bound in the loop below.
  const char* const keys[] = {"ODEFAULT",   "ONOTEUP",   "OTWOJV",    "OCHALLEGE",   "OSKIPSTONE",
                              "OSHOOTINGG", "OCHARTEST", "OLSBT",     "ISCLLAPI",    "FOOD_MODE",
                              "OCHARTEST2", "OFPLMODE",  "CUSTOMMOS", "SONGOPTIONE", "CHEALTHBARE"};
  for (int value = 0; value < 15; ++value)
    EXPECT_EQ(GX::GetEnumDescription(static_cast<RemoteFeature>(value)), keys[value]) << value;
  // The loop goes by number alone. These two tie enumerator names to positions 7 and 14, so a
  // reordered enum is noticed.
  EXPECT_EQ(GX::GetEnumDescription(RemoteFeature::LUCKY_STAR_BOOST_ITEM), "OLSBT");
  EXPECT_EQ(GX::GetEnumDescription(RemoteFeature::CUSTOM_HEALTH_BAR_ENABLE), "CHEALTHBARE");
  // One past the last value and one before the first give the empty text instead of reading
  // outside the table.
  EXPECT_EQ(GX::GetEnumDescription(static_cast<RemoteFeature>(15)), "");
  EXPECT_EQ(GX::GetEnumDescription(static_cast<RemoteFeature>(-1)), "");

  // A different enum goes through the same call; its values 0 to 13 carry no description.
  for (int value = 0; value < 14; ++value) EXPECT_EQ(GX::GetEnumDescription(static_cast<GameMode>(value)), "") << value;
}

TEST(GameExtensions, DifficultyText) {
  EXPECT_EQ(GX::GetDifficultyText(Difficulty::easy), "-easy");
  // The normal difficulty adds no suffix, so a caller cannot tell it from an unknown value such as
  // 4, which gives the empty text too.
  EXPECT_EQ(GX::GetDifficultyText(Difficulty::normal), "");
  EXPECT_EQ(GX::GetDifficultyText(Difficulty::hard), "-hard");
  EXPECT_EQ(GX::GetDifficultyText(Difficulty::hell), "-hell");
  EXPECT_EQ(GX::GetDifficultyText(static_cast<Difficulty>(4)), "");
}

TEST(GameExtensions, DateTextRoundTrips) {
  const engine::DateTime t{2024, 3, 5, 14, 7, 9};
  EXPECT_EQ(GX::ToDateText(t), "03/05/2024 14:07:09");
  auto parsed = GX::ParseDateText("03/05/2024 14:07:09");
  ASSERT_TRUE(parsed);
  // Comparing seconds since the epoch checks all six fields at once, month and day order included.
  EXPECT_EQ(parsed->ToUnixSeconds(), t.ToUnixSeconds());
  EXPECT_EQ(GX::ToDateText(*parsed), "03/05/2024 14:07:09");
  EXPECT_EQ(GX::ToDateText({1999, 12, 31, 23, 59, 59}), "12/31/1999 23:59:59");
  EXPECT_EQ(GX::ToDateText({2024, 2, 29, 0, 0, 0}), "02/29/2024 00:00:00");

  // The month comes first, so 13/05 is no date, and 02/30 fails as a day that does not exist. Each
  // field needs its full width, so "3/5/2024" is refused, and so is anything after the seconds,
  // even one space. A bad text gives no value rather than a partly filled one.
  for (const char* bad : {"", "03/05/2024 14:07", "03/05/2024", "13/05/2024 14:07:09", "02/30/2024 10:00:00",
                          "03/05/2024 24:00:00", "03/05/2024 14:60:09", "03/05/2024 14:07:60", "3/5/2024 14:07:09",
                          "03/05/2024 14:07:09 ", "03/05/2024T14:07:09", "03/05/2024 14:07:0x"})
    EXPECT_FALSE(GX::ParseDateText(bad)) << bad;
}

TEST(GameExtensions, NewBannerCollectionIsStampedWithLocalNow) {
  engine::testing::HeadlessEngine app;
  // The clock must be faked before the collection is built, since its constructor takes the stamp:
  // 14:07:09 plus 7 hours is 21:07:09.
  engine::WallClock::Fake({2024, 3, 5, 14, 7, 9}, 7 * 60);  // UTC+7
  CloudAdsBannerCollection collection;
  EXPECT_TRUE(collection.banners.empty());
  EXPECT_TRUE(collection.bannerOrders.empty());
  EXPECT_EQ(collection.savedDate, "03/05/2024 21:07:09");
  EXPECT_TRUE(GX::ParseDateText(collection.savedDate));
}
