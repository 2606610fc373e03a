// Width-or-height matching from the screen's aspect against 640 x 1137.78.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIFactory.h"
#include "ui/CanvasScaleMatchModifier.h"

namespace {

// Checks a component that sets a canvas scaler to match width or height according to the screen's
// aspect. The choice is first made while the component is being added, so the screen size and the
// scaler's settings must be in place before that. Later choices come from ApplyMatch, which acts
// only when the width differs from the one it stored.
engine::CanvasScaler* ScaledCanvas(CanvasScaleMatchModifier** modifier) {
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {640, 1137.7778f};
  scaler->matchWidthOrHeight = 0.5f;  // neither answer, so every case shows a choice
  *modifier = canvas->gameObject()->AddComponent<CanvasScaleMatchModifier>();
  return scaler;
}

TEST(CanvasScaleMatchModifier, ChoosesWidthForNarrowScreensAndHeightForWideOnes) {
  struct Case {
    float width, height, match;
  };
  // The reference has 1137.7778 / 640 = 1.7778 of height per width, and 16:9 screens, practically
  // equal to it, still match width. The closest pair is 750 x 1334 at 1.7787, which gives 0, and
  // 640 x 1136 at 1.775, which gives 1.
  const Case cases[] = {
      {1080, 1920, 0}, {720, 1280, 0},  {1440, 2560, 0}, {1080, 2340, 0}, {1125, 2436, 0},
      {750, 1334, 0},  {640, 1136, 1},  {1536, 2048, 1}, {1920, 1080, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    engine::testing::HeadlessEngine app;
    app.backend().set_screenSize({c.width, c.height});
    CanvasScaleMatchModifier* modifier = nullptr;
    engine::CanvasScaler* scaler = ScaledCanvas(&modifier);
    EXPECT_EQ(scaler->matchWidthOrHeight, c.match);  // chosen when the component is created
    EXPECT_EQ(modifier->lastWidth, c.width);
    // The canvas is brought up to date at once: its scale follows the choice.
    const float expected = c.match == 0 ? c.width / 640 : c.height / 1137.7778f;
    // For example, 1080 x 1920 gives 1080 / 640 = 1.6875, and 1920 x 1080 gives 1080 / 1137.7778 =
    // 0.9492.
    EXPECT_NEAR(scaler->GetComponent<engine::Canvas>()->scaleFactor, expected, 1e-4f);
  }
}

TEST(CanvasScaleMatchModifier, OnlyAChangedWidthIsNoticed) {
  engine::testing::HeadlessEngine app;
  app.backend().set_screenSize({1080, 1920});
  CanvasScaleMatchModifier* modifier = nullptr;
  engine::CanvasScaler* scaler = ScaledCanvas(&modifier);
  ASSERT_EQ(scaler->matchWidthOrHeight, 0);
  // This shape would call for 1, but the width is still the stored 1080, so the old choice stands.
  app.backend().set_screenSize({1080, 800});
  modifier->ApplyMatch();
  EXPECT_EQ(scaler->matchWidthOrHeight, 0);
  app.backend().set_screenSize({1920, 1080});
  modifier->ApplyMatch();
  EXPECT_EQ(scaler->matchWidthOrHeight, 1);
}

TEST(CanvasScaleMatchModifier, WithoutAScalerItWarnsOnceAndDoesNothing) {
  engine::testing::HeadlessEngine app;
  auto* go = engine::GameObject::NewUI("Bare");
  auto* modifier = go->AddComponent<CanvasScaleMatchModifier>();
  modifier->ApplyMatch();
  app.RunFrames(2);
  // Still 0: without a scaler no width is taken. Creation, the direct call and two frames together
  // log a single warning.
  EXPECT_EQ(modifier->lastWidth, 0);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "CanvasScaleMatchModifier"), 1);
}

}  // namespace
