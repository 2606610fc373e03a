// The Skipstone colour themes: the draw of another theme, what a theme gives
// the background objects and the shared road and platform materials, the
// fades' timing, and the real "SkipstoneGame" drawing one at its start and
// again at a replay.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/LogCapture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/skipstone/GameColor.h"
#include "modes/skipstone/GameTheme.h"
#include "modes/skipstone/SkipstoneGameManager.h"
#include "modes/skipstone/SkipstoneGameScene.h"
#include "util/RandomUtil.h"

namespace {

using engine::Color;
using engine::GameObject;
using Skipstone::GameColor;
using Skipstone::GameTheme;

// The expected values are rounded to four decimals and most actual ones come out of a fade, so an
// exact comparison could fail on the last digits.
void ExpectColorNear(Color actual, Color expected, const std::string& what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-3f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-3f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-3f) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-3f) << what;
}

class SkipstoneTheme : public ::testing::Test {
 protected:
  // A fixed step of 1/60 s makes the times repeatable: the 2.05 s the tests run to pass a
  // two-second fade are about 123 frames.
  engine::testing::HeadlessEngine app{1.0 / 60};
  GameTheme* theme = nullptr;
  // Both materials start black, so any red, green or blue found in them later was put there by a
  // theme.
  std::shared_ptr<engine::Material> road = engine::Material::Create(Color::Black());
  std::shared_ptr<engine::Material> platforms = engine::Material::Create(Color::Black());

  void SetUp() override {
    // Fixes the sequence of draws, so the counts in the random test come out the same on every
    // run.
    RandomUtil::Seed(11);
    theme = GameObject::New("Theme")->AddComponent<GameTheme>();
    // The lists share ownership of the fixture's materials, so the tests can read what a theme did
    // straight from road and platforms.
    theme->roadShaderList = {road};
    theme->platformShaderList = {platforms};
  }
  static GameObject* Background(const char* name) { return GameObject::NewUI(name); }
};

TEST_F(SkipstoneTheme, RandomThemeNeverRepeatsAndANewComponentNeverStartsOnTheFirst) {
  // Starts from the index a new component holds, so the very first draw is checked as well.
  int previous = theme->themeIndex;
  std::array<int, 4> picked{};
  for (int call = 0; call < 1000; ++call) {
    theme->RandomTheme();
    ASSERT_NE(theme->themeIndex, previous) << "call " << call;
    previous = theme->themeIndex;
    ++picked[previous];
  }
  // 1000 draws over four themes average 250 each; the bound of 200 leaves room for chance but
  // would show a theme that is rarely picked.
  for (int index = 0; index < 4; ++index) EXPECT_GT(picked[index], 200) << "theme " << index;
  // A new component holds index 0 before anything is drawn, and a draw leaves out the current
  // index, so theme 0 cannot come first. Fifty new components check this.
  for (int fresh = 0; fresh < 50; ++fresh) {
    auto* another = GameObject::New("Fresh")->AddComponent<GameTheme>();
    another->RandomTheme();
    EXPECT_NE(another->themeIndex, 0);
    engine::DestroyImmediate(another->gameObject());
  }
}

