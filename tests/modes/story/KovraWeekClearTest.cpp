// The week clear panel: the week marked completed, the timed reveal and its
// cases (a newly unlocked week, a replayed week, a try week, the last week,
// coins, no map), restarts, and the one-press continue control.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "StoryFixture.h"
#include "app/GameConstants.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Objects.h"
#include "engine/tween/Tweens.h"
#include "modes/story/KovraWeekClear.h"
#include "modes/story/WeekClearPanel.h"

namespace {

using story_test::StoryFixture;

// Drives the week clear panel on a fixed frame clock and checks what is visible at each step of
// its reveal. The fixture puts the play state at the end of a week and builds the panel hidden; a
// test then adjusts unlocks, map or coins, calls Show, and uses RunTo to reach moments counted
// from that showing. Adjustments belong before Show, because the reveal reads the state as it
// goes. Most checks sit two frames before or after a step's due time, which leaves room for frame
// rounding.
constexpr double kFrame = 1.0 / 60.0;
const std::string kHighlight = "<color=#FBEF73>";

struct ClearFixture : StoryFixture {
  // Week `week` just played to its last song with a week score of 5,000 on
  // normal; the panel built hidden.
  explicit ClearFixture(int week = 1) {
    level->currentWeek = week;
    const LevelController::SongList songs = level->GetWeekSong(week);
    // The week's last song is made current, as it is when a story week has just ended.
    level->currentSongId = level->GetCurrentSongIndex(songs.back()->id);
    level->weekScore = 5000;
    level->gameDifficultMode = Difficulty::normal;
    // The stored best is above the week score of 5,000, so the two numbers in the score line can
    // be told apart.
    PlayerDataPrefs::UpdateHighScore(GameMode::StoryMode, "week-" + songs.back()->weekId, 9000);
    // Only the played week is unlocked here. The next one stays locked, which makes "newly
    // unlocked" the default case; tests of a replay unlock week 2 themselves.
    Unlock(week);
    clear = engine::World::Current()->BuildWithHooksHeld([this] {
      engine::Canvas* canvas = engine::NewCanvas("Canvas");
      engine::GameObject* object = engine::NewUIObject("WeekClear", canvas->transform(), {540, 960});
      // Hidden before the panel is built on it, so the reveal cannot start until Show.
      object->SetActive(false);
      return WeekClearPanel::Build(*object, [this] { ++continues; });
    });
  }

  void Show() {
    clear->gameObject()->SetActive(true);
    // Restarts the clock for RunTo, so after a second Show the times count from that showing.
    shownAt = frames;
  }
  void Hide() { clear->gameObject()->SetActive(false); }
  // Runs until `seconds` after the last showing.
  void RunTo(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 1.5 s plus two frames gives 92 even if the product
    // falls just short of it. A target already passed runs no frames.
    const int target = shownAt + static_cast<int>(seconds * 60 + 0.5);
    for (; frames < target; ++frames) app.RunFrame();
  }
  int Sounds() {
    return static_cast<int>(std::count_if(app.oneShots().begin(), app.oneShots().end(),
                                          [](const auto& shot) { return shot.clipName == "confirmMenu"; }));
  }
  std::string Text() const { return clear->txtResult->text; }
  bool NoticeShown() const { return clear->gUnlockWeek->activeSelf(); }
  bool MapShown() const { return clear->weekProgressionUI && clear->weekProgressionUI->gameObject()->activeSelf(); }
  // Needs the map, unlike MapShown, so it must not be called after RemoveMap.
  bool Scrolling() const { return engine::Tweens::IsTweening(clear->weekProgressionUI->scrollRect.get()); }
  WeekProgressionItem* MapNode(int week) const {
    for (const auto& node : clear->weekProgressionUI->weekItems)
      if (node->week == week) return node.get();
    return nullptr;
  }
  void RemoveMap() {
    engine::Destroy(clear->weekProgressionUI->gameObject());
    // Lets the removal finish before the panel is shown. This frame is not added to the frame
    // count, so call this before Show.
    app.RunFrame();
  }

