// The Skipstone feedback pieces on small fixtures: a ring from its pool
// growing and fading over its life and going back, and a star that bursts
// for the ball only.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/fx/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/tween/Tweens.h"
#include "modes/skipstone/Pool.h"
#include "modes/skipstone/RoundRingEffect.h"
#include "modes/skipstone/Star.h"

namespace {

using engine::GameObject;
using namespace Skipstone;

// Frames of a quarter second: 3 s is exactly twelve of them.
constexpr double kStep = 0.25;

// Fixture with a pool that starts with a single ring. One spare is the point: a ring that is
// handed back must be the next one taken, so the tests can follow the same object through several
// showings.
class RingPool : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app{kStep};
  Pool* pool = nullptr;

  void SetUp() override {
    GameObject* ring = GameObject::New("Ring");
    ring->AddComponent<engine::SpriteRenderer>();
    ring->AddComponent<RoundRingEffect>();
    // The template is switched off so that it does not play or show itself; only rings taken from
    // the pool do.
    ring->SetActive(false);
    pool = GameObject::New("RingPool")->AddComponent<Pool>();
    pool->itemPrefab = engine::Ref<GameObject>(ring);
    pool->startAmount = 1;
    // The pool gets a frame to make its starting ring before a test takes one.
    app.RunFrame();
  }
  // Taking a ring needs both steps: GetItem hands out the object, and Init restarts its showing
  // and tells it which pool to go back to. The pointer stays good after the return, since the ring
  // is switched off and kept.
  RoundRingEffect* Take(engine::Color colour) {
    auto* ring = pool->GetItem()->GetComponent<RoundRingEffect>();
    ring->Init(pool, colour);
    return ring;
  }
  static float Scale(const RoundRingEffect* ring) { return ring->transform()->localScale().x; }
  static engine::Color Colour(const RoundRingEffect* ring) { return ring->GetComponent<engine::SpriteRenderer>()->color; }
};

TEST_F(RingPool, ARingGrowsToSevenAndFadesOutOverThreeSecondsThenGoesBackOnTheFrameAfter) {
  const engine::Color tint{0.2f, 0.4f, 0.6f, 1};
  RoundRingEffect* ring = Take(tint);
  EXPECT_EQ(pool->count(), 0u);
  EXPECT_FLOAT_EQ(Scale(ring), 0);
  EXPECT_EQ(Colour(ring), tint) << "tinted by Init, at full opacity";
  // Six frames are 1.5 s, half the life. Only bounds are checked here, so the test does not depend
  // on the easing of the growth or the fade.
  app.RunFrames(6);
  EXPECT_GT(Scale(ring), 0);
  EXPECT_LT(Scale(ring), 7);
  EXPECT_GT(Colour(ring).a, 0);
  EXPECT_LT(Colour(ring).a, 1);
  EXPECT_FLOAT_EQ(Colour(ring).b, 0.6f) << "the fade keeps the tint";
  app.RunFrames(6);  // exactly 3 s
  EXPECT_FLOAT_EQ(Scale(ring), 7);
  EXPECT_FLOAT_EQ(ring->transform()->localScale().y, 7);
  EXPECT_FLOAT_EQ(Colour(ring).a, 0);
  EXPECT_TRUE(ring->gameObject()->activeSelf()) << "not on the frame that reaches 3 s";
  // The thirteenth frame. The ring is handed back one frame after its tweens end, so the twelfth
  // still shows it at full size and fully clear.
  app.RunFrame();
  EXPECT_FALSE(ring->gameObject()->activeSelf());
  EXPECT_EQ(pool->count(), 1u);
  // If the ring handed itself back on each frame after its end, the count would climb past 1 here.
  app.RunFrames(4);
  EXPECT_EQ(pool->count(), 1u) << "returned once";
}

TEST_F(RingPool, ARingTakenAgainRestartsFromNothingAtFullOpacity) {
  RoundRingEffect* ring = Take(engine::Color::White());
  app.RunFrames(5);
  // Five frames are 1.25 s, so both tweens are still running when the ring goes back. Taken again,
  // it must drop their progress along with its own elapsed time.
  ring->ReturnToPool();  // handed back half way
  RoundRingEffect* again = Take(engine::Color{1, 0, 0, 1});
  ASSERT_EQ(again, ring);
  EXPECT_FLOAT_EQ(Scale(again), 0);
  EXPECT_FLOAT_EQ(Colour(again).a, 1);
  EXPECT_FLOAT_EQ(again->elapsed, 0);
  // Twelve frames from the second taking. Had the ring kept its first clock, it would have ended
  // after seven of them and been inactive by now.
  app.RunFrames(12);
  EXPECT_FLOAT_EQ(Scale(again), 7) << "the earlier showing's tweens are gone";
  EXPECT_TRUE(again->gameObject()->activeSelf());
}

