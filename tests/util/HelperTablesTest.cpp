// Tables for the small stateless helpers: durations, case-insensitive
// lookup, animator parameters, score text, image fitting and package paths.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/store/AppPaths.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Image.h"
#include "util/CommonUtils.h"
#include "util/FileHelper.h"
#include "util/Locale.h"
#include "util/UiHelper.h"

// Passes tables of inputs through the small helpers and compares each result with a value written
// out by hand. The duration and lookup tests are plain calls, while those that need objects, a
// locale or paths build a HeadlessEngine first. The number format and GAME_PACKAGE_PATH are state
// outside the helpers, so the tests that change them put them back at the end.
TEST(CommonUtils, DurationForms) {
  struct Case {
    int32_t seconds;
    const char* clock;
    const char* words;
  };
  // Seconds are always shown; a larger unit appears only when it is above zero. 3725 is 1 h, 2 min
  // and 5 s and gives "1:02:05", while 3605 has no whole minutes left and gives "1:05". Minutes
  // are padded to two digits, hours and days are not, as 90061 shows.
  const Case cases[] = {
      {0, "00", "0sec"},
      {7, "07", "7sec"},
      {59, "59", "59sec"},
      {60, "01:00", "1m 0sec"},
      {125, "02:05", "2m 5sec"},
      {600, "10:00", "10m 0sec"},
      {3599, "59:59", "59m 59sec"},
      {3600, "1:00", "1h 0sec"},
      {3605, "1:05", "1h 5sec"},
      {3725, "1:02:05", "1h 2m 5sec"},
      {86399, "23:59:59", "23h 59m 59sec"},
      {86400, "1:00", "1d 0sec"},
      {90000, "1:1:00", "1d 1h 0sec"},
      {-5, "0-5", "-5sec"},
      {-65, "0-5", "-5sec"},
      {90061, "1:1:01:01", "1d 1h 1m 1sec"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(CommonUtils::FormatDuration(c.seconds), c.clock);
    EXPECT_EQ(CommonUtils::FormatDurationWords(c.seconds), c.words);
  }
}

TEST(CommonUtils, ExtremeCountsDoNotOverflow) {
  // 24855 days are 2147472000 seconds. The remaining 11647 are 3 hours (10800), 14 minutes (840)
  // and 7 seconds.
  EXPECT_EQ(CommonUtils::FormatDurationWords(INT32_MAX), "24855d 3h 14m 7sec");
  EXPECT_EQ(CommonUtils::FormatDuration(INT32_MAX), "24855:3:14:07");
  // INT32_MIN has no positive counterpart in 32 bits, so the row asks only that some text comes
  // back.
  EXPECT_FALSE(CommonUtils::FormatDuration(INT32_MIN).empty());
}

TEST(CommonUtils, ContainsIgnoreCase) {
  const std::vector<std::string> items = {"alpha", "Beta", "Été"};
  struct Case {
    const char* value;
    bool found;
  };
  // Case is ignored beyond ASCII, so "ÉTÉ" finds "Été", but accents count and "ete" does not. The
  // value is not trimmed: "beta " with its space is no match.
  const Case cases[] = {
      {"BETA", true}, {"beta", true}, {"gamma", false}, {"beta ", false}, {"ÉTÉ", true}, {"ete", false}, {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(CommonUtils::ContainsIgnoreCase(items, c.value), c.found);
  }
  EXPECT_FALSE(CommonUtils::ContainsIgnoreCase(std::vector<std::string>{}, "alpha"));
  // The empty value is no wildcard: it is found only where the list holds an empty item, and the
  // table above expects a miss.
  EXPECT_TRUE(CommonUtils::ContainsIgnoreCase(std::vector<std::string>{""}, ""));
}

TEST(CommonUtils, AnimatorHasParameterMatchesExactNames) {
  engine::testing::HeadlessEngine app;
  auto controller = engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "name": "Singer",
      "parameters": [{"name": "sing1", "type": "trigger"}],
      "states": [{"name": "Idle"}]})"));
  ASSERT_NE(controller, nullptr);
  auto* animator = engine::GameObject::New("Singer")->AddComponent<engine::Animator>(controller);
  // This animator has no controller and so no parameters; asking it must give false, not fail.
  auto* bare = engine::GameObject::New("Bare")->AddComponent<engine::Animator>();

  EXPECT_TRUE(CommonUtils::AnimatorHasParameter("sing1", animator));
  EXPECT_FALSE(CommonUtils::AnimatorHasParameter("Sing1", animator));
  EXPECT_FALSE(CommonUtils::AnimatorHasParameter("sing", animator));
  EXPECT_FALSE(CommonUtils::AnimatorHasParameter("sing1", bare));
  EXPECT_FALSE(CommonUtils::AnimatorHasParameter("sing1", nullptr));

  // The Ref is taken while the animator is alive. After DestroyImmediate the raw pointer must not
  // be used, so the last question goes through the Ref.
  engine::Ref<engine::Animator> gone(animator);
  engine::DestroyImmediate(animator->gameObject());
  EXPECT_FALSE(CommonUtils::AnimatorHasParameter("sing1", gone.get()));
}

