// The in-game HUD: countdown, score line, display settings, its buttons,
// the stage animation phases and the screens it opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "engine/core/RectTransform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/video/VideoPlayer.h"
#include "gameplay/MusicTimeBar.h"
#include "gameplay/StageContent.h"
#include "hud/HealthBar.h"
#include "hud/HitRating.h"
#include "hud/RatingPopupTemplate.h"
#include "hud/TextScoreBonusEffect.h"
#include "save/PlayerDataPrefs.h"
#include "save/SettingController.h"

namespace {

using hud_test::HudFixture;
// The fixed step of every engine here. Timed checks stop a few frames before and after a moment,
// so they do not depend on the exact frame on which a wait ends.
constexpr double kFrame = 1.0 / 60.0;

// The engine comes first among the members because the fixture builds its objects inside it. Tests
// that need a fresh scene per case make their own local pair instead.
class GameUITest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app_{kFrame};
  HudFixture f_;

  // Returns the indices of all active countdown entries, not just one, so a comparison with a
  // single index also fails when the previous entry was left showing.
  std::vector<int> CountDownShown() const {
    std::vector<int> shown;
    for (size_t i = 0; i < f_.hud->listCountDown.size(); ++i)
      if (f_.hud->listCountDown[i]->activeSelf()) shown.push_back(int(i));
    return shown;
  }
};

TEST_F(GameUITest, TheCountdownStepsEveryHalfSecondWithItsSoundsAndEndsAtTwoAndAHalf) {
  ASSERT_EQ(f_.hud->listCountDown.size(), 4u);
  f_.hud->StartGameCount();
  EXPECT_TRUE(f_.hud->gStartGameCountDown->activeSelf());
  EXPECT_TRUE(CountDownShown().empty());
  struct Step {
    int entry;
    const char* sound;
  };
  // The entries run from 3 down to 0 while the sounds count up. The fifth sound has no entry: it
  // comes as the panel closes.
  const Step steps[] = {{3, "intro1"}, {2, "intro2"}, {1, "intro3"}, {0, "intro4"}};
  // Stops at frame 28, two before the first step. Each pass then runs 4 frames to land two after a
  // step and 26 more to land two before the next, so every change is pinned to within two frames.
  // The loop ends at frame 148, two short of 2.5 s.
  app_.RunFor(0.5 - 2 * kFrame);
  EXPECT_TRUE(f_.Sounds(app_).empty()) << "nothing before 0.5 s";
  std::vector<std::string> heard;
  for (const Step& step : steps) {
    app_.RunFor(4 * kFrame);
    // The list keeps growing and is compared whole, so a sound that is repeated, skipped or out of
    // order fails at the step where it happens.
    heard.push_back(step.sound);
    EXPECT_EQ(CountDownShown(), std::vector<int>{step.entry}) << step.sound;
    EXPECT_EQ(f_.Sounds(app_), heard);
    app_.RunFor(0.5 - 4 * kFrame);
  }
  EXPECT_TRUE(f_.hud->gStartGameCountDown->activeSelf()) << "still up just before 2.5 s";
  app_.RunFor(4 * kFrame);
  heard.push_back("intro5");
  EXPECT_EQ(f_.Sounds(app_), heard);
  EXPECT_FALSE(f_.hud->gStartGameCountDown->activeSelf());
  EXPECT_TRUE(CountDownShown().empty());
}

TEST_F(GameUITest, ARestartedCountdownReplacesTheRunningOne) {
  f_.hud->StartGameCount();
  // By 1.2 s the steps at 0.5 and 1.0 have sounded. If the first countdown kept running, its
  // intro3 would come at 1.5 s and appear as an extra entry in the list.
  app_.RunFor(1.2);
  f_.hud->StartGameCount();
  app_.RunFor(3);
  const std::vector<std::string> expected{"intro1", "intro2", "intro1", "intro2", "intro3", "intro4", "intro5"};
  EXPECT_EQ(f_.Sounds(app_), expected);
}

