// The clip player and the material colour picker: the uniform picks, a list
// of one, empty lists, and a colour shared by every renderer of a material.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "StageEffectsFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/AnimationController.h"
#include "gameplay/ChangeMaterialColor.h"
#include "util/RandomUtil.h"

namespace {

using engine::testing::HeadlessEngine;

// Rest has to stay first: Decoration names no default state, and the empty-list test expects the
// animator to sit in Rest.
const std::vector<std::string> kStates = {"Rest", "Wave", "Hop", "Spin"};

// A decoration whose animator has kStates (resting first) and a clip player
// with clips of the given names.
AnimationController* Decoration(const std::vector<std::string>& clips) {
  nlohmann::json states = nlohmann::json::array();
  for (const std::string& state : kStates) states.push_back({{"name", state}});
  engine::GameObject* decoration = engine::GameObject::New("Decoration");
  // The animator goes on before the player, so it is already there when the player is added;
  // nothing here assigns player.animator, which Playing reads.
  decoration->AddComponent<engine::Animator>(
      engine::AnimatorController::FromJson({{"name", "Decoration"}, {"states", states}}));
  auto* player = decoration->AddComponent<AnimationController>();
  for (const std::string& clip : clips) player->animationClips.push_back(std::make_shared<engine::AnimationClip>(clip));
  return player;
}

std::string Playing(const AnimationController& player) {
  return player.animator->GetCurrentAnimatorStateInfo(0).name;
}

TEST(AnimationController, PlaysTheStateNamedAfterTheChosenClip) {
  HeadlessEngine app;
  // The list is empty on purpose: Hop can then only come from the clip handed to PlayAnimation.
  AnimationController* player = Decoration({});
  player->PlayAnimation(engine::AnimationClip("Hop"));
  app.RunFrame();
  EXPECT_EQ(Playing(*player), "Hop");
}

TEST(AnimationController, ARandomClipComesFromTheListAndAListOfOneAlwaysGivesIt) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    HeadlessEngine app;
    // Seeding before the picks makes a run repeatable, and the trace names the seed that failed.
    RandomUtil::Seed(seed);
    AnimationController* one = Decoration({"Wave"});
    AnimationController* three = Decoration({"Wave", "Hop", "Spin"});
    one->PlayRandomAnimation();
    three->PlayRandomAnimation();
    app.RunFrame();
    // Rest is in neither list, so a player that starts nothing fails here as well as one that
    // picks wrongly.
    EXPECT_EQ(Playing(*one), "Wave");
    EXPECT_TRUE(std::set<std::string>({"Wave", "Hop", "Spin"}).contains(Playing(*three))) << Playing(*three);
  }
}

TEST(AnimationController, AnEmptyListKeepsTheCurrentState) {
  HeadlessEngine app;
  AnimationController* player = Decoration({});
  // The first frame lets the animator settle in Rest; the one after the call would show a state
  // started by mistake.
  app.RunFrame();
  player->PlayRandomAnimation();
  app.RunFrame();
  EXPECT_EQ(Playing(*player), "Rest");
}

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 0.5f};

// Three renderers and the picker hold the same Material pointer, so one write to its colour has to
// show through each renderer without the picker being given any of them.
struct SharedMaterialProps {
  SharedMaterialProps() {
    for (int i = 0; i < 3; ++i) {
      auto* renderer = engine::GameObject::New("Prop" + std::to_string(i))->AddComponent<engine::SpriteRenderer>();
      renderer->sharedMaterial = material;
      renderers.push_back(renderer);
    }
    picker = engine::GameObject::New("Picker")->AddComponent<ChangeMaterialColor>();
    picker->targetMaterial = material;
  }
  std::shared_ptr<engine::Material> material = engine::Material::Create();
  std::vector<engine::SpriteRenderer*> renderers;
  ChangeMaterialColor* picker = nullptr;
};

TEST(ChangeMaterialColor, EveryRendererOfTheSharedMaterialTakesThePickedColour) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    HeadlessEngine app;
    RandomUtil::Seed(seed);
    SharedMaterialProps props;
    props.picker->colors = {kBlue};
    props.picker->ChangeColor();
    for (const engine::SpriteRenderer* renderer : props.renderers) EXPECT_EQ(renderer->materialColor(), kBlue);

    // With two colours the result depends on the seed, so the test reads the pick from the
    // material and checks that the renderers agree with it.
    props.picker->colors = {kRed, kBlue};
    props.picker->ChangeColor();
    const engine::Color picked = props.material->color;
    EXPECT_TRUE(picked == kRed || picked == kBlue);
    for (const engine::SpriteRenderer* renderer : props.renderers) EXPECT_EQ(renderer->materialColor(), picked);
  }
}

TEST(ChangeMaterialColor, AnEmptyListOrNoMaterialChangesNothing) {
  HeadlessEngine app;
  SharedMaterialProps props;
  // The fixture fills no colours, so this call meets an empty list with a material set; the second
  // call below has the reverse.
  props.picker->ChangeColor();
  EXPECT_EQ(props.material->color, engine::Color::White());
  // Only the picker lets go here; props.material still owns the material, so its colour can be
  // read afterwards.
  props.picker->targetMaterial = nullptr;
  props.picker->colors = {kRed};
  props.picker->ChangeColor();
  EXPECT_EQ(props.material->color, engine::Color::White());
}

}  // namespace
