// The battle controller's touch and judging on the real "GameTwoJiver"
// scene: fingers on both halves, the hit tests of each half, wrong presses,
// holds and releases, ratings against each half's line, the feedback of a
// half and the line tests.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "TwoJiverGameFixture.h"
#include "app/GameConstants.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "gameplay/Character.h"
#include "hud/DataTransaction.h"
#include "hud/GameUI.h"
#include "hud/TextScoreBonusEffect.h"
#include "media/MusicPlayer.h"
#include "ui/ImageAnimate.h"

namespace {

using gameplay_test::N;
using two_player_test::TwoJiverGame;

constexpr int kLane = 2;  // x 0.8

std::string AnimationState(const Character& c) {
  return c.animator ? c.animator->GetCurrentAnimatorStateInfo(0).name : std::string();
}
bool Tinted(const Character& c) {
  const engine::Color now = c.spriteRenderer()->color;
  const engine::Color tint = c.colorChangeWhenMiss;
  return now.r == tint.r && now.g == tint.g && now.b == tint.b;
}

class TwoJiverTouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Notes far in the song: the tests place their own.
    ASSERT_TRUE(battle_.Start({{28, 0, 0, true}}, options_));
    game_ = battle_.game;
    // Lines at exact heights and a hit-area scale of 1.25 (speed 6.25
    // over the mode's base 5), held still: nothing runs frames unless a
    // test does.
    game_->tTapArea->set_localPosition({0, -4, 0});
    game_->tTapArea2->set_localPosition({0, 4, 0});
    game_->boxSpeed = 6.25f;
  }
  void Press(int finger, int lane, bool top) { battle_.app.TouchBegin(finger, battle_.LaneScreen(lane, top)); }
  void Lift(int finger, int lane, bool top) { battle_.app.TouchEnd(finger, battle_.LaneScreen(lane, top)); }
  int Misses(bool top) const {
    const TwoPlayerMatch& m = battle_.Match();
    return (game_->IsSecondPlayersHalf(top) ? m.SecondPlayer() : m.FirstPlayer())->MissCount();
  }
  int Hits(bool top) const {
    const TwoPlayerMatch& m = battle_.Match();
    return (game_->IsSecondPlayersHalf(top) ? m.SecondPlayer() : m.FirstPlayer())->HitCount();
  }

  two_player_test::Options options_;
  TwoJiverGame battle_;
  TwoJiverGameController* game_ = nullptr;
};

TEST_F(TwoJiverTouchTest, TwoFingersInOneFrameEachHitTheirOwnHalf) {
  BoxBase* bottom = battle_.PlaceBox(false, kLane);
  BoxBase* top = battle_.PlaceBox(true, kLane);
  Press(0, kLane, false);
  Press(1, kLane, true);
  battle_.app.RunFrame();
  EXPECT_TRUE(bottom->isTouched);
  EXPECT_TRUE(top->isTouched);
  EXPECT_EQ(Hits(false), 1);
  EXPECT_EQ(Hits(true), 1);
  EXPECT_EQ(Misses(false) + Misses(true), 0);
  battle_.app.RunFrames(2);
  EXPECT_EQ(game_->score, 0) << "the match keeps the scores, not the base";
  EXPECT_EQ(game_->perfectCount + game_->missCount + game_->combo, 0);
}

TEST_F(TwoJiverTouchTest, HitTestsGiveTheSameAnswersOnBothHalves) {
  struct Case {
    float dx, late;  // from the note: across, and past its line
    bool strict, loose;
  };
  const Case cases[] = {
      {0, 0, true, true},        {0.789f, 0, true, true},     {0.791f, 0, false, true},
      {1.089f, 0, false, true},  {1.091f, 0, false, false},   {0, 0.799f, true, true},
      {0, -0.799f, true, true},  {0, -0.801f, false, true},   {0, -1.874f, false, true},
      {0, -1.876f, false, false},
  };
  for (bool top : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(top ? "top" : "bottom") + " dx " + std::to_string(c.dx) + " late " +
                   std::to_string(c.late));
      BoxBase* box = battle_.PlaceBox(top, kLane, 1.6f, c.late);
      const engine::Vec3 r{StageContent::kLaneX[kLane] + c.dx, battle_.LineY(top), 0};
      EXPECT_EQ(game_->IsTouchOnBox(r, box, false, false), c.strict);
      EXPECT_EQ(game_->IsTouchNearBox(r, box, false, false), c.loose);
      // The search: strict first, loose only when that finds nothing, and
      // never for a release.
      const engine::Vec3 p{r.x, top ? 1.0f : -1.0f, 0};
      EXPECT_EQ(!game_->GetBoxesNearPerfectArea(p, false, false).empty(), c.loose);
      EXPECT_EQ(!game_->GetBoxesNearPerfectArea(p, false, true).empty(), c.strict);
      box->endMoving();
    }
  }
}

