// The ball of the real "SkipstoneGame" scene: how the drag steers it, its
// landings and their ratings, the long sings of a split hold, a miss, and
// the speed it runs at.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SkipstoneGameFixture.h"
#include "app/GameConstants.h"
#include "catalogue/Song.h"
#include "gameplay/GameplayModifiers.h"
#include "hud/HealthBar.h"
#include "modes/skipstone/SkipstoneLevelConfig.h"
#include "modes/skipstone/TileNote.h"
#include "save/SettingController.h"

namespace {

using namespace Skipstone;
using skipstone_test::SkipstoneBall;
using skipstone_test::Counts;
using skipstone_test::RecordingCharacter;

// The four drags run one after another on the same ball, each as a touch of its own. An offset
// counts from the place where that touch began: after the drag to -5, a travel of -1 is expected
// to give only -1 times the sensitivity.
TEST_F(SkipstoneBall, TheDragSteersTheBallButNeverMoreThanFiveOffTheRoad) {
  StartHopping();
  struct Case {
    float fingerTravel;  // world units along the ground
    float offset;
  };
  // The stored sensitivity scales the expected offsets, so the test holds for a changed setting as
  // long as 15 units still go beyond the limit of 5 and 1 unit stays within it.
  const float sensitivity = SettingController::PlayerSensitivity();
  for (const Case& c : std::vector<Case>{{1, 1 * sensitivity}, {15, 5}, {-15, -5}, {-1, -1 * sensitivity}}) {
    app.TouchBegin(0, FingerFor(0));
    app.RunFrame();
    // The start is read back from the ball after a frame has handled the touch, because travel is
    // measured from the point the ball itself recorded.
    const float startX = ball->touchStartPoint.x;
    for (int frame = 0; frame < 40; ++frame) {
      app.TouchMove(0, FingerFor(startX + c.fingerTravel));
      app.RunFrame();
      // Checked on every frame and not just at the end, so an overshoot on the way to the resting
      // offset fails as well.
      EXPECT_LE(std::fabs(ball->offsetX), Player::kMaxOffsetX);
    }
    EXPECT_NEAR(ball->offsetX, c.offset, 1e-3f) << c.fingerTravel;
    EXPECT_NEAR(ball->jumpingPart->transform()->localPosition().x, c.offset, 1e-3f);
    app.TouchEnd(0, FingerFor(startX + c.fingerTravel));
    app.RunFrame();
  }
}

TEST_F(SkipstoneBall, AFramePastTheTargetLandsOnceAndTheNextHopStartsThere) {
  StartHopping();
  // Kept before the frame runs, because the landing moves targetPlatform on to the next one.
  const engine::Transform* target = ball->targetPlatform.get();
  const engine::Vec3 at = ball->transform()->position();
  // One frame (a quarter unit at 15 a second) carries the root past it.
  ball->transform()->set_position({at.x, at.y, target->position().z - 0.1f});
  const Counts before = Counted();
  // The root starts 0.1 short of the target and moves about 0.25, so it ends about 0.15 beyond it
  // without having stood on it exactly.
  app.RunFrame();
  EXPECT_EQ(ball->currentPlatform.get(), target);
  EXPECT_NE(ball->targetPlatform.get(), target);
  const Counts landed = Counted();
  EXPECT_EQ(landed.passed, before.passed + 1);
  // The ball's sideways place is not set here, so the landing may be rated or missed; either way
  // the sum grows by exactly one.
  EXPECT_EQ(landed.landed() + landed.miss, before.landed() + before.miss + 1);
  app.RunFrame();
  EXPECT_EQ(Counted(), landed) << "the next frame only starts the new hop";
  EXPECT_LT(ball->jumpProgress, 1);
}

TEST_F(SkipstoneBall, ALandingIsRatedByTheManagerAndLooksPerfectOnlyBelowTheBound) {
  StartHopping();
  struct Case {
    float sideways;
    bool perfectLook;
    Counts added;
  };
  // The counts stand in the order perfect, good, cool, bad, miss, passed. A landing exactly at
  // perfectDistance still counts as perfect but loses the perfect look, so the bound is inclusive
  // for the rating and exclusive for the look.
  for (const Case& c : std::vector<Case>{{0.59f, true, {1, 0, 0, 0, 0, 1}},
                                         {SkipstoneLevelConfig::perfectDistance, false, {1, 0, 0, 0, 0, 1}},
                                         {0.7f, false, {0, 1, 0, 0, 0, 1}},
                                         {1.1f, false, {0, 0, 1, 0, 0, 1}}}) {
    Platform* target = ball->targetPlatform->GetComponent<Platform>();
    // Both triggers are cleared first, so what is read after the landing can only have been set by
    // it.
    target->anim->ResetTrigger(Platform::kHitTrigger);
    target->anim->ResetTrigger(Platform::kPerfectTrigger);
    // The same 10 for every case makes the heal of one landing read as 11.
    game->healthBar->currentHealth = 10;
    const Counts before = Counted();
    EXPECT_EQ(LandSideways(c.sideways), target);
    const Counts after = Counted();
    EXPECT_EQ((Counts{after.perfect - before.perfect, after.good - before.good, after.cool - before.cool,
                      after.bad - before.bad, after.miss - before.miss, after.passed - before.passed}),
              c.added)
        << c.sideways;
    EXPECT_TRUE(target->anim->GetBool(Platform::kHitTrigger));
    EXPECT_EQ(target->anim->GetBool(Platform::kPerfectTrigger), c.perfectLook) << c.sideways;
    EXPECT_FLOAT_EQ(game->healthBar->currentHealth, 11) << "a landing heals 1";
    EXPECT_EQ(ball->currentPlatform.get(), target->transform());
  }
}

TEST_F(SkipstoneBall, OfASplitHoldOnlyTheFirstPieceStartsTheLongSingAndTheLastEndsIt) {
  StartHopping();
  RecordingCharacter* hero = Record(true);
  struct Case {
    float length;
    bool holdPart, holdEnd;
    std::vector<std::string> calls;
  };
  // A length of exactly two hold steps still counts as short, so its pieces get a plain sing even
  // when marked as hold part or hold end. Length 1 lies above that bound and takes the long path:
  // the first piece starts, a middle one stays silent, the last one ends.
  const float twoSteps = 2 * SkipstoneLevelConfig::holdStep;
  for (const Case& c : std::vector<Case>{{1, false, false, {"long start 1"}},
                                         {1, true, false, {}},
                                         {1, true, true, {"long end 1"}},
                                         {twoSteps, false, false, {"sing 1"}},
                                         {twoSteps, true, true, {"sing 1"}},
                                         {0, false, false, {"sing 1"}}}) {
    Platform* target = ball->targetPlatform->GetComponent<Platform>();
    // The note takes over the platform's own timePlay, so swapping it in leaves the hop's timing
    // alone. Its id 1 is the number at the end of the recorded calls.
    auto note = std::make_shared<TileNote>(0, target->timePlay, 1, true, c.length, "");
    note->isHoldPart = c.holdPart;
    note->isHoldEnd = c.holdEnd;
    target->noteData = note;
    target->noteID = 1;
    hero->calls.clear();
    LandSideways(0);
    EXPECT_EQ(hero->calls, c.calls) << c.length << " " << c.holdPart << c.holdEnd;
  }
}

TEST_F(SkipstoneBall, AMissFlashesTheRoadBelowAdvancesAndReportsThePlatformsId) {
  StartHopping();
  RecordingCharacter* hero = Record(true);
  // Both platforms are fetched before the landing, which moves the ball on to new targets.
  Platform* back = ball->targetPlatformBack->GetComponent<Platform>();
  const Platform* aimed = ball->targetPlatform->GetComponent<Platform>();
  const int id = aimed->noteID;
  const Counts before = Counted();
  // The widest offset a drag can reach is far enough from the platform to count as a miss.
  EXPECT_EQ(LandSideways(Player::kMaxOffsetX), aimed);
  EXPECT_EQ(ball->currentPlatform.get(), aimed->transform()) << "a miss costs no time";
  const Counts after = Counted();
  EXPECT_EQ(after.miss, before.miss + 1);
  EXPECT_EQ(after.passed, before.passed + 1);
  EXPECT_EQ(after.landed(), before.landed());
  // Without this check the loop below would pass on an empty list. The number of calls is left
  // open; only their text is fixed.
  ASSERT_FALSE(hero->calls.empty());
  for (const std::string& call : hero->calls) EXPECT_EQ(call, "miss " + std::to_string(id));
  app.RunFor(0.1);
  EXPECT_GT(back->meshRenderer->material().color.a, 0.5f) << "the road below lights up";
  app.RunFor(0.6);
  EXPECT_FLOAT_EQ(back->meshRenderer->material().color.a, 0) << "and ends clear";
}

TEST_F(SkipstoneBall, TheSpeedFollowsTheSongsMultipleAndTheModifiersAndNeverDropsBelowTheLeast) {
  StartHopping();
  std::shared_ptr<Song> song = LevelController::ins->GetCurrentSong();
  ASSERT_TRUE(song);
  struct Case {
    const char* name;
    float offsetSpeed, multiple;
    bool speedUp, speedDown;
    float speed;
    bool warned;
  };
  const float base = SkipstoneLevelConfig::baseSpeed;
  // The floor is a share of the base speed. It keeps the ball moving even when the song's multiple
  // is 0, which would otherwise give a speed of 0.
  const float least = Player::kLeastSpeedShare * base;
  const Case cases[] = {
      {"chart speed 1, multiple 1", 0, 1, false, false, base, false},
      {"the song's multiple", 0, 2, false, false, 2 * base, false},
      {"a chart speed of 1.5", 3.125f, 1, false, false, base + 3.125f, false},
      {"sped up", 0, 1, true, false, base * GameConstants::BOOST_SPEED_FACTOR, false},
      {"slowed down", 0, 1, false, true, base * GameConstants::BOOST_SPEED, false},
      {"a crawl", -14, 1, false, false, least, true},
      {"a standstill", 0, 0, false, false, least, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so a warning logged by an earlier one can't be taken for this one's.
    app.logs().Clear();
    game->musicController->levelData->offsetSpeed = c.offsetSpeed;
    song->speedMultiple = c.multiple;
    GameplayModifiers::isSpeedUp = c.speedUp;
    GameplayModifiers::isSpeedDown = c.speedDown;
    // The new offset, multiple and modifiers are all set before this call, which works out
    // SpeedMoving from them.
    ball->ChangeSpeed();
    EXPECT_FLOAT_EQ(ball->SpeedMoving, c.speed);
    EXPECT_EQ(app.logs().Contains("replaced by 1.5"), c.warned);
  }
  // The modifiers are static and would carry over into later tests. The loop's checks are all
  // EXPECTs, so a failed case still reaches this line.
  GameplayModifiers::ClearAll();
}

}  // namespace