TEST_F(GameUITest, TheScoreLineFollowsTheModeTheSpeedAndTheStoryTotal) {
  struct Case {
    const char* what;
    GameMode mode;
    bool botPlay;
    int storyTotal;
    float speedFactor;
    const char* expected;
  };
  // The speed is rounded to tenths and drops a zero decimal: 1.25 shows as 1.3, 0.75 as 0.8 and
  // 1.04 as 1. The story case adds its total to the score, 8766 + 1234 = 10,000. Bot play shows
  // neither score nor misses nor accuracy, and landscape puts everything on one line.
  const Case cases[] = {
      {"free play", GameMode::FreePlay, false, 0, 1, "Singer | Tune | Speed:x1\nScore:1,234 | Misses:2 | Accuracy:97.5%"},
      {"bot play", GameMode::FreePlay, true, 0, 1, "BOT PLAY\nSinger | Tune | Speed:x1"},
      {"landscape", GameMode::FreePlayLandscape, false, 0, 1.25f,
       "Singer | Tune | Speed:x1.3 | Score:1,234 | Misses:2 | Accuracy:97.5%"},
      {"story total", GameMode::StoryMode, false, 8766, 1.04f,
       "Singer | Tune | Speed:x1\nScore:10,000 | Misses:2 | Accuracy:97.5%"},
      {"one decimal", GameMode::FreePlay, true, 0, 0.75f, "BOT PLAY\nSinger | Tune | Speed:x0.8"},
      // Beyond what tenths can count in: the number as it is, never a wrap.
      {"a huge speed", GameMode::FreePlay, true, 0, 0x1p100f, "BOT PLAY\nSinger | Tune | Speed:x1.2676506e+30"},
  };
  f_.game->score = 1234;
  f_.game->missCount = 2;
  f_.game->perfectCount = 78;  // 78 of 80 with the two misses
  for (const Case& c : cases) {
    f_.level->gameMode = c.mode;
    f_.level->isBotPlay = c.botPlay;
    f_.level->currentScore = c.storyTotal;
    // The line shows the box speed relative to the base speed, so the factor is applied to
    // whatever base the game has.
    f_.game->boxSpeed = f_.game->baseBoxSpeed * c.speedFactor;
    f_.hud->UpdateScoreInfo();
    EXPECT_EQ(f_.hud->textInfo->text, c.expected) << c.what;
  }
}

TEST_F(GameUITest, EachPlayObjectShowsByItsOwnSwitchAndTheScoreLineByTheHudSwitch) {
  engine::GameObject* other = engine::GameObject::New("Combo", f_.hud->transform());
  // Starts hidden, so that it is ApplySetting that shows it.
  other->SetActive(false);
  f_.hud->listStartGame.emplace_back(other);
  engine::GameObject* healthBar = f_.Find("HealthBar");
  engine::GameObject* timeBar = f_.Find("MusicTimeBar");
  ASSERT_TRUE(healthBar && healthBar->GetComponent<HealthBar>());
  ASSERT_TRUE(timeBar && timeBar->GetComponent<MusicTimeBar>());
  struct Case {
    const char* what;
    bool hud;
    bool songLength;
    bool twoPlayer;
    bool scoreLine, health, time;
  };
  // Turning the HUD off also hides the health and time bars, even with the song length on. A
  // two-player battle takes away only the score line. Each case sets all three switches, so none
  // depends on the case before it.
  const Case cases[] = {
      {"all on", true, true, false, true, true, true},
      {"HUD off", false, true, false, false, false, false},
      {"song length off", true, false, false, true, true, false},
      {"two-player battle", true, true, true, false, true, true},
  };
  for (const Case& c : cases) {
    SettingController::set_IsShowHUD(c.hud);
    SettingController::set_IsShowSongLength(c.songLength);
    f_.game->isTwoJiverMode = c.twoPlayer;
    f_.hud->ApplySetting();
    EXPECT_EQ(f_.Find("InfoText")->activeSelf(), c.scoreLine) << c.what;
    EXPECT_EQ(healthBar->activeSelf(), c.health) << c.what;
    EXPECT_EQ(timeBar->activeSelf(), c.time) << c.what;
    EXPECT_TRUE(other->activeSelf()) << c.what << ": other play objects always show";
  }
}

