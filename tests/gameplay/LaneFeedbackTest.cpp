// What a press shows and plays: the lane targets' press animations and
// their one LanePush each, the haptic tap and the vocal track of a hit, the
// wrong tap's damage, the replacement of the tap area and the switch-off of
// the chart's hit and miss hooks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "TouchFixture.h"
#include "engine/core/GameObject.h"
#include "engine/services/Haptics.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/EventHandler.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/LanePush.h"
#include "gameplay/MusicController.h"
#include "gameplay/StageContent.h"
#include "media/MusicPlayer.h"
#include "save/SettingController.h"
#include "ui/ImageAnimate.h"

namespace {

using gameplay_test::kLineY;
using gameplay_test::TouchFixture;

// Stands in for the music player and logs each volume change as a pair of vocal flag and volume,
// so a test can check which track was set and how often.
class VolumeProbe : public MusicPlayer {
  ENGINE_COMPONENT(VolumeProbe)

 public:
  std::vector<std::pair<bool, float>> volumes;
  void SetVolume(bool vocal, float volume) override { volumes.emplace_back(vocal, volume); }
};

class LaneFeedbackTest : public ::testing::Test {
 protected:
  // Must be declared before the fixture, which is built from it: members are constructed in the
  // order they are declared.
  engine::testing::HeadlessEngine app_;
  TouchFixture f_{app_};
  GameController& game() { return *f_.game; }
  ImageAnimate& Target(int lane) { return *game().listTouchEffect[lane]; }
  float TargetY(int lane) { return Target(lane).transform()->localPosition().y; }
  // A second tap area, as the note-up layout has it.
  void AddSecondTapArea() {
    // The targets are appended in the order the search finds them, and the tests read that order
    // as the lane number. Call it once per tap area, as a second call would add four more behind
    // the first ones.
    engine::GameObject* area = StageContent::BuildTapArea("TapArea2", game().transform());
    area->transform()->set_localPosition({0, 2.9f, 0});
    game().tTapArea2 = engine::Ref<engine::Transform>(area->transform());
    for (ImageAnimate* t : area->GetComponentsInChildren<ImageAnimate>(true)) game().listNoteTargetEffect.emplace_back(t);
  }
  float SecondY(int lane) { return game().listNoteTargetEffect[lane]->transform()->localPosition().y; }
  // Frames of 1/60 s that cover `seconds` and one more frame.
  void Run(float seconds) { app_.RunFrames(static_cast<int>(seconds * 60 + 0.5f) + 1); }
  // The local y of `target` after each of the next `frames` frames.
  std::vector<float> Track(const engine::Transform& target, int frames) {
    // Samples are taken after each frame, so index i holds the position at the end of frame i + 1.
    std::vector<float> ys;
    for (int i = 0; i < frames; ++i) {
      app_.RunFrame();
      ys.push_back(target.localPosition().y);
    }
    return ys;
  }
};

// Where a one-shot press of 0.1 s down and 0.1 s back, at 60 frames a
// second, stands: deepest at frame 6 (index 5), home at frame 12.
void ExpectOneShot(const std::vector<float>& ys, float depth, const char* what) {
  // Twelve frames cover the way down and back; the two after them show that the target stays home.
  // The size check also guards the fixed indices below.
  ASSERT_EQ(ys.size(), 14u);
  EXPECT_FLOAT_EQ(ys[5], depth) << what;
  // Compares absolute values, so the same check serves a push down to -0.18 and one up to 0.18.
  for (size_t i = 0; i < 5; ++i) EXPECT_LT(std::fabs(ys[i]), std::fabs(ys[i + 1])) << what << " frame " << i;
  EXPECT_FLOAT_EQ(ys[11], 0) << what;
  EXPECT_FLOAT_EQ(ys[13], 0) << what;
}

TEST_F(LaneFeedbackTest, AOneShotPressGoesDownAndBackInATenthOfASecondEach) {
  // Added before the press, so that a single call has targets in both areas to move.
  AddSecondTapArea();
  game().PlayTouchAnim(2, true);
  EXPECT_FALSE(Target(2).isLoop);
  EXPECT_TRUE(Target(2).isPlaying);
  engine::Transform& second = *game().listNoteTargetEffect[2]->transform();
  std::vector<float> secondYs;
  std::vector<float> firstYs;
  // Both areas are sampled in the same loop because one press moves them together; calling Track
  // twice would miss the motion of the second.
  for (int i = 0; i < 14; ++i) {
    app_.RunFrame();
    firstYs.push_back(TargetY(2));
    secondYs.push_back(second.localPosition().y);
  }
  ExpectOneShot(firstYs, -0.18f, "first tap area");
  ExpectOneShot(secondYs, 0.18f, "second tap area, pushed up");
  EXPECT_FLOAT_EQ(TargetY(1), 0) << "other lanes stay";

  game().PlayTouchAnimMiss(1, true);
  ExpectOneShot(Track(*Target(1).transform(), 14), -0.18f, "miss animation");
  EXPECT_FLOAT_EQ(SecondY(1), 0) << "the miss animation moves the first tap area only";
}

TEST_F(LaneFeedbackTest, ALoopingPressStaysDownUntilStoppedAndStopsTheHaptic) {
  game().StartLoopTouchAnim(0, false);
  EXPECT_TRUE(Target(0).isLoop);
  // Half a second is well past the 0.2 s a one-shot press takes, so a target still at full depth
  // is really being held.
  Run(0.5f);
  EXPECT_FLOAT_EQ(TargetY(0), -0.18f);
  // Clears what the start may have logged, so that the comparison below sees the calls of the stop
  // alone.
  engine::Haptics::ClearCalls();
  game().StopLoopTouchAnime(0, false);
  EXPECT_FALSE(Target(0).isPlaying);
  // Runs seven frames: 0.1 × 60 + 0.5 is cut to 6, plus one. The way back needs six.
  Run(0.1f);
  EXPECT_FLOAT_EQ(TargetY(0), 0);
  EXPECT_EQ(engine::Haptics::calls(), (std::vector<engine::HapticCall>{{engine::HapticCall::Kind::Cancel, 0, 0}}));
}

TEST_F(LaneFeedbackTest, EveryPressOfALaneReusesItsOnePush) {
  // Presses follow each other every two frames, far sooner than the twelve a press lasts, so each
  // one interrupts the last. The target must still come to rest at 0, so a restart may not take
  // the pushed-down position as its home.
  for (int i = 0; i < 5; ++i) {
    game().PlayTouchAnim(3, false);
    app_.RunFrames(2);
  }
  EXPECT_EQ(Target(3).gameObject()->GetComponents<LanePush>().size(), 1u);
  Run(0.2f);
  EXPECT_FLOAT_EQ(TargetY(3), 0);
}

TEST_F(LaneFeedbackTest, LanesOutsideTheTapAreaAreIgnored) {
  // The valid lanes are 0 to 3: the calls try one below, the first one past the end and one far
  // beyond, each through a different entry point.
  game().PlayTouchAnim(-1, true);
  game().StartLoopTouchAnim(4, true);
  game().StopLoopTouchAnime(7, true);
  app_.RunFrame();
  for (int lane = 0; lane < 4; ++lane) EXPECT_FLOAT_EQ(TargetY(lane), 0);
}

TEST_F(LaneFeedbackTest, AHitTapsOnlyForThePlayerWhileVibrationIsOnAndBringsTheVocalsBack) {
  engine::GameObject* music = engine::GameObject::New("Music", game().transform());
  auto* player = music->AddComponent<VolumeProbe>();
  auto* clock = music->AddComponent<MusicController>();
  clock->musicPlayer = engine::Ref<MusicPlayer>(player);
  game().musicController = engine::Ref<MusicController>(clock);
  const engine::HapticCall medium{engine::HapticCall::Kind::Vibrate, 20, 0.6f};
  struct Case {
    bool opponent;
    bool vibration;
    std::vector<engine::HapticCall> haptics;
  };
  // A player's hit with vibration on is the one case that taps. The opponent's hit and the
  // player's hit with vibration off must log nothing, yet all three must set the vocals to 1
  // exactly once.
  const Case cases[] = {{false, true, {medium}}, {true, true, {}}, {false, false, {}}};
  for (const Case& c : cases) {
    SettingController::set_isVibration(c.vibration);
    SettingController::ApplySetting();
    // Both logs are emptied after the setting is applied and before the hit, so each case sees its
    // own calls.
    engine::Haptics::ClearCalls();
    player->volumes.clear();
    // Starts from a value other than zero, so that the reset can be seen.
    game().focusTimer = 1.5f;
    game().TruePressButton(c.opponent);
    EXPECT_EQ(engine::Haptics::calls(), c.haptics) << c.opponent << c.vibration;
    EXPECT_EQ(player->volumes, (std::vector<std::pair<bool, float>>{{true, 1}})) << c.opponent;
    EXPECT_FLOAT_EQ(game().focusTimer, 0) << "every hit postpones the focus switch";
  }
}

TEST_F(LaneFeedbackTest, AWrongTapAnimatesItsLaneAndCostsTheTruncatedDamageUnlessGhostTapIsOn) {
  // The damage loses its fraction instead of being rounded: 2.7 costs 2, not 3, which the logged
  // pair of lane and count shows.
  game().damageReceivedWhenPressWrongNote = 2.7f;
  game().MissPressButton(1, false);
  EXPECT_EQ(f_.game->misses, (std::vector<std::pair<int, int>>{{1, 2}}));
  // Seven frames end just after the deepest point at frame six, so the target is already on its
  // way back; hence a bound of -0.1 and not the full -0.18.
  Run(0.1f);
  EXPECT_LT(TargetY(1), -0.1f);
  f_.game->misses.clear();
  // The flag is static and would carry over into other tests, so it is switched off again right
  // after the call. Lane 2 is used because the first tap has already moved lane 1.
  GameplayModifiers::isGhostTap = true;
  game().MissPressButton(2, false);
  GameplayModifiers::isGhostTap = false;
  EXPECT_TRUE(f_.game->misses.empty());
  Run(0.1f);
  EXPECT_LT(TargetY(2), -0.1f) << "still animated";
}

TEST_F(LaneFeedbackTest, ChangingTheTapAreaReplacesItInPlaceAndMovesTheBeat) {
  engine::GameObject* music = engine::GameObject::New("Music", game().transform());
  auto* clock = music->AddComponent<MusicController>();
  game().musicController = engine::Ref<MusicController>(clock);
  // This reference turns empty once the object is destroyed, which is how the test sees that the
  // old area is gone.
  engine::Ref<engine::GameObject> old(game().tTapArea->gameObject());
  clock->Add(old);
  // The template sits under an inactive parent, so it takes no part in the scene itself; the
  // controller must show an active copy and leave the template alone.
  engine::GameObject* templates = engine::GameObject::New("Templates");
  templates->SetActive(false);
  engine::GameObject* themed = StageContent::BuildTapArea("Themed", templates->transform());
  // The unusual scale marks the theme: the new area must take its scale from the template but its
  // height from the area it replaces.
  themed->transform()->set_localScale({1.2f, 1.2f, 1});

  game().ChangeTapArea(themed);
  app_.RunFrame();
  ASSERT_TRUE(game().tTapArea);
  engine::GameObject* now = game().tTapArea->gameObject();
  EXPECT_FALSE(old) << "the old tap area is gone";
  EXPECT_NE(now, themed);
  EXPECT_TRUE(now->activeSelf());
  EXPECT_FLOAT_EQ(game().tTapArea->position().y, kLineY);
  EXPECT_FLOAT_EQ(game().tTapArea->localScale().x, 1.2f);
  ASSERT_EQ(game().listTouchEffect.size(), 4u);
  // The lane targets must be collected again from the new area, as the old ones went with their
  // parent.
  EXPECT_EQ(game().listTouchEffect[0]->transform()->parent(), game().tTapArea.get());
  ASSERT_EQ(clock->listTick.size(), 1u);
  EXPECT_EQ(clock->listTick[0].get(), now);
  EXPECT_EQ(f_.game->tapAreaChanges, 1);
  EXPECT_FALSE(game().tTapArea2) << "a second tap area only in the reversed layouts";

  // Turns on the reversed layout and gives it a second area, so that the same call now has to
  // replace both.
  game().isNoteDownToUp = true;
  AddSecondTapArea();
  engine::Ref<engine::GameObject> oldSecond(game().tTapArea2->gameObject());
  clock->Add(oldSecond);
  game().ChangeTapArea(themed);
  app_.RunFrame();
  EXPECT_FALSE(oldSecond);
  ASSERT_TRUE(game().tTapArea2);
  EXPECT_FLOAT_EQ(game().tTapArea2->position().y, 2.9f);
  // Four and not eight: the second area's targets are replaced, not added to the old ones.
  EXPECT_EQ(game().listNoteTargetEffect.size(), 4u);
  EXPECT_EQ(clock->listTick.size(), 2u) << "both new areas listen to the beat, the old ones left";
}

TEST_F(LaneFeedbackTest, IgnoringChartHitAndMissHooksLeavesOtherEventsAlone) {
  game().IgnoreEventTouchNote();  // no handler: nothing to do
  auto* handler = engine::GameObject::New("Events")->AddComponent<Kovra::EventHandler>();
  std::vector<std::shared_ptr<Kovra::NoteEventItem>> events;
  // The first two points are the ones to be switched off; the third is the control that must come
  // through unchanged.
  for (GameEventPoint point : {GameEventPoint::TOUCHED_NOTE, GameEventPoint::MISS_NOTE, GameEventPoint::GENERATE_NOTE}) {
    events.push_back(std::make_shared<Kovra::NoteEventItem>());
    events.back()->eventType = point;
  }
  handler->AppendNoteEventListener(events);
  game().IgnoreEventTouchNote();
  // The handler was given shared pointers to these same items, so changes it makes in place can be
  // read here.
  EXPECT_EQ(events[0]->eventType, GameEventPoint::NONE);
  EXPECT_EQ(events[1]->eventType, GameEventPoint::NONE);
  EXPECT_TRUE(events[0]->ignoreGenerateNote && events[1]->ignoreGenerateNote);
  EXPECT_EQ(events[2]->eventType, GameEventPoint::GENERATE_NOTE);
  EXPECT_FALSE(events[2]->ignoreGenerateNote);
}

}  // namespace
