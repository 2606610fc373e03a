// The moving scenery pieces the switching stages are made of, built as a
// stage template builds them and played in a running game.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TriggerFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Text.h"
#include "gameplay/GameCounter.h"
#include "gameplay/ParallaxBackground.h"
#include "gameplay/StageEffectActions.h"
#include "gameplay/StageProps.h"
#include "util/RandomUtil.h"

namespace {

using engine::testing::HeadlessEngine;

// Where the hero stands when the stage is built. The last test moves him relative to this point,
// so his shift is exact whatever the numbers are.
constexpr engine::Vec3 kHeroPlace{1.4f, 1.2f, 0};

// A running game with four lanes and a background, and a stage whose pieces
// `build` adds with hooks held back, as a stage template is built.
struct PropStage {
  // Lanes and background are handed to the controller before `build` runs, and the hero is already
  // placed, so a piece may read any of them while it is added or when its hooks first run.
  template <class Build>
  PropStage(HeadlessEngine& app, Build build) {
    StageEffectActions::Register();
    for (int lane = 0; lane < 4; ++lane) {
      engine::Transform* box = engine::GameObject::New("Lane" + std::to_string(lane))->transform();
      // The lanes are centred on x 0: lanes 0 to 3 stand at x -1.5, -0.5, 0.5 and 1.5.
      box->set_position({lane - 1.5f, -3, 0});
      running.game->defaulBoxPos[lane] = engine::Ref<engine::Transform>(box);
    }
    background = engine::GameObject::New("Background");
    running.game->background = engine::Ref<engine::GameObject>(background);
    // Hooks wait until the whole lambda has returned, so no piece wakes in a half-built stage.
    app.world().BuildWithHooksHeld([&] {
      stage = engine::GameObject::New("Stage")->transform();
      hero = engine::GameObject::New("Hero", stage)->transform();
      hero->set_position(kHeroPlace);
      build(stage, hero);
    });
  }
  // Takes a path below the stage root, such as "Lamps/Lamp0", and gives null when nothing is
  // there. The tests use the result unchecked, so a renamed piece crashes them instead of failing
  // an expectation.
  engine::GameObject* Find(const std::string& path) const {
    engine::Transform* found = stage->Find(path);
    return found ? found->gameObject() : nullptr;
  }
  // Built before the constructor's body, which already uses its controller. It needs a live world,
  // so each test declares the engine ahead of its PropStage.
  gameplay_test::SetTimeGame running;
  engine::GameObject* background = nullptr;
  engine::Transform* stage = nullptr;
  engine::Transform* hero = nullptr;
};

TEST(StageProps, SixTurnsOfTheSpinnerCountSixAndFireTheDancerAtThreeToFiveAndTheLampsAtSix) {
  HeadlessEngine app;
  // A fixed seed makes the random draws the same on every run.
  RandomUtil::Seed(3);
  PropStage f(app, [](engine::Transform* stage, engine::Transform*) { StageProps::AddSpinningProp(stage); });
  auto* counter = f.Find("SpinCounter")->GetComponent<GameCounter>();
  const engine::Text* text = counter->counterText.get();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "Spins: 0");
  auto* dancer = f.Find("Dancer")->GetComponent<engine::Animator>();
  const auto lampColour = [&f] { return f.Find("Lamps/Lamp0")->GetComponent<engine::SpriteRenderer>()->materialColor(); };