// The fill is cut by its fill amount, never by its size: at every point of
// the song its rectangle is the track's, so the shown part stays inside it.
TEST_F(GameUITest, TheTimeBarFillStaysInsideItsTrackAtEveryValue) {
  engine::GameObject* timeBar = f_.Find("MusicTimeBar");
  ASSERT_TRUE(timeBar && timeBar->GetComponent<MusicTimeBar>());
  engine::Slider* slider = timeBar->GetComponent<MusicTimeBar>()->sliderTime.get();
  ASSERT_TRUE(slider && slider->fillRect);
  timeBar->SetActive(true);
  engine::RectTransform* fill = slider->fillRect.get();
  engine::Vec3 track[4], filled[4];
  // The track's corners are read once, as only the slider's value changes in the loop. The fill's
  // corners are read again after each change.
  timeBar->GetComponent<engine::RectTransform>()->GetWorldCorners(track);
  for (float value : {0.0f, 0.37f, 1.0f}) {
    slider->set_value(value);
    fill->GetWorldCorners(filled);
    for (int corner = 0; corner < 4; ++corner) {
      EXPECT_NEAR(filled[corner].x, track[corner].x, 1e-3f) << "value " << value << ", corner " << corner;
      EXPECT_NEAR(filled[corner].y, track[corner].y, 1e-3f) << "value " << value << ", corner " << corner;
    }
    // Equal corners alone would also pass for a fill that ignores the slider, so the fill amount
    // has to follow the value as well.
    EXPECT_FLOAT_EQ(fill->gameObject()->GetComponent<engine::Image>()->fillAmount(), value);
  }
}

TEST(GameUIButtons, SkipTutorialShowsOnlyOnTheFirstStorySongAndPauseHidesOnTheFirstLaunch) {
  struct Case {
    GameMode mode;
    int songIndex;
    bool firstLaunch;
    bool skipTutorial, pause;
  };
  // Skipping the tutorial needs both story mode and song index 0: the next song and the note-up
  // story mode each fail one half of that. The last case hides pause through the first launch
  // alone.
  const Case cases[] = {
      {GameMode::StoryMode, 0, false, true, true},
      {GameMode::StoryMode, 1, false, false, true},
      {GameMode::StoryModeNoteUp, 0, false, false, true},
      {GameMode::FreePlay, 0, true, false, false},
  };
  for (const Case& c : cases) {
    engine::testing::HeadlessEngine app(kFrame);
    HudFixture f;
    // Mode, song and launch flag are set before the first frame, and the buttons are read right
    // after it.
    f.level->gameMode = c.mode;
    f.level->currentSongId = c.songIndex;
    PlayerDataPrefs::isFirstLaunchGame = c.firstLaunch;
    app.RunFrame();
    EXPECT_EQ(f.Find("SkipTutorialButton")->activeSelf(), c.skipTutorial) << int(c.mode) << "/" << c.songIndex;
    EXPECT_EQ(f.Find("PauseButton")->activeSelf(), c.pause) << int(c.mode) << "/" << c.songIndex;
    // The flag is static and outlives the case, so it is put back for the tests that follow. The
    // checks above are EXPECTs, which do not return early, so this line is reached even when they
    // fail.
    PlayerDataPrefs::isFirstLaunchGame = false;
  }
}