TEST(CommonUtils, FormatScoreUsesTheLocaleGrouping) {
  engine::testing::HeadlessEngine app;  // each world starts from the invariant locale
  struct Case {
    double value;
    const char* text;
  };
  // The value is rounded to a whole number before it is grouped. Halves go away from zero: 2.5
  // gives 3, where rounding to the even neighbour would give 2.
  const Case cases[] = {{0, "0"},         {999, "999"},           {1000, "1,000"},   {1234.4, "1,234"},
                        {2.5, "3"},       {1234567.5, "1,234,568"}, {-1234, "-1,234"}, {1234567, "1,234,567"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CommonUtils::FormatScore(c.value), c.text);
  }
  // Groups of three stay and only the separator changes, so FormatScore has to read the format at
  // each call and not keep an earlier one.
  Locale::SetNumberFormat(NumberFormat{".", 3});
  EXPECT_EQ(CommonUtils::FormatScore(1234567), "1.234.567");
  Locale::ResetToInvariant();
}

TEST(UiHelper, FitHeightToSprite) {
  engine::testing::HeadlessEngine app;
  struct Case {
    const char* what;
    std::optional<engine::Vec2> sprite;  // texture pixels; none: no sprite
    float width;
    float height;  // after the fit
  };
  // No row's fit produces 77, so finding it afterwards means that the height was left alone, as
  // opposed to set to 0.
  constexpr float kStart = 77;
  // The new height is width * sprite height / sprite width: 300 * 100 / 200 = 150 and 120 * 300 /
  // 100 = 360. A sprite of width 0 would mean a division by zero, so the height stays at its start
  // value; a sprite of height 0 divides normally and gives 0.
  const Case cases[] = {
      {"wide sprite", engine::Vec2{200, 100}, 300, 150},
      {"tall sprite", engine::Vec2{100, 300}, 120, 360},
      {"zero-width sprite", engine::Vec2{0, 100}, 120, kStart},
      {"zero-height sprite", engine::Vec2{100, 0}, 120, 0},
      {"empty sprite", engine::Vec2{0, 0}, 120, kStart},
      {"no sprite", std::nullopt, 120, kStart},
      {"element of width 0", engine::Vec2{200, 100}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* image = engine::GameObject::NewUI("Picture")->AddComponent<engine::Image>();
    if (c.sprite)
      image->sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(int(c.sprite->x), int(c.sprite->y)));
    engine::RectTransform* rect = image->rectTransform();
    // Anchors and position get uncommon values so that a fit which reset the layout along with the
    // height would be noticed below.
    rect->set_anchorMin({0.2f, 0.5f});
    rect->set_anchorMax({0.2f, 0.5f});
    rect->set_anchoredPosition({12, -4});
    rect->set_sizeDelta({c.width, kStart});

    UiHelper::FitHeightToSprite(*image);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, c.width);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, c.height);
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vec2{12, -4}));
    EXPECT_EQ(rect->anchorMin(), (engine::Vec2{0.2f, 0.5f}));

    UiHelper::FitHeightToSprite(*image);  // a second call changes nothing further
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, c.height);
  }
}

TEST(FileHelper, StreamingAssetPathIsJoinedExactly) {
  engine::testing::HeadlessEngine app;
  ::unsetenv("GAME_PACKAGE_PATH");
  // With the variable unset, the engine's streaming folder takes the place of the package path.
  const std::string streaming = engine::AppPaths::streamingAssetsPath().string();
  EXPECT_EQ(FileHelper::GetStreamingAssetPath("week1"), "jar:file://" + streaming + "!/assets/week1");

  ::setenv("GAME_PACKAGE_PATH", "/data/app/game/base.apk", 1);
  struct Case {
    const char* path;
    const char* address;
  };
  // The parts are put together as plain text, with no clean-up of slashes: "/a" keeps its own
  // slash after the fixed one, and the empty path leaves the address ending in "assets/". The
  // three slashes after "file:" are two of the prefix and the first of the absolute path.
  const Case cases[] = {
      {"", "jar:file:///data/app/game/base.apk!/assets/"},
      {"/a", "jar:file:///data/app/game/base.apk!/assets//a"},
      {"packs/week2", "jar:file:///data/app/game/base.apk!/assets/packs/week2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileHelper::GetStreamingAssetPath(c.path), c.address);
  }
  ::unsetenv("GAME_PACKAGE_PATH");
}