// The platforms get the theme colour times 1.3 with its alpha kept, the road the plain colour with
// alpha 0.4. For theme 2, green 0.2510 becomes 0.3263 and blue 1 becomes 1.3, which has to survive
// without being cut to 1.
TEST_F(SkipstoneTheme, AThemeTintsTheRoadAndBrightensThePlatformsUnclamped) {
  struct Case {
    int index;
    Color platform;
    Color road;
  };
  const Case cases[] = {
      {2, {0.0204f, 0.3263f, 1.3f, 1}, {0.0157f, 0.2510f, 1, 0.4f}},
      {0, {0.1682f, 0.5659f, 0.5404f, 1}, {0.1294f, 0.4353f, 0.4157f, 0.4f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    theme->SetTheme(c.index);
    // Read before a frame runs: currentGameColor changes within SetTheme, while the materials need
    // the two seconds that follow.
    EXPECT_EQ(theme->currentGameColor, Skipstone::SkipstoneLevelConfig::themeColors[c.index].ToColor())
        << "set at once";
    // About three frames more than the fade's two seconds, so a rounding of the last step does not
    // matter.
    app.RunFor(2.05);
    ExpectColorNear(platforms->color, c.platform, "platform");
    ExpectColorNear(road->color, c.road, "road");
  }
}

TEST_F(SkipstoneTheme, FadesStartTogetherEndAtTwoSecondsAndALaterThemeLeavesThemRunning) {
  GameObject* image = Background("Image");
  auto* picture = image->AddComponent<engine::Image>();
  // The alpha starts at one half to show that the fade moves it too, and not just red, green and
  // blue.
  picture->color = Color{1, 1, 1, 0.5f};
  theme->bgList = {engine::Ref<GameObject>(image)};
  theme->SetTheme(1);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 3) << "the image, the road and the platforms, in one frame";
  app.RunFor(1);
  EXPECT_GT(road->color.b, 0.1f);
  EXPECT_LT(road->color.b, 0.8f) << "half way";
  // These fades start at 1 s and end at 3 s, while the first three end at 2 s. The counts below
  // are taken at 2.05 s and 3.05 s, just after each end.
  theme->SetTheme(3);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 6) << "the earlier fades are not stopped";
  app.RunFor(1.05);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 3) << "the first three ended at 2 s";
  app.RunFor(1);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  // Both sets of fades write to the same three targets, but the later set runs a second longer, so
  // the final colours are those of theme 3 alone.
  const Color third = Skipstone::SkipstoneLevelConfig::themeColors[3].ToColor();
  ExpectColorNear(picture->color, third, "the half-transparent image ends opaque in the theme colour");
  ExpectColorNear(road->color, {third.r, third.g, third.b, 0.4f}, "road");
}

TEST_F(SkipstoneTheme, EachKindOfBackgroundVisualIsRecolouredAndEmptyEntriesSkipped) {
  GameObject* image = Background("Image");
  image->AddComponent<engine::Image>();
  GameObject* text = Background("Text");
  text->AddComponent<engine::Text>("title");
  GameObject* sprite = GameObject::New("Sprite");
  sprite->AddComponent<engine::SpriteRenderer>();
  // Carries two kinds of visual, so recolouring must not stop at the first one found on an object.
  GameObject* imageAndSparks = Background("ImageAndSparks");
  imageAndSparks->AddComponent<engine::Image>();
  auto* sparks = imageAndSparks->AddComponent<engine::ParticleSystem>();
  GameObject* emitter = GameObject::New("Emitter");
  auto* emitterSparks = emitter->AddComponent<engine::ParticleSystem>();
  GameObject* plain = GameObject::New("Plain");
  GameObject* gone = GameObject::New("Gone");
  theme->bgList = {engine::Ref<GameObject>(image), {}, engine::Ref<GameObject>(text), engine::Ref<GameObject>(sprite),
                   engine::Ref<GameObject>(gone), engine::Ref<GameObject>(imageAndSparks),
                   engine::Ref<GameObject>(emitter), engine::Ref<GameObject>(plain)};
  // Destroyed after it was put in the list, so its reference is stale, whereas the {} entry never
  // pointed at anything. SetTheme has to skip both and go on to the entries behind them.
  engine::DestroyImmediate(gone);
  const Color colour = Skipstone::SkipstoneLevelConfig::themeColors[2].ToColor();
  theme->SetTheme(2);
  // Particles get a random range from the theme colour to white. It is checked before any frame
  // has run, since it is set within SetTheme.
  for (engine::ParticleSystem* system : {sparks, emitterSparks}) {
    EXPECT_TRUE(system->startColorRandomBetweenTwo) << "set at once, no fade";
    EXPECT_EQ(system->startColor, colour);
    EXPECT_EQ(system->startColorMax, Color::White());
  }
  app.RunFor(2.05);
  ExpectColorNear(image->GetComponent<engine::Image>()->color, colour, "image");
  ExpectColorNear(text->GetComponent<engine::Text>()->color, colour, "text");
  ExpectColorNear(sprite->GetComponent<engine::SpriteRenderer>()->color, colour, "sprite");
  ExpectColorNear(imageAndSparks->GetComponent<engine::Image>()->color, colour, "image beside the emitter");
  // The one component is what a new object already has; a theme must not add a visual to an object
  // without one.
  EXPECT_EQ(plain->components().size(), 1u) << "an object with no visual is left as it was";
}