TEST_F(GameUITest, AnimationPhasesHideThePlayHudAndEndAnimationSlidesTheTapAreasBackIn) {
  auto* ads = engine::GameObject::New("Ads")->AddComponent<AdsManager>();
  // Switched on so that EndAnimation has something to turn off.
  ads->isShowBanner = true;
  engine::GameObject* videoObject = engine::GameObject::New("Video", f_.stage->transform());
  f_.stage->videoPlayer = engine::Ref<engine::VideoPlayer>(videoObject->AddComponent<engine::VideoPlayer>());
  videoObject->transform()->set_position({0, 1, 5});  // the stage records it as its place
  f_.game->tTapArea->set_localPosition({0, -4.5f, 0});
  f_.game->tTapArea2->set_localPosition({0, 4.5f, 0});
  // A frame has to run before the phases start, so that the stage can record the video's place.
  // EndAnimation brings the video back to it.
  app_.RunFrame();

  f_.hud->StartAnimation();
  EXPECT_TRUE(f_.hud->gButtonSkip->activeSelf());
  EXPECT_FALSE(f_.Find("HealthBar")->activeSelf());
  EXPECT_FALSE(f_.game->tTapArea->gameObject()->activeSelf());
  EXPECT_FALSE(f_.game->tTapArea2->gameObject()->activeSelf());
  // The video is moved far out of view, and its recorded place is restored when the animation
  // ends.
  EXPECT_EQ(videoObject->transform()->position(), engine::Vec3(999, 999, 999));

  f_.hud->EndAnimation();
  EXPECT_FALSE(f_.hud->gButtonSkip->activeSelf());
  EXPECT_TRUE(f_.Find("HealthBar")->activeSelf());
  EXPECT_TRUE(f_.game->tTapArea->gameObject()->activeSelf());
  // The areas were hidden, so they are placed beyond their resting heights of -4.5 and 4.5 before
  // being shown. The fixture's game only notes the half-second move it was asked for, so they are
  // still at -10 and 10 here.
  EXPECT_FLOAT_EQ(f_.game->tTapArea->localPosition().y, -10) << "from below, for the core's move";
  EXPECT_FLOAT_EQ(f_.game->tTapArea2->localPosition().y, 10) << "from above";
  EXPECT_EQ(f_.game->tapAreaMoves, std::vector<float>{0.5f});
  EXPECT_EQ(videoObject->transform()->position(), engine::Vec3(0, 1, 5));
  EXPECT_FALSE(ads->isShowBanner);

  // Back at its resting height and still active, as after a finished move. A second EndAnimation
  // must not send it out to -10 again.
  f_.game->tTapArea->set_localPosition({0, -4.5f, 0});
  f_.hud->EndAnimation();
  EXPECT_FLOAT_EQ(f_.game->tTapArea->localPosition().y, -4.5f) << "a shown tap area is not moved away";
}

TEST_F(GameUITest, WithoutAGameOverPanelTheReviveCheckFollowsAtOnce) {
  engine::GameObject* replay = engine::GameObject::New("ReplayScreen", f_.hud->transform());
  replay->SetActive(false);
  f_.hud->gReplayScreen = replay;
  // Clears the reference, so there is no screen and no Next to press. The revive check has to come
  // straight from ShowGameOverScreen.
  f_.hud->gGameOver = {};
  f_.hud->ShowGameOverScreen(nullptr);
  EXPECT_TRUE(replay->activeSelf()) << "a revival is left, so the revive offer opens";
  EXPECT_EQ(f_.game->gameOvers, 0);
}

TEST_F(GameUITest, ReplayAndHomeSoundConfirmAndActOneSecondLaterOnce) {
  for (const bool replay : {true, false}) {
    SCOPED_TRACE(replay ? "replay" : "home");
    // Each pass needs its own engine and HUD, because a confirmed press blocks the later ones and
    // the counters would carry over.
    engine::testing::HeadlessEngine app(kFrame);
    HudFixture f;
    app.RunFrame();
    f.hud->ShowGameOverScreen(nullptr);
    engine::Animator* animator = f.Screen()->animator.get();
    ASSERT_TRUE(animator);
    f.Button(replay ? "GameOver/Replay" : "GameOver/Home")->onClick.Invoke();
    EXPECT_EQ(f.Sounds(app), std::vector<std::string>{"gameOverEnd"});
    EXPECT_TRUE(animator->GetBool("Confirm"));
    // Replay begins loading with the press and only the switch waits for the second to pass. Home
    // loads nothing, which also shows later that the Replay press made during its wait was
    // ignored.
    EXPECT_EQ(f.game->loadsStarted, replay ? 1 : 0) << "the held load starts before the wait";
    app.RunFor(0.5);
    f.Button("GameOver/Replay")->onClick.Invoke();
    f.Button("GameOver/Home")->onClick.Invoke();
    EXPECT_EQ(f.Sounds(app).size(), 1u) << "a second press does nothing";
    // This brings the time to 57 frames, just before the action is due, and the next 6 frames lead
    // to 63. Had the presses at 0.5 s restarted the wait, the action would come near 1.5 s and the
    // checks below would fail.
    app.RunFor(0.5 - 3 * kFrame);
    EXPECT_EQ(f.game->homes, 0);
    EXPECT_NE(f.game->gameState(), GameController::GameState::PRE_GAME_OVER);
    app.RunFor(6 * kFrame);
    if (replay) {
      EXPECT_EQ(f.game->gameState(), GameController::GameState::PRE_GAME_OVER) << "ReplayLevel ran";
      EXPECT_EQ(f.game->homes, 0);
    } else {
      EXPECT_EQ(f.game->homes, 1);
      EXPECT_EQ(f.game->loadsStarted, 0);
    }
  }
}