TEST_F(TwoJiverTouchTest, TheTopHalfsLooseTestKeepsItsExtentInTheLowerBound) {
  // Late in the top half the loose reach is m - e (1.875 - 0.8), not m + e.
  for (auto [late, near] : {std::pair{1.07f, true}, std::pair{1.08f, false}}) {
    BoxBase* box = battle_.PlaceBox(true, kLane, 1.6f, late);
    EXPECT_EQ(game_->IsTouchNearBox({StageContent::kLaneX[kLane], battle_.LineY(true), 0}, box, false, false), near)
        << late;
    box->endMoving();
  }
}

TEST_F(TwoJiverTouchTest, CandidatesComeByPriorityThenNearestToTheirLine) {
  for (bool top : {false, true}) {
    BoxBase* early = battle_.PlaceBox(top, kLane, 1.6f, -0.3f);
    BoxBase* late = battle_.PlaceBox(top, kLane, 1.6f, 0.2f);
    BoxBase* first = battle_.PlaceBox(top, kLane, 1.6f, -0.5f);
    first->priorityCheckTouch = 1;
    const auto& found = game_->GetBoxesNearPerfectArea({0.8f, top ? 1.0f : -1.0f, 0}, false, false);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].get(), first);
    EXPECT_EQ(found[1].get(), late) << (top ? "top" : "bottom") << ": the note furthest along its way";
    EXPECT_EQ(found[2].get(), early);
    for (BoxBase* box : {early, late, first}) box->endMoving();
  }
}

TEST_F(TwoJiverTouchTest, APressOnAnEmptyLaneIsItsSidesMissUnlessANoteIsPending) {
  const float health = game_->healthBar->currentHealth;
  Press(0, kLane, false);
  battle_.app.RunFrame();
  Lift(0, kLane, false);
  battle_.app.RunFrames(2);
  EXPECT_EQ(Misses(false), 1);
  EXPECT_EQ(Misses(true), 0);
  EXPECT_EQ(game_->healthBar->currentHealth, health) << "the base health is never touched";

  // An untouched top note already past its area: that note's miss follows.
  BoxBase* passed = battle_.PlaceBox(true, 0, 1.6f, 3.0f);
  ASSERT_TRUE(game_->IsBoxPassTouchArea(passed));
  Press(0, kLane, true);
  battle_.app.RunFrame();
  EXPECT_EQ(Misses(true), 1) << "only the passed note's own miss";
}

TEST_F(TwoJiverTouchTest, ASlideOffAHeldLongNoteReleasesIt) {
  BoxBase* hold = battle_.PlaceBox(false, kLane, 8.0f, 0.1f);
  Press(0, kLane, false);
  battle_.app.RunFrame();
  ASSERT_TRUE(hold->isTouched);
  battle_.app.TouchMove(0, battle_.LaneScreen(kLane, false));
  battle_.app.RunFrame();
  EXPECT_FALSE(hold->IsTouchEnd()) << "still under the finger";
  battle_.app.TouchMove(0, battle_.Screen(-2.4f, -5.5f));
  battle_.app.RunFrame();
  EXPECT_TRUE(hold->IsTouchEnd());
}

TEST_F(TwoJiverTouchTest, APressOverABlockingObjectReachesNothing) {
  BoxBase* box = battle_.PlaceBox(false, kLane);
  engine::GameObject* blocker = engine::GameObject::New("Blocker");
  blocker->transform()->set_position({0.8f, -4, 0});
  blocker->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
  game_->PushObjectPreventTouchDown(blocker);
  Press(0, kLane, false);
  battle_.app.RunFrame();
  EXPECT_FALSE(box->isTouched);
  EXPECT_EQ(Misses(false), 0);
}

