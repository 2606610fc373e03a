/*
 * Covers how tweens depend on the objects they move and how they are found again by target or id.
 * The tests destroy targets while tweens are running, delayed or paused and expect the tweens to
 * go away without completing. Others kill or complete groups of tweens and compare the returned
 * counts with what is still active. The last ones deal with handles that outlive their tween or
 * world, or that never had a tween.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/core/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Transform;
using engine::Tween;
using engine::Tweens;

class TweenTargets : public ::testing::Test, protected tween_test::Frames {};

// Counts every read and write that reaches it; any access after the object
// is gone would also show under the sanitizer build.
class Probe : public engine::Component {
  ENGINE_COMPONENT(Probe)
 public:
  float value() {
    ++reads;
    return value_;
  }
  void set_value(float v) {
    ++writes;
    value_ = v;
  }
  // Public so that a test can confirm the tween really reached the component before it is
  // destroyed.
  int reads = 0, writes = 0;

 private:
  float value_ = 0;
};

Tween DoProbe(Probe* p, float to, float d) {
  // The lambdas hold a Ref and not the bare pointer. SetTarget is needed as well: DoFloat sees
  // only two functions, and the target is what links the tween to the probe's life.
  engine::Ref<Probe> ref(p);
  return engine::DoFloat([ref] { return ref->value(); }, [ref](float v) { ref->set_value(v); }, to, d).SetTarget(p);
}

TEST_F(TweenTargets, TweenOnADestroyedObjectIsDroppedWithoutTouchingIt) {
  // Both ways of destroying are tried: at once, and deferred to the end of the frame.
  for (bool immediate : {false, true}) {
    GameObject* go = GameObject::New("probe");
    Probe* probe = go->AddComponent<Probe>();
    bool completed = false, killed = false;
    Tween tw = DoProbe(probe, 10, 1).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    Transform* transform = go->transform();
    // A second tween on another component of the same object has to go too when the object does.
    Tween move = engine::DoLocalMoveX(transform, 5, 1);
    Wait(0.2);
    EXPECT_GT(probe->writes, 0);
    if (immediate) {
      engine::DestroyImmediate(go);
    } else {
      engine::Destroy(go);
      RunFrames(1);  // deleted at the end of this frame, after the tween step
    }
    Wait(2);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(completed);
    // Being dropped counts as a kill, so OnKill runs where OnComplete must not; cleanup that has
    // to happen in either case belongs in OnKill.
    EXPECT_TRUE(killed);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
  }
}

TEST_F(TweenTargets, TweenMadeOnAnObjectThatDiesBeforeItStartsNeverReadsIt) {
  GameObject* go = GameObject::New("probe");
  Probe* probe = go->AddComponent<Probe>();
  // The delay keeps the tween from starting, so its start value is still unread when the probe is
  // destroyed. The wait then runs well past the delay.
  Tween tw = DoProbe(probe, 10, 1).SetDelay(0.5f);
  engine::DestroyImmediate(go);
  Wait(1);
  EXPECT_FALSE(tw.IsActive());
}

// Nothing will ever play a paused tween again once its target is gone, so
// it must not stay listed: a component that keeps paused tweens on itself
// and is destroyed with its scene would otherwise leave them for good.
TEST_F(TweenTargets, APausedTweenWhoseTargetDiesGoesAtTheNextStep) {
  // kept turns auto-kill off; playedFirst lets the tween run for 0.2 s before the pause, so that
  // it has already read its start value.
  struct Case {
    const char* what;
    bool kept;
    bool playedFirst;
  };
  const Case cases[] = {{"paused before it ran", false, false},
                        {"kept and never played", true, false},
                        {"kept and paused mid-play", true, true}};
  for (const Case& c : cases) {
    GameObject* go = GameObject::New("probe");
    bool killed = false;
    Tween tw = DoProbe(go->AddComponent<Probe>(), 10, 1).SetAutoKill(!c.kept).OnKill([&] { killed = true; });
    if (c.playedFirst) Wait(0.2);
    tw.Pause();
    // Shows first that pausing alone does not remove the tween, so its end below must come from
    // the target's death.
    RunFrames(2);
    ASSERT_TRUE(tw.IsActive()) << c.what << ": a paused tween on a live target stays";
    engine::DestroyImmediate(go);
    // One step has to be enough, even though a paused tween does not advance in it.
    RunFrames(1);
    EXPECT_FALSE(tw.IsActive()) << c.what;
    EXPECT_TRUE(killed) << c.what;
    EXPECT_EQ(Tweens::ActiveCount(), 0) << c.what;
  }
}

TEST_F(TweenTargets, KillByTargetMatchesTargetAndObjectIdsOnly) {
  Transform* a = GameObject::New("a")->transform();
  Transform* b = GameObject::New("b")->transform();
  Tween onA = engine::DoLocalMoveX(a, 1, 1);
  // This one moves b but carries a as its id. KillByTarget(a) accepts either match and so counts
  // 2, leaving the untagged tween on b running.
  Tween taggedA = engine::DoLocalMoveX(b, 1, 1).SetId(a);
  Tween onB = engine::DoLocalMoveY(b, 1, 1);
  EXPECT_TRUE(Tweens::IsTweening(a));
  EXPECT_EQ(Tweens::KillByTarget(a), 2);
  EXPECT_FALSE(onA.IsActive());
  EXPECT_FALSE(taggedA.IsActive());
  EXPECT_TRUE(onB.IsActive());
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_TRUE(Tweens::IsTweening(b));
}

TEST_F(TweenTargets, IdsOfEachKindMatchOnlyTheirOwn) {
  Transform* t = GameObject::New("t")->transform();
  Tween byName = engine::DoLocalMoveX(t, 1, 1).SetId("fade");
  Tween byNumber = engine::DoLocalMoveY(t, 1, 1).SetId(7);
  Tween byObject = engine::DoLocalMoveZ(t, 1, 1).SetId(t->gameObject());
  // Ids compare by kind as well as value: the text "7" does not match the number 7, nor a
  // transform its own game object.
  EXPECT_EQ(Tweens::KillById("7"), 0);
  EXPECT_EQ(Tweens::KillById(8), 0);
  EXPECT_EQ(Tweens::KillById(t), 0);  // the transform is not its object
  EXPECT_EQ(Tweens::KillById(7), 1);
  EXPECT_FALSE(byNumber.IsActive());
  // Completing by id lands x on 1 and also ends the tween, which is why none is left active at the
  // end.
  EXPECT_EQ(Tweens::CompleteById("fade"), 1);
  EXPECT_EQ(t->localPosition().x, 1.0f);
  EXPECT_EQ(Tweens::KillById(t->gameObject()), 1);
  EXPECT_FALSE(byObject.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTargets, KillAllWithCompletionLandsEverything) {
  Transform* t = GameObject::New("t")->transform();
  int completions = 0;
  engine::DoLocalMoveX(t, 3, 1).OnComplete([&] { ++completions; });
  engine::DoScale(t, 2.0f, 1).OnComplete([&] { ++completions; });
  // Passing true lands both tweens on their end values and fires their OnComplete before they go;
  // the result counts the tweens killed.
  EXPECT_EQ(Tweens::KillAll(true), 2);
  EXPECT_EQ(t->localPosition().x, 3.0f);
  EXPECT_EQ(t->localScale(), (engine::Vec3{2, 2, 2}));
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTargets, ACallbackThatKillsItsOwnTweenStopsIt) {
  Transform* t = GameObject::New("t")->transform();
  // Declared before the tween is made, so the callback, which captures it by reference, sees the
  // handle assigned below.
  Tween tw;
  int updates = 0;
  tw = engine::DoLocalMoveX(t, 10, 1).SetEase(Ease::Linear).OnUpdate([&] {
    if (++updates == 3) tw.Kill();
  });
  Wait(1);
  EXPECT_EQ(updates, 3);
  // At 10 units per second, three frames of 1/60 s cover about 0.5, so a value under 1 shows that
  // the kill took effect at once.
  EXPECT_LT(t->localPosition().x, 1.0f);
}

TEST_F(TweenTargets, ACallbackHoldingItsOwnHandleDoesNotKeepTheTweenAlive) {
  Transform* t = GameObject::New("t")->transform();
  std::weak_ptr<engine::tweening::TweenCore> watch;
  {
    Tween tw = engine::DoLocalMoveX(t, 1, 0.1f);
    // The tween stores a callback that holds a handle to that same tween. If this formed a lasting
    // ownership cycle, the core would outlive its end and the weak pointer below would not expire.
    tw.OnUpdate([tw]() mutable { tw.IsActive(); });  // a handle to itself, by value
    watch = tw.core();
  }
  Wait(0.5);
  EXPECT_TRUE(watch.expired());
}

TEST_F(TweenTargets, TweensOfAnEarlierWorldDoNotReachANewOne) {
  Tween old;
  {
    engine::World first;
    Transform* t = GameObject::New("t")->transform();
    // The handle is declared outside the block, so it outlives the world and the transform while
    // its tween is still unfinished.
    old = engine::DoLocalMoveX(t, 10, 1);
    first.RunFrame(1.0 / 60);
  }
  engine::World second;
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  second.RunFrame(1.0 / 60);
  old.Kill(true);  // its target is gone: nothing is touched
}

TEST_F(TweenTargets, NoWorldGivesEmptyHandlesThatDoNothing) {
  // Each test's world is current; a handle without a core is inert.
  Tween empty;
  // Calls on an empty handle can still be chained, so callers need not test the result of a
  // shortcut before setting options.
  empty.SetEase(Ease::Linear).SetLoops(3).Kill(true);
  EXPECT_FALSE(empty.IsActive());
  EXPECT_EQ(empty.Duration(), 0.0f);
  EXPECT_TRUE(engine::DoLocalMoveX(nullptr, 1, 1).IsActive() == false);
}

}  // namespace
