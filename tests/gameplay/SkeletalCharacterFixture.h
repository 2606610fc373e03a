#pragma once
// A skeletal stage character on the character fixture's controller: a
// skeleton of one bone showing one untextured 2 x 4 region centred 1 above
// the bone, drawn by a mesh renderer on the character's own object.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CharacterFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/SkeletalCharacter.h"

namespace skeletal_test {

inline std::shared_ptr<engine::SkeletonData> BoxSkeleton() {
  return engine::SkeletonData::FromJson(
      {{"bones", nlohmann::json::array({{{"name", "root"}}})},
       {"slots", nlohmann::json::array({{{"name", "box"}, {"bone", "root"}, {"attachment", "box"}}})},
       {"skins", {{"default", {{"box", {{"box", {{"y", 1}, {"width", 2}, {"height", 4}}}}}}}}}});
}

// Not yet started: the first frame finds the skeleton.
inline SkeletalCharacter* FixtureSkeletal(const std::vector<std::string>& parameters, engine::Color base) {
  engine::GameObject* object = engine::GameObject::New("Skeletal");
  object->AddComponent<engine::SkeletonAnimation>(BoxSkeleton());
  object->AddComponent<engine::MeshRenderer>();
  auto* character = object->AddComponent<SkeletalCharacter>();
  character->animator = engine::Ref<engine::Animator>(
      object->AddComponent<engine::Animator>(character_test::FixtureController(parameters)));
  character->SetColor(std::make_shared<KovraColor>(KovraColor{base.r, base.g, base.b, base.a, 0}));
  return character;
}

inline engine::Color SkeletonColor(const SkeletalCharacter& character) { return character.skeleton()->color; }

}  // namespace skeletal_test