TEST_F(TwoJiverTouchTest, RatingsAreMeasuredAgainstTheNotesOwnLine) {
  struct Case {
    float d;
    HitRating rating;
  };
  // s = 1.25: 0.5 s, 0.75 s and 0.9 s, all inclusive.
  const Case cases[] = {{0.625f, HitRating::PERFECT},
                        {-0.625f, HitRating::PERFECT},
                        {0.9375f, HitRating::GOOD},
                        {1.125f, HitRating::COOL},
                        {1.25f, HitRating::BAD}};
  ASSERT_FLOAT_EQ(game_->GetHitAreaScale(), 1.25f);
  for (bool top : {false, true})
    for (const Case& c : cases) {
      BoxBase* box = battle_.PlaceBox(top, kLane, 1.6f, c.d);
      EXPECT_EQ(game_->JudgeHit(box), c.rating) << (top ? "top " : "bottom ") << c.d;
      box->endMoving();
    }
}

TEST_F(TwoJiverTouchTest, AHitShowsItsHalfsPopupAndBringsTheVoiceBack) {
  MusicPlayer& music = *game_->musicController->musicPlayer;
  for (bool top : {true, false}) {
    music.SetVolume(true, 0);
    const int order = game_->ratingSortOrder;
    BoxBase* box = battle_.PlaceBox(top, kLane);
    Press(0, kLane, top);
    battle_.app.RunFrame();
    ASSERT_TRUE(box->isTouched);
    EXPECT_EQ(music.voiceSource->volume(), 1.0f);
    EXPECT_EQ(game_->ratingSortOrder, order + 1);
    TextScoreBonusEffect* popup = nullptr;
    for (auto* shown : engine::FindObjectsOfType<TextScoreBonusEffect>())
      if (shown != game_->defaultTextScoreBonusEffect.get() && shown->gameObject()->activeInHierarchy()) popup = shown;
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->transform()->position(), (engine::Vec3{0, top ? 4.0f : -4.0f, 0}));
    EXPECT_EQ(popup->transform()->localScale(), (top ? engine::Vec3{-1, -1, 1} : engine::Vec3{1, 1, 1}));
    Lift(0, kLane, top);
    battle_.app.RunFor(1.5);
  }
  // A note that passes unhit mutes the voice, and is its side's miss once.
  music.SetVolume(true, 1);
  const int misses = Misses(false);
  BoxBase* missed = battle_.PlaceBox(false, kLane, 1.6f, 3.0f);
  battle_.app.RunFrame();
  EXPECT_TRUE(missed->isTriggerMissed);
  EXPECT_EQ(music.voiceSource->volume(), 0.0f);
  music.SetVolume(true, 1);
  battle_.app.RunFrames(5);
  EXPECT_EQ(music.voiceSource->volume(), 1.0f) << "muted once, by the frame the note passed";
  EXPECT_EQ(Misses(false), misses + 1);
}

TEST_F(TwoJiverTouchTest, ExactlyTheHalfsOwnLaneTargetMoves) {
  for (bool top : {false, true}) {
    game_->PlayTouchAnim(kLane, top);
    battle_.app.RunFor(0.1);
    const float bottomY = game_->listTouchEffect[kLane]->transform()->localPosition().y;
    const float topY = game_->listNoteTargetEffect[kLane]->transform()->localPosition().y;
    EXPECT_NEAR(top ? topY : bottomY, top ? 0.18f : -0.18f, 0.02f);
    EXPECT_EQ(top ? bottomY : topY, 0.0f);
    battle_.app.RunFor(0.2);
  }
}