  KovraWeekClear* clear = nullptr;
  int continues = 0;
  int frames = 0;
  int shownAt = 0;
};

const std::string kTitle = "SINGER 1 - NORMAL";
// Built from kHighlight, which must stay defined above it in this file, as these strings are
// initialised in order of definition.
const std::string kScore = "\nScore:5,000 - " + kHighlight + "High score: 9,000</color>";

TEST(KovraWeekClear, ANewlyUnlockedWeekIsRevealedStepByStepWithTheMapsUnlockAnimation) {
  ClearFixture f;
  // Leftover text that the reveal must clear before the title appears at 1.5 s.
  f.clear->txtResult->text = "old";
  f.Show();
  f.RunTo(0.5 + 2 * kFrame);
  EXPECT_EQ(f.Text(), "");
  EXPECT_EQ(f.Sounds(), 0);
  f.RunTo(1.5 - 2 * kFrame);
  EXPECT_EQ(f.Text(), "");
  f.RunTo(1.5 + 2 * kFrame);
  EXPECT_EQ(f.Text(), kTitle);
  EXPECT_EQ(f.Sounds(), 1);
  f.RunTo(2.0 + 2 * kFrame);
  EXPECT_EQ(f.Text(), kTitle + kScore);
  EXPECT_EQ(f.Sounds(), 2);
  EXPECT_FALSE(f.clear->coinObject->activeSelf());
  EXPECT_FALSE(f.NoticeShown());
  EXPECT_FALSE(f.MapShown());
  f.RunTo(2.5 + 2 * kFrame);
  EXPECT_EQ(f.Sounds(), 3);
  EXPECT_TRUE(f.clear->coinObject->activeSelf());
  EXPECT_EQ(f.clear->coinText->text, "+24") << "three songs with bonus -1 count 8 each";
  EXPECT_TRUE(f.NoticeShown());
  EXPECT_EQ(f.clear->txtResult2->text, kHighlight + "SINGER 2</color>\nSong 2-0 - Song 2-1");
  EXPECT_TRUE(f.MapShown());
  EXPECT_FALSE(PlayerDataPrefs::IsWeekUnlocked(GameMode::StoryMode, "w2")) << "the unlock is the continue path's";

  f.RunTo(3.5 - 2 * kFrame);
  EXPECT_FALSE(f.Scrolling());
  f.RunTo(3.5 + 2 * kFrame);
  EXPECT_TRUE(f.Scrolling());
  // The scroll starts at 3.5 s and lasts half a second, so it is over by 4.1 s.
  f.RunTo(4.1);
  EXPECT_FALSE(f.Scrolling()) << "a half-second scroll";
  // The map's unlock animation starts at 4.5 s, and for its first 0.4 s the next week's lock stays
  // opaque.
  f.RunTo(4.5 + 0.4 - 2 * kFrame);
  EXPECT_FLOAT_EQ(f.MapNode(2)->lockIcon->color.a, 1.0f) << "the current week's two fades come first";
  EXPECT_FALSE(f.clear->isInfoShown);
  f.RunTo(5.0 + 2 * kFrame);
  EXPECT_TRUE(f.clear->isInfoShown);
  EXPECT_EQ(f.Sounds(), 3);
  f.RunTo(5.2);
  // The lock is opaque just before 4.9 s and gone by 5.2 s, so its fade may outlast the reveal,
  // which ends at 5.0 s.
  EXPECT_NEAR(f.MapNode(2)->lockIcon->color.a, 0.0f, 0.02f);
  EXPECT_FLOAT_EQ(f.MapNode(2)->container->localScale().x, 1.1f);
}

TEST(KovraWeekClear, AReplayedWeekAndATryWeekShowNoNoticeAndOnlyScrollOrPulseTheMap) {
  struct Case {
    std::string name;
    bool tryWeek;
    float scrollSeconds;
    bool pulse;
    double endsAt;
  };
  // A replay scrolls for one second from 3.5 s, then pulses the week's icon and ends at 4.5 s. A
  // try week scrolls for half a second and ends as soon as the scroll starts.
  for (const Case& c : {Case{"replay", false, 1.0f, true, 4.5}, Case{"try", true, 0.5f, false, 3.5}}) {
    ClearFixture f;
    if (c.tryWeek) {
      f.level->isTryWeek = true;
      f.Unlock(1, false);
    } else {
      f.Unlock(2);
      PlayerDataPrefs::SetWeekCompleted(GameMode::StoryMode, "week1", 1);
    }
    f.Show();
    f.RunTo(2.5 + 2 * kFrame);
    EXPECT_EQ(f.Text(), kTitle + kScore) << c.name;
    EXPECT_TRUE(f.clear->coinObject->activeSelf()) << c.name;
    EXPECT_FALSE(f.NoticeShown()) << c.name;
    // The title and the score line make one sound each; the third sound goes with the unlock
    // notice, which is absent here.
    EXPECT_EQ(f.Sounds(), 2) << c.name;
    EXPECT_TRUE(f.MapShown()) << c.name;
    f.RunTo(3.5 - 2 * kFrame);
    EXPECT_FALSE(f.Scrolling()) << c.name;
    f.RunTo(3.5 + 2 * kFrame);
    EXPECT_TRUE(f.Scrolling()) << c.name;
    EXPECT_EQ(f.clear->isInfoShown, c.endsAt <= 3.5) << c.name;
    // At 0.75 s into the scroll the one-second replay scroll is still running and the half-second
    // one has stopped.
    f.RunTo(3.5 + 0.75);
    EXPECT_EQ(f.Scrolling(), c.scrollSeconds > 0.75f) << c.name;
    // 0.2 s after the replay's scroll ends its icon is enlarged past 1.3, while the try week's
    // icon is not.
    f.RunTo(4.5 + 0.2 - 2 * kFrame);
    EXPECT_EQ(f.MapNode(1)->weekIcon->transform()->localScale().x > 1.3f, c.pulse) << c.name;
    EXPECT_TRUE(f.clear->isInfoShown) << c.name;
    EXPECT_EQ(PlayerDataPrefs::IsWeekCompleted(GameMode::StoryMode, "week1"), !c.tryWeek) << c.name;
  }
}

TEST(KovraWeekClear, OtherCasesOfTheNoticeTheCoinLineAndTheEnd) {
  {
    ClearFixture f(5);  // the last week of the default chain
    f.Show();
    f.RunTo(3.0);
    EXPECT_FALSE(f.NoticeShown());
    // Week 5 has a single song, hence 8 coins against week 1's 24.
    EXPECT_EQ(f.clear->coinText->text, "+8");
  }
  {
    ClearFixture f;
    GameConstants::IS_COIN_SYSTEM_ENABLED = 0;
    // Switched on beforehand, so the check proves that the panel hides the coin line itself.
    f.clear->coinObject->SetActive(true);
    f.Show();
    f.RunTo(3.0);
    EXPECT_FALSE(f.clear->coinObject->activeSelf());
  }
  for (bool notice : {false, true}) {
    ClearFixture f;
    if (!notice) f.Unlock(2);
    f.RemoveMap();
    f.Show();
    // With no map there is no scroll to wait for: the reveal ends at 2.5 s, or half a second later
    // when the notice is shown.
    const double end = notice ? 3.0 : 2.5;
    f.RunTo(end - 2 * kFrame);
    EXPECT_FALSE(f.clear->isInfoShown) << notice;
    f.RunTo(end + 2 * kFrame);
    EXPECT_TRUE(f.clear->isInfoShown) << notice;
    EXPECT_EQ(f.NoticeShown(), notice);
  }
  {
    // No current song: the best falls back to the week score.
    ClearFixture f;
    // An index past the catalogue's songs. Without a song there is no singer, so the title begins
    // with " - ", and the stored 9,000 cannot be looked up.
    f.level->currentSongId = 99;
    f.Show();
    f.RunTo(2.1);
    EXPECT_EQ(f.Text(), " - NORMAL\nScore:5,000 - " + kHighlight + "High score: 5,000</color>");
  }
}

TEST(KovraWeekClear, MarksTheWeekCompletedBeforeItsFirstFrameAndRestartsAnUnfinishedReveal) {
  ClearFixture f;
  f.Show();
  // Showing alone does not mark the week; the mark is there once one frame has run.
  EXPECT_FALSE(PlayerDataPrefs::IsWeekCompleted(GameMode::StoryMode, "week1"));
  f.RunTo(kFrame);
  EXPECT_TRUE(PlayerDataPrefs::IsWeekCompleted(GameMode::StoryMode, "week1"));

  f.RunTo(2.0 + 2 * kFrame);
  EXPECT_EQ(f.Text(), kTitle + kScore);
  // Hidden at about 2 s, before the reveal has ended, so the next showing has to start from the
  // cleared text.
  f.Hide();
  f.Show();
  f.RunTo(0.5 + 2 * kFrame);
  EXPECT_EQ(f.Text(), "") << "the reveal starts again";
  f.RunTo(5.5);
  EXPECT_TRUE(f.clear->isInfoShown);
  // Counts the sounds of both the broken-off and the full reveal, so a third run would raise it.
  const int sounds = f.Sounds();
  f.Hide();
  f.clear->txtResult->text = "kept";
  f.Show();
  f.RunTo(3.0);
  EXPECT_EQ(f.Text(), "kept") << "an ended reveal does not run again";
  EXPECT_EQ(f.Sounds(), sounds);
}

TEST(KovraWeekClear, ContinueTakesOnePressPerShowing) {
  ClearFixture f;
  f.Show();
  f.RunTo(1.0);
  engine::Button* button = f.clear->btnContinue.get();
  button->onClick.Invoke();
  // A second press in the same frame must not call the continue callback again. Only a new showing
  // makes the button interactable once more, even though the reveal had not ended.
  button->onClick.Invoke();
  EXPECT_EQ(f.continues, 1);
  EXPECT_FALSE(button->interactable);
  f.Hide();
  f.Show();
  EXPECT_TRUE(button->interactable);
  button->onClick.Invoke();
  EXPECT_EQ(f.continues, 2);
}

}  // namespace
