// The built-in skeletal character: its controller's parameters, a skeleton
// of three bones and three region attachments with an animation for each
// state, and what it shows as it sings, misses and idles in play.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/SkeletalCharacter.h"
#include "gameplay/SkeletalCharacterContent.h"

namespace {

// Builds the character in a headless engine and checks its parts, its place as a stage opponent
// and the animations it plays. Controller states and skeleton animations are tied by name, so most
// checks come down to comparing words such as "Sing0". A frame is run after Build before the
// skeleton is read, and later calls are followed by frames or seconds so that the animator can act
// on them.
constexpr engine::Color kBody{0.4f, 0.7f, 0.5f, 1};

// The lane words are a base and a lane number, "Sing0" to "MissNote3": four bases by four lanes,
// and the two idle words make 18.
std::set<std::string> LaneWords() {
  std::set<std::string> names{"Idle", "IdleSpeed"};
  for (const char* base : {"Sing", "SingLongStart", "SingLongEnd", "MissNote"})
    for (int lane = 0; lane < 4; ++lane) names.insert(base + std::to_string(lane));
  return names;
}

TEST(SkeletalCharacterContent, ItsControllerAndSkeletonHoldTheCharacterWordsAndAnAnimationPerState) {
  engine::testing::HeadlessEngine app;
  SkeletalCharacter* character = SkeletalCharacterContent::Build("Skel", false, kBody, nullptr);
  app.RunFrame();
  ASSERT_NE(character->skeleton(), nullptr);
  EXPECT_FALSE(character->isHeroTemplate);
  ASSERT_TRUE(character->idleClip);
  EXPECT_TRUE(character->icon && character->iconDie && character->iconFull);

  std::set<std::string> parameters;
  for (const engine::AnimatorParameter& p : character->animator->parameters()) parameters.insert(p.name);
  // Compared as whole sets, so an extra parameter fails just as a missing one does.
  EXPECT_EQ(parameters, LaneWords());

  const engine::Skeleton& skeleton = *character->skeleton();
  EXPECT_EQ(skeleton.bones().size(), 3u);
  ASSERT_EQ(skeleton.slots().size(), 3u);
  for (int slot = 0; slot < 3; ++slot) EXPECT_NE(skeleton.AttachmentOf(slot), nullptr) << slot;
  const auto& controller = *character->animator->runtimeAnimatorController();
  // A state is shown by playing the animation of the same name, so a state without one would leave
  // the character with nothing to play.
  for (const engine::AnimatorState& state : controller.layers().at(0).states)
    EXPECT_NE(skeleton.data()->FindAnimation(state.name), nullptr) << state.name;
  EXPECT_TRUE(character->meshRenderer()->HasContent());
}

TEST(SkeletalCharacterContent, TheStageOpponentStandsOnTheOpponentsSideUnmirrored) {
  engine::testing::HeadlessEngine app;
  engine::GameObject* stage = engine::GameObject::New("Stage");
  SkeletalCharacterContent::BuildStageOpponent(stage->transform());
  // Looked up by the base type from the stage's root, the way that must work for any kind of
  // character.
  Character* found = stage->GetComponentInChildren<Character>();
  ASSERT_NE(dynamic_cast<SkeletalCharacter*>(found), nullptr) << "a stage finds it as any character";
  EXPECT_EQ(found->gameObject()->name(), SkeletalCharacterContent::kStageOpponentName);
  EXPECT_LT(found->transform()->position().x, 0) << "the opponent's side is the left";
  // Given the opponent's role, the character must already face the right way, so no mirroring is
  // switched on.
  found->SetSwapDirection(CharacterRole::Opponent);
  EXPECT_FALSE(found->isSwapCharacter);
}

TEST(SkeletalCharacterContent, ThePoseFollowsSingsMissesAndBeats) {
  engine::testing::HeadlessEngine app;
  SkeletalCharacter* character = SkeletalCharacterContent::Build("Skel", false, kBody, nullptr);
  app.RunFrame();
  // Kept as a reference, so each check below reads the animation playing at that moment, while
  // restingHead is a copy taken before any movement.
  const engine::SkeletonAnimation& runtime = *character->skeletonAnimator();
  EXPECT_EQ(runtime.currentAnimation(), "Idle");
  const engine::Vec2 restingHead = character->skeleton()->FindBone("head")->worldPosition();

  character->Sing(0);
  app.RunFrames(3);
  EXPECT_EQ(runtime.currentAnimation(), "Sing0");
  EXPECT_LT(character->skeleton()->FindBone("head")->worldPosition().x, restingHead.x) << "lane 0 leans left";
  app.RunFor(0.6);
  EXPECT_EQ(runtime.currentAnimation(), "Idle") << "a sing returns to idle";

  character->SingLongStart(3);
  // Far longer than the 0.6 s after which the sing above was over, so the hold cannot be ending on
  // a timer.
  app.RunFor(1.5);
  EXPECT_EQ(runtime.currentAnimation(), "SingLongStart3") << "a hold lasts until its end";
  character->Tick(120);
  app.RunFrames(2);
  EXPECT_EQ(runtime.currentAnimation(), "SingLongStart3") << "beats do not break a hold";
  // Only the end call leaves the hold; its own animation then runs out to idle like a sing.
  character->SingLongEnd(3);
  app.RunFrames(2);
  EXPECT_EQ(runtime.currentAnimation(), "SingLongEnd3");
  app.RunFor(0.6);
  EXPECT_EQ(runtime.currentAnimation(), "Idle");

  character->MissNote(2);
  app.RunFor(1);
  EXPECT_EQ(runtime.currentAnimation(), "MissNote2") << "a miss holds until the next beat";
  // The same beat that left a hold alone ends a miss: MissNote2 was still showing after a full
  // second without one.
  character->Tick(120);
  app.RunFrames(2);
  EXPECT_EQ(runtime.currentAnimation(), "Idle");
}

}  // namespace