TEST_F(TwoJiverTouchTest, LineTestsMirrorOnBothHalves) {
  struct Case {
    const char* test;
    float late;  // past the note's line
    bool expected;
  };
  // Lines at -4 and +4, exit lines at -6.5 and +6.5 (screen scale 1); a
  // short note is 1 unit long, its hit extent 0.8.
  const Case cases[] = {
      {"perfect", 0.01f, true},     {"perfect", -0.01f, false}, {"pass", 2.8f, true},  {"pass", 2.6f, false},
      {"exit", 3.6f, true},         {"exit", 3.4f, false},      {"enter", 2.6f, true}, {"enter", 2.4f, false},
      {"over", 0.3f, true},         {"over", 0.1f, false},
  };
  ASSERT_FLOAT_EQ(std::fabs(game_->bottom2Transform->localPosition().y), 6.5f);
  for (bool top : {false, true})
    for (const Case& c : cases) {
      BoxBase* box = battle_.PlaceBox(top, kLane, 1.6f, c.late);
      box->isTriggerPerfect = true;  // the focus step once, before
      const std::string test = c.test;
      bool answer = false;
      if (test == "perfect") answer = game_->isTriggerPerfect(box);
      if (test == "pass") answer = game_->IsBoxPassTouchArea(box);  // e 0.8 + m 1.875
      if (test == "exit") answer = game_->isTriggerExitBottom1(box);
      if (test == "enter") answer = game_->isTriggerEnterBottom1(box);
      if (test == "over") answer = game_->IsBoxOverLine(box, 0.2f);
      EXPECT_EQ(answer, c.expected) << (top ? "top " : "bottom ") << c.test << " " << c.late;
      box->endMoving();
    }
}

// A wrong press plays the miss of the half's own character on the pressed
// lane: with the first player at the bottom, the stage's hero below and
// its opponent above, and the other way round on the other seat.
TEST(TwoJiverWrongPress, TheHalfsCharacterMissesOnThePressedLane) {
  struct Case {
    bool selectPlayer1;
    bool top;
    int lane;
    bool heroMisses;
  };
  for (const Case c : {Case{true, false, 2, true}, Case{true, true, 1, false}, Case{false, false, 3, false},
                       Case{false, true, 0, true}}) {
    TwoJiverGame battle;
    ASSERT_TRUE(battle.Start({{28, 0, 0, true}}, {.selectPlayer1 = c.selectPlayer1}));
    Character& hero = *battle.game->mapData->myPlayer;
    Character& rival = *battle.game->mapData->opPlayer;
    ASSERT_FALSE(Tinted(hero) || Tinted(rival));
    battle.app.TouchBegin(0, battle.LaneScreen(c.lane, c.top));
    battle.app.RunFrame();
    battle.app.TouchEnd(0, battle.LaneScreen(c.lane, c.top));
    battle.app.RunFrames(3);
    const Character& missing = c.heroMisses ? hero : rival;
    const Character& other = c.heroMisses ? rival : hero;
    const std::string where = std::string(c.top ? "top" : "bottom") + (c.selectPlayer1 ? ", first at the bottom" : ", first at the top");
    EXPECT_EQ(AnimationState(missing), "MissNote" + std::to_string(c.lane)) << where;
    EXPECT_TRUE(Tinted(missing)) << where;
    EXPECT_EQ(AnimationState(other).rfind("MissNote", 0), std::string::npos) << where;
    EXPECT_FALSE(Tinted(other)) << where;
  }
}

// Every point of the screen is a press line in this mode, and the pause and
// replay buttons sit over the lanes on the split between the halves: a
// press the button takes is no wrong press of either half, by finger or by
// mouse, and that finger, slid off the button onto the lanes and lifted,
// does not let go of another finger's long note there.
TEST(TwoJiverWrongPress, APressOnThePauseOrReplayButtonReachesNoLane) {
  for (const bool mobile : {true, false})
    for (const std::string button : {"pause", "replay"}) {
      const std::string what = button + (mobile ? " by finger" : " by mouse");
      TwoJiverGame battle;
      ASSERT_TRUE(battle.Start({{28, 0, 0, true}}, {.mobile = mobile}));
      TwoJiverGameController& game = *battle.game;
      engine::GameObject* object = button == "pause" ? game.gameUI->buttonPause.get() : engine::Find("ReplayButton");
      ASSERT_NE(object, nullptr) << what;
      const engine::Vec2 at = engine::RectTransformUtility::ScreenRect(object->rectTransform()).center();
      const engine::Vec3 world = game.mainCamera->ScreenToWorldPoint({at.x, at.y, 0});
      const bool top = world.y >= 0;
      const int lane = game.GetLanePress(world.x, false);
      BoxBase* hold = nullptr;
      auto frame = [&] {
        if (hold) battle.app.TouchMove(1, battle.LaneScreen(lane, top));
        battle.app.RunFrame();
      };
      if (mobile) {
        hold = battle.PlaceBox(top, lane, 8.0f, 0.1f);
        battle.app.TouchBegin(1, battle.LaneScreen(lane, top));
        frame();
        ASSERT_TRUE(hold->isTouched) << what;
        battle.app.TouchBegin(0, at);
      } else {
        battle.app.world().Service<engine::InputSystem>().PushMouseButton(0, true, at,
                                                                          battle.app.world().time().unscaledTime);
      }
      for (int i = 0; i < 3; ++i) frame();
      EXPECT_EQ(game.match->FirstPlayer()->MissCount(), 0) << what;
      EXPECT_EQ(game.match->SecondPlayer()->MissCount(), 0) << what;
      if (!mobile) continue;
      battle.app.TouchMove(0, battle.LaneScreen(lane, top));
      frame();
      battle.app.TouchEnd(0, battle.LaneScreen(lane, top));
      frame();
      EXPECT_FALSE(hold->IsTouchEnd()) << what << ": the other finger still holds its note";
    }
}