TEST_F(SkipstoneTheme, GetColorKeepsOrReplacesTheAlphaAndScaleRGBNeitherClampsNorChangesItsReceiver) {
  const GameColor colour{0.2f, 0.4f, 1, 0.7f};
  struct Case {
    float alpha;
    float expected;
  };
  // A negative alpha means keep the colour's own, so -1 gives 0.7. Zero is a real alpha and gives
  // a fully transparent colour.
  for (const Case& c : {Case{-1, 0.7f}, Case{0, 0}, Case{0.4f, 0.4f}})
    EXPECT_EQ(GameTheme::GetColor(colour, c.alpha), (Color{0.2f, 0.4f, 1, c.expected})) << c.alpha;
  const GameColor brighter = colour.ScaleRGB(1.3f);
  EXPECT_FLOAT_EQ(brighter.b, 1.3f);
  EXPECT_FLOAT_EQ(brighter.a, 0.7f);
  EXPECT_EQ(colour, (GameColor{0.2f, 0.4f, 1, 0.7f}));
}

TEST_F(SkipstoneTheme, AThemeOutsideTheListOrAListOfFewerThanTwoIsHandledWithoutADraw) {
  // Counts over the whole test, so the two warnings expected at the end are the sum of both
  // RandomTheme calls, one for the single theme and one for the empty list.
  engine::testing::LogCapture log;
  theme->SetTheme(1);
  // Lets the fades of theme 1 finish, so that a tween count of 0 after the refused index shows
  // that it started none.
  app.RunFor(2.05);
  const Color before = platforms->color;
  theme->SetTheme(7);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "out of range"), 1);
  EXPECT_EQ(theme->themeIndex, 1);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0) << "recolours nothing";
  EXPECT_EQ(platforms->color, before);

  const std::array<GameColor, 1> one{GameColor{0.5f, 0.5f, 0.5f, 1}};
  theme->themes = one;
  // With one theme there is no other to draw. The index, still 1 from before, has to fall to 0,
  // the one valid place in the new list.
  theme->RandomTheme();
  EXPECT_EQ(theme->themeIndex, 0);
  EXPECT_EQ(theme->currentGameColor, (Color{0.5f, 0.5f, 0.5f, 1})) << "the one theme is applied";
  theme->themes = {};
  theme->RandomTheme();
  EXPECT_EQ(theme->currentGameColor, (Color{0.5f, 0.5f, 0.5f, 1})) << "none: nothing changes";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "GameTheme: fewer than two themes"), 2);
}

TEST(SkipstoneThemeInGame, TheGameStartsOffTheFirstThemeAndAReplayDrawsAnother) {
  engine::testing::HeadlessEngine app{1.0 / 60};
  RandomUtil::Seed(3);
  RegisterGameScenes();
  GameProcessObject::Create(true);
  // Mode and song are chosen before the scene loads, and this needs the LevelController that the
  // process object's creation on the line before makes available.
  LevelController::ins->StartGame(GameMode::SkipstoneFreePlay, "song1", false);
  ASSERT_TRUE(app.LoadScene(Skipstone::SkipstoneGameScene::kName));
  // The manager may appear some frames after the load, so the test waits for its static pointer,
  // for at most ten frames.
  ASSERT_TRUE(app.RunUntil([] { return Skipstone::SkipstoneGameManager::ins != nullptr; }, 10));
  Skipstone::SkipstoneGameManager* manager = Skipstone::SkipstoneGameManager::ins.get();
  GameTheme* theme = manager->gameTheme.get();
  ASSERT_NE(theme, nullptr);
  ASSERT_FALSE(theme->platformShaderList.empty());
  ASSERT_FALSE(theme->roadShaderList.empty());
  EXPECT_GE(theme->bgList.size(), 4u);
  // The colour the platforms would have under theme 0, built as the theme builds it: scaled by
  // 1.3, with -1 to keep the alpha.
  const Color first = GameTheme::GetColor(Skipstone::SkipstoneLevelConfig::themeColors[0].ScaleRGB(1.3f), -1);
  // The index stays 0 until the game draws a theme, so leaving 0 marks the moment of the draw; 600
  // frames are ten seconds here.
  ASSERT_TRUE(app.RunUntil([&] { return theme->themeIndex != 0; }, 600)) << "InitGame draws a theme";
  // 200 frames are about 3.3 s, longer than a fade, so the platforms are watched all the way to
  // their final colour.
  for (int frame = 0; frame < 200; ++frame) {
    ASSERT_NE(theme->platformShaderList[0]->color, first);
    app.RunFrame();
  }
  for (int replay = 0; replay < 5; ++replay) {
    const int before = theme->themeIndex;
    // The new index is read straight after the call, with no frame between, so Replay has to draw
    // within itself.
    manager->Replay();
    EXPECT_NE(theme->themeIndex, before);
  }
}

}  // namespace