  // The checks fall at 1.3, 2.3, 3.3 and 4.3 seconds in total, so a change to the spinner's pace
  // means new times here.
  app.RunFor(1.3);  // two turns
  EXPECT_EQ(text->text, "Spins: 2");
  EXPECT_EQ(dancer->GetCurrentAnimatorStateInfo(0).name, "Rest");
  app.RunFor(1.0);  // four turns: the dancer has played
  EXPECT_EQ(text->text, "Spins: 4");
  // Any of the three dances will do, so the test does not depend on which one the seed picks.
  EXPECT_TRUE(std::set<std::string>({"Wave", "Hop", "Twirl"}).contains(dancer->GetCurrentAnimatorStateInfo(0).name));
  EXPECT_EQ(lampColour(), engine::Color::White());
  app.RunFor(1.0);
  EXPECT_EQ(text->text, "Spins: 6");
  EXPECT_NE(lampColour(), engine::Color::White());
  // Lamp0 is the reference, so the loop starts at 1 and checks that all lamps share its colour.
  for (int i = 1; i < StageProps::kLamps; ++i)
    EXPECT_EQ(f.Find("Lamps/Lamp" + std::to_string(i))->GetComponent<engine::SpriteRenderer>()->materialColor(),
              lampColour());
  // One more second gives a seventh turn the time to show up in the count.
  app.RunFor(1.0);
  EXPECT_EQ(counter->currentCount, 6) << "six turns, then the spinner rests";
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning) + app.logs().Count(engine::LogLevel::Error), 0);
}

TEST(StageProps, TheLaneMarkerSlidesToLaneThreeKeepingItsHeight) {
  HeadlessEngine app;
  PropStage f(app, [](engine::Transform* stage, engine::Transform*) { StageProps::AddLaneMarker(stage); });
  const engine::Vec3 start = f.Find("LaneMarker")->transform()->position();
  app.RunFor(0.7);
  const engine::Vec3 end = f.Find("LaneMarker")->transform()->position();
  // Lane 3 stands at 3 - 1.5 = 1.5. The slide may end a hair off in x, while y must not change at
  // all.
  EXPECT_NEAR(end.x, 1.5f, 1e-3);
  EXPECT_EQ(end.y, start.y);
}

TEST(StageProps, OneParticleSetOfThreeComesOn) {
  // Each seed gets a new engine and stage, and is set before the build so that draws made there
  // follow it too. Which set comes on is left open; only the sum of the active flags must be 1.
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    HeadlessEngine app;
    RandomUtil::Seed(seed);
    PropStage f(app, [](engine::Transform* stage, engine::Transform*) { StageProps::AddRandomParticles(stage); });
    int active = 0;
    for (int i = 0; i < StageProps::kParticleSets; ++i) active += f.Find("Particles/Set" + std::to_string(i))->activeSelf();
    EXPECT_EQ(active, 1);
  }
}

TEST(StageProps, TheLayersDriftAtTheirRatesAndTheBuddyFollowsTheHero) {
  HeadlessEngine app;
  PropStage f(app, [](engine::Transform* stage, engine::Transform* hero) {
    StageProps::AddParallaxLayers(stage);
    StageProps::AddFollowingProp(stage, hero);
  });
  const engine::Vec3 far = f.Find("FarLayer")->transform()->position();
  const engine::Vec3 near = f.Find("NearLayer")->transform()->position();
  const engine::Vec3 buddy = f.Find("HeroBuddy")->transform()->position();
  // Lets the pieces wake and update with everything at rest, so the moves below are seen as moves
  // and not as starting places.
  app.RunFrames(2);
  // Moving by exactly one unit makes each layer's expected shift equal to its rate.
  f.background->transform()->set_position({1, 0, 0});
  f.hero->set_position(kHeroPlace + engine::Vec3{-1, 0, 0});
  app.RunFor(3);
  // The layers must land within 1e-4, but the buddy is allowed 0.01 after its three seconds of
  // following.
  EXPECT_NEAR(f.Find("FarLayer")->transform()->position().x, far.x + StageProps::kFarLayerRate, 1e-4);
  EXPECT_NEAR(f.Find("NearLayer")->transform()->position().x, near.x + StageProps::kNearLayerRate, 1e-4);
  EXPECT_NEAR(f.Find("HeroBuddy")->transform()->position().x, buddy.x - 1, 0.01);
}

}  // namespace