// The camera's focus follows the part of the note on the line: to the next
// note's part when it changes more than "TFMINTCF" (0.5) s after the last
// change and more than "TFMINDCF" (0.5) further on, or to this note's own
// part when the focus shows the other one and 0.5 s have passed. The first
// note always focuses.
TEST_F(TwoJiverTouchTest, TheFocusChangesOnlyAfterTheLeastTimeAndGap) {
  struct Case {
    const char* what;
    bool first;           // the note has no previous note
    bool nextIsOpponent;  // the next note's part (none when equal to this note's and gap is 0)
    float sinceChange;
    float gap;
    bool focusOnOpponent;  // the focus before
    bool focused;          // a focus change happens
    bool onOpponent;       // the focus after
  };
  const Case cases[] = {
      {"next part, late and far", false, true, 0.6f, 0.6f, false, true, true},
      {"next part, too soon", false, true, 0.4f, 0.6f, false, false, false},
      {"next part, too close", false, true, 0.6f, 0.4f, false, false, false},
      {"own part shown, too soon for the next", false, true, 0.4f, 0.6f, true, false, true},
      {"own part hidden, late", false, false, 0.6f, 0, true, true, false},
      {"own part hidden, too soon", false, false, 0.4f, 0, true, false, true},
      {"the first note, at once", true, true, 0.0f, 0.1f, false, true, true},
  };
  for (const Case& c : cases) {
    BoxBase* box = battle_.PlaceBox(false, kLane, 1.6f, 0);
    BoxBase* next = battle_.PlaceBox(false, kLane, 1.6f, -3);
    BoxBase* before = battle_.PlaceBox(false, kLane, 1.6f, 2);
    box->isOpponent = false;
    next->isOpponent = c.nextIsOpponent;
    const engine::Vec3 at = box->transform()->localPosition();
    next->transform()->set_localPosition({at.x, at.y + (c.gap > 0 ? c.gap : 3), at.z});
    box->nextBox = engine::Ref<BoxBase>(next);
    box->previousBox = c.first ? engine::Ref<BoxBase>() : engine::Ref<BoxBase>(before);
    game_->isFocusOnOpponent = c.focusOnOpponent;
    game_->focusedCharacter = engine::Ref<Character>();
    game_->isFocusingObject = false;
    const float now = engine::Time::timeSinceLevelLoad();
    game_->lastFocusChangeTime = now - c.sinceChange;
    game_->OnBoxTriggerPrefectLine(box);
    EXPECT_TRUE(box->isTriggerPerfect) << c.what;
    EXPECT_EQ(game_->isFocusOnOpponent, c.onOpponent) << c.what;
    if (c.focused) {
      EXPECT_EQ(game_->focusedCharacter.get(), c.onOpponent ? game_->mapData->opPlayer.get() : game_->mapData->myPlayer.get())
          << c.what;
      EXPECT_FLOAT_EQ(game_->lastFocusChangeTime, now) << c.what;
    } else {
      EXPECT_EQ(game_->focusedCharacter.get(), nullptr) << c.what;
      EXPECT_FLOAT_EQ(game_->lastFocusChangeTime, now - c.sinceChange) << c.what;
    }
    for (BoxBase* b : {box, next, before}) b->endMoving();
  }
}

