// The song time bar: progress over the played range, the time left and the
// played time, frozen outside play, and a skip that moves only the audio.
#include <gtest/gtest.h>

#include <string>

#include "GameplayTestSupport.h"
#include "MusicFixture.h"
#include "chart/BoxBaseData.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/MusicTimeBar.h"

namespace {

using gameplay_test::Chart;
using gameplay_test::MusicFixture;

// The slider sits on the bar's own object, while the two labels are children with objects of their
// own, so the played-time label can be inactive while the bar goes on updating.
MusicTimeBar* NewBar() {
  engine::Canvas* canvas = engine::NewCanvas("HUD");
  engine::GameObject* object = engine::NewUIObject("Bar", canvas->transform(), {400, 20});
  auto* bar = object->AddComponent<MusicTimeBar>();
  bar->sliderTime = engine::Ref<engine::Slider>(object->AddComponent<engine::Slider>());
  bar->txtTimeLeft = engine::Ref<engine::Text>(engine::NewLabel("Left", object->transform(), {80, 20}, {}, "", 16));
  bar->txtTime = engine::Ref<engine::Text>(engine::NewLabel("Time", object->transform(), {80, 20}, {}, "", 16));
  return bar;
}

TEST(MusicTimeBar, ShowsTheShareAndTheTimeLeftOfThePlayedRange) {
  struct Case {
    const char* name;
    float clip, start, end, at;
    float slider;
    std::string left;
  };
  // Traced: at 45 s in the range 30 to 90 the share is 15 / 60 = 0.25 and 45 s are left. With an
  // end of 0 the 120 s clip closes the range, so 60 s gives 0.5, and a full minute left switches
  // the text to minutes and seconds.
  const Case cases[] = {
      {"a range from 30 s to 90 s", 100, 30, 90, 45, 0.25f, "45"},
      {"the audio's length without an end", 120, 0, 0, 60, 0.5f, "01:00"},
  };
  for (const Case& c : cases) {
    engine::testing::HeadlessEngine app;
    MusicFixture f(app);
    auto song = std::make_shared<Song>();
    song->id = "fixture";
    song->startTime = c.start;
    song->endTime = c.end;
    f.Load(Chart(120, {{1}}), c.clip, song);
    MusicTimeBar* bar = NewBar();
    app.RunFrame();
    EXPECT_EQ(bar->txtTimeLeft->text, "00:00") << c.name << ": before play";
    f.game->SetGameState(GameController::GameState::PLAYING);
    f.clock->SetTimePlayMusic(c.at);
    app.RunFrame();
    EXPECT_NEAR(bar->sliderTime->value(), c.slider, 1e-3) << c.name;
    EXPECT_EQ(bar->txtTimeLeft->text, c.left) << c.name;
  }
}

TEST(MusicTimeBar, PlayedTimeIsTruncatedToOneDecimalAndFreezesOutsidePlay) {
  engine::testing::HeadlessEngine app;
  MusicFixture f(app);
  f.Load(Chart(120, {{1}}), 60);
  MusicTimeBar* bar = NewBar();
  app.RunFrame();
  EXPECT_FALSE(bar->txtTime->gameObject()->activeSelf());
  f.game->SetGameState(GameController::GameState::PLAYING);
  // Rounding would turn 12.37 into 12.4, so only truncation gives the expected text.
  f.clock->SetTimePlayMusic(12.37f);
  app.RunFrame();
  EXPECT_EQ(bar->txtTime->text, "12.3");
  f.game->SetGameState(GameController::GameState::PAUSE);
  // The clock really moves while paused, so an unchanged label proves that the state holds it and
  // not a clock standing still.
  f.clock->SetTimePlayMusic(40);
  app.RunFrame();
  EXPECT_EQ(bar->txtTime->text, "12.3");
}

TEST(MusicTimeBar, TheSkipButtonMovesOnlyTheAudio) {
  engine::testing::HeadlessEngine app;
  MusicFixture f(app);
  f.Load(Chart(120, {{1}, {25}, {35}}), 60);
  MusicTimeBar* bar = NewBar();
  app.RunFrame();
  f.clock->SetTimePlayMusic(20);
  // No frame runs between the seek, the skip and the check, so 20 becomes exactly 30.
  bar->OnBtnSkipTimeClick();
  EXPECT_NEAR(f.clock->GetCurrentTimePlay(), 30, 1e-3);
  // A cursor that followed the audio to 30 s would have passed the notes at 1 and 25 and would
  // return the one at 35.
  auto next = f.clock->GetNextNote(100);
  ASSERT_TRUE(next);
  EXPECT_FLOAT_EQ(next->start_time, 1) << "the chart cursor stays";
}

}  // namespace