TEST_F(RingPool, EveryShowingReplaysTheRingsOwnTwoTweens) {
  // Made at the first showing and kept: a landing in play makes no tween.
  const int before = engine::Tweens::ActiveCount();
  RoundRingEffect* ring = Take(engine::Color::White());
  const int shown = engine::Tweens::ActiveCount();
  EXPECT_EQ(shown, before + 2) << "a growth and a fade";
  // The shared pointer keeps the first core alive for the whole test. Without it a new core could
  // be given the freed address and pass as the same one.
  const std::shared_ptr<engine::tweening::TweenCore> growth = ring->growth().core();
  ASSERT_NE(growth, nullptr);
  for (int showing = 0; showing < 3; ++showing) {
    SCOPED_TRACE(showing);
    app.RunFrames(13);  // the whole life and the frame that hands it back
    ASSERT_FALSE(ring->gameObject()->activeSelf());
    // This check also does the work of the loop: the Take inside it begins the next showing, and
    // the frames below run on that.
    ASSERT_EQ(Take(engine::Color::White()), ring);
    EXPECT_EQ(ring->growth().core(), growth) << "the same growth, replayed";
    EXPECT_EQ(engine::Tweens::ActiveCount(), shown) << "the same two tweens, none added";
    app.RunFrames(6);
    EXPECT_GT(Scale(ring), 0) << "grows again";
    EXPECT_LT(Scale(ring), 7);
    EXPECT_LT(Colour(ring).a, 1) << "fades again";
    app.RunFrames(6);
    EXPECT_FLOAT_EQ(Scale(ring), 7);
    EXPECT_FLOAT_EQ(Colour(ring).a, 0);
  }
}

TEST_F(RingPool, ACopyOfAShownRingMakesTweensOfItsOwn) {
  RoundRingEffect* ring = Take(engine::Color::White());
  app.RunFrames(2);
  // Copied 0.5 s into the showing, without an Init of its own. A copy that shared the original's
  // tween would leave its own transform still and drive the original's.
  GameObject* copy = engine::Instantiate(*ring->gameObject());
  auto* copied = copy->GetComponent<RoundRingEffect>();
  EXPECT_NE(copied->growth().core(), ring->growth().core());
  app.RunFrames(6);
  EXPECT_GT(Scale(copied), 0) << "the copy plays its own growth";
  // The original has now played eight frames and the copy six, so the copy must be the smaller of
  // the two.
  EXPECT_GT(Scale(ring), Scale(copied)) << "the original plays on at its own time";
}

TEST(SkipstoneStar, OnlyTheBallCollectsAStarLeavingABurstLyingOnTheRoadForThreeSeconds) {
  engine::testing::HeadlessEngine app{0.1};
  GameObject* burst = GameObject::New("Burst");
  auto* star = GameObject::New("Star")->AddComponent<Star>();
  star->transform()->set_position({2, 0, 14});
  star->collectedEffect = engine::Ref<GameObject>(burst);
  // A Ref turns empty when its object is destroyed, which a raw pointer cannot tell. The star's
  // own pointer must not be used once the ball has touched it.
  engine::Ref<GameObject> held(star->gameObject());
  struct Case {
    const char* tag;
    bool collects;
  };
  // The player's case must stay last, as it destroys the star that the others are tried on. Both
  // other tags have to leave it in place.
  for (const Case& c : {Case{"Untagged", false}, Case{"Moving", false}, Case{"Player", true}}) {
    SCOPED_TRACE(c.tag);
    GameObject* other = GameObject::New("Other");
    other->set_tag(c.tag);
    star->OnTriggerEnter(*other->AddComponent<engine::BoxCollider>());
    app.RunFrame();
    EXPECT_EQ(static_cast<bool>(held), !c.collects);
  }
  // Instantiate adds "(Clone)" to the name, which tells the burst that was spawned from its
  // template.
  GameObject* shown = engine::Find("Burst(Clone)");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->transform()->position(), (engine::Vec3{2, 0, 14}));
  // Turned -90 degrees about x, the burst lies flat while keeping the star's position.
  EXPECT_EQ(shown->transform()->eulerAngles(), (engine::Vec3{-90, 0, 0}));
  engine::Ref<GameObject> burstHeld(shown);
  app.RunFrames(27);  // 2.9 s after the touch
  EXPECT_TRUE(burstHeld);
  app.RunFrames(2);
  EXPECT_FALSE(burstHeld);
  EXPECT_NE(engine::Find("Burst"), nullptr) << "the template stays";
}

}  // namespace