TEST(TwoJiverMouse, TheButtonPressesHoldsAndReleases) {
  TwoJiverGame battle;
  ASSERT_TRUE(battle.Start({{28, 0, 0, true}}, {.mobile = false}));
  TwoJiverGameController& game = *battle.game;
  BoxBase* hold = battle.PlaceBox(true, kLane, 8.0f, 0.1f);
  auto& input = battle.app.world().Service<engine::InputSystem>();
  auto mouse = [&](bool down) {
    input.PushMouseButton(0, down, battle.LaneScreen(kLane, true), battle.app.world().time().unscaledTime);
  };
  mouse(true);
  battle.app.RunFrame();
  ASSERT_TRUE(hold->isTouched);
  EXPECT_EQ(game.touchList.size(), 1u);
  battle.app.RunFrame();
  EXPECT_FALSE(hold->IsTouchEnd());
  mouse(false);
  battle.app.RunFrame();
  EXPECT_TRUE(hold->IsTouchEnd());
  EXPECT_TRUE(game.touchList.empty());
}

// song1's normal chart: the opponent's sections, then the player's.
std::vector<N> Song1Normal() {
  return {{0, 0, 0, false},   {0.5, 0, 1, false}, {1, 0, 2, false},   {1.5, 0, 3, false}, {2, 0, 0, true},
          {2.5, 0, 1, true},  {3, 0, 2, true},    {3.5, 0, 3, true},  {4, 0.5, 0, false}, {4.5, 0, 1, false},
          {5, 0.3, 2, false}, {6, 0.3, 0, true},  {6.5, 0.5, 1, true}, {7, 0, 2, true},   {7, 0, 3, true},
          {7.5, 0, 1, true},  {8, 0, 0, true},    {8.4, 1, 2, true},  {9.2, 0, 3, true}};
}

TEST(TwoJiverPlay, AFingerPerNoteOnItsLineMissesNothingOnEitherSide) {
  TwoJiverGame battle;
  ASSERT_TRUE(battle.Start(Song1Normal(), {.seconds = 12}));
  TwoJiverGameController& game = *battle.game;
  std::map<int, BoxBase*> fingers;  // finger id -> the note it plays
  int next = 0;
  for (int frame = 0; frame < 60 * 14 && game.match; ++frame) {
    // Let go of notes that are done.
    for (auto it = fingers.begin(); it != fingers.end();) {
      BoxBase* box = it->second;
      if (box->IsTouchEnd() || !box->gameObject()->activeSelf()) {
        battle.app.TouchEnd(it->first, battle.LaneScreen(box->lane, box->isNoteDownToUp));
        it = fingers.erase(it);
      } else {
        battle.app.TouchMove(it->first, battle.LaneScreen(box->lane, box->isNoteDownToUp));
        ++it;
      }
    }
    for (const auto* pool : {game.boxSquarePool.get(), game.boxSquareLongPool.get()})
      for (const auto& object : pool->inUseObjects) {
        BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
        if (!box || box->isTouched) continue;
        bool taken = false;
        for (const auto& [id, held] : fingers) taken = taken || held == box;
        const float d = std::fabs(box->transform()->position().y - battle.LineY(box->isNoteDownToUp));
        if (taken || d > 0.1f) continue;
        fingers[next] = box;
        battle.app.TouchBegin(next++, battle.LaneScreen(box->lane, box->isNoteDownToUp));
      }
    battle.app.RunFrame();
    if (engine::SceneManager::activeSceneName() != TwoJiverGameScene::kName) break;
  }
  const std::shared_ptr<TwoPlayerMatch> match = DataTransaction::Instance()->twoJiverGamePlay;
  ASSERT_TRUE(match) << "the song reached its end";
  EXPECT_EQ(match->FirstPlayer()->MissCount(), 0);
  EXPECT_EQ(match->SecondPlayer()->MissCount(), 0);
  // Both notes of the chord at 7.0 come, though the pooled box that held
  // lane 3's earlier note is out again for the chord's lane-2 note.
  EXPECT_EQ(match->FirstPlayer()->PerfectCount(), 12);
  EXPECT_EQ(match->SecondPlayer()->PerfectCount(), 7);
}

}  // namespace