TEST_F(GameUITest, TheWeekClearScreenReplacesTheResultAndAsksForAnInterstitial) {
  auto* ads = engine::GameObject::New("Ads")->AddComponent<AdsManager>();
  // A loaded interstitial, past the first seconds no interstitial may use;
  // the screen's request is not the main flow, whose gap is set to none.
  GameConstants::TBTAVIDEO2 = 0;
  app_.RunFor(6);
  // The result is opened first, so that the week-clear screen has something to replace.
  f_.hud->ShowResultScreen();
  EXPECT_TRUE(f_.Find("GameResult")->activeSelf());
  EXPECT_FALSE(f_.game->tTapArea->gameObject()->activeSelf());
  f_.hud->ShowWeekClearScreen();
  EXPECT_TRUE(f_.Find("WeekClear")->activeSelf());
  EXPECT_FALSE(f_.Find("GameResult")->activeSelf());
  EXPECT_TRUE(ads->isRequesting()) << "an interstitial was asked for";
}

// Nothing of the play field covers the HUD: notes at every order they take
// (10 and 11, 99 and 100 held, 200 the tutorial's, each raised by 100) and
// a lane square lie under the score line, the pause button and the time
// bar, and under a rating popup, while the notes keep their order among
// themselves.
TEST_F(GameUITest, TheHudAndItsRatingPopupsDrawOverNotesOfEveryOrder) {
  // The first five orders are the plain ones and the next five the same raised by 100. The last,
  // 106, is the lane square's. Positions matter below: the order checks use entries 0, 1 and 3,
  // which are 10, 11 and 100.
  const std::vector<int> noteOrders{10, 11, 99, 100, 200, 110, 111, 199, 200, 300, 106};
  std::vector<std::string> notes;
  for (size_t i = 0; i < noteOrders.size(); ++i) {
    // Each name is unique because the draw list is searched by name.
    engine::GameObject* note = engine::GameObject::New("Note" + std::to_string(i));
    auto* sprite = note->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = StageContent::Quad({1, 1, 1, 1});
    sprite->sortingOrder = noteOrders[i];
    notes.push_back(note->name());
  }
  engine::GameObject* source = engine::GameObject::New("RatingPopup");
  TextScoreBonusEffect* popup = RatingPopupTemplate::Dress(*source);
  f_.hud->textInfo->text = "Singer | Tune | Speed:x1";
  f_.Find("MusicTimeBar")->SetActive(true);
  app_.RunFrame();
  popup->PlayEffectByState(HitRating::PERFECT, "7", "", 121);
  app_.RunFrame();

  const engine::DrawList& drawn = engine::Renderer::Get().lastFrame();
  int lastNote = -1;
  // Finds the topmost note. Entry 0 is left out here, but the check after the loop places it below
  // entry 1. The assert matters because a note that was not drawn has a negative index, which max
  // would silently pass over.
  for (size_t i = 1; i < notes.size(); ++i) {
    const int at = drawn.IndexOf(notes[i]);
    ASSERT_GE(at, 0) << notes[i];
    lastNote = std::max(lastNote, at);
  }
  // A higher index means drawn later, and so on top.
  EXPECT_LT(drawn.IndexOf(notes[0]), drawn.IndexOf(notes[1])) << "the player's note over the opponent's";
  EXPECT_LT(drawn.IndexOf(notes[1]), drawn.IndexOf(notes[3])) << "a held note over one that falls";
  for (const char* hud : {"InfoText", "MusicTimeBar", "PauseButton", "PERFECT", "Digit2"}) {
    const int at = drawn.IndexOf(hud);
    ASSERT_GE(at, 0) << hud;
    EXPECT_GT(at, lastNote) << hud << " is drawn over every note";
  }
  // Being last in this one frame is not enough: the popup must also be on the sorting layer the
  // HUD builder uses.
  EXPECT_EQ(drawn.items[size_t(drawn.IndexOf("PERFECT"))].sortingLayer, GameUIBuilder::kSortingLayer);
}

}  // namespace
