#pragma once
// A stage character on a small controller of chosen parameters, and reads of
// what the character wrote to it: which triggers are set and which floats
// moved off a marker value.
//
// The controller has one layer with the states "Rest" (the default) and one
// per clip given; no transitions, so a set trigger stays set until the test
// looks. Every float starts at kUnwritten.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Character.h"
#include "gameplay/StageContent.h"

namespace character_test {

inline constexpr float kUnwritten = -100;

struct ClipSpec {
  std::string name;
  float length;
};

// Every parameter a character may use: the four lane words for lanes 0..7,
// "Idle", "IdleSpeed" and SingLongSpeed0..7.
inline std::vector<std::string> AllParameters() {
  std::vector<std::string> names;
  for (const char* base : {"Sing", "SingLongStart", "SingLongEnd", "MissNote", "SingLongSpeed"})
    for (int lane = 0; lane < 8; ++lane) names.push_back(base + std::to_string(lane));
  names.push_back("Idle");
  names.push_back("IdleSpeed");
  return names;
}

inline std::vector<std::string> AllBut(const std::string& missing) {
  std::vector<std::string> names = AllParameters();
  std::erase(names, missing);
  return names;
}

inline bool IsFloatName(const std::string& name) { return name.find("Speed") != std::string::npos; }

inline std::shared_ptr<engine::AnimatorController> FixtureController(const std::vector<std::string>& parameters,
                                                                     const std::vector<ClipSpec>& clips = {}) {
  nlohmann::json params = nlohmann::json::array();
  for (const std::string& name : parameters) {
    if (IsFloatName(name))
      params.push_back({{"name", name}, {"type", "float"}, {"default", kUnwritten}});
    else
      params.push_back({{"name", name}, {"type", "trigger"}});
  }
  nlohmann::json clipList = nlohmann::json::array();
  nlohmann::json states = nlohmann::json::array({{{"name", "Rest"}}});
  for (const ClipSpec& clip : clips) {
    clipList.push_back({{"name", clip.name}, {"length", clip.length}});
    states.push_back({{"name", clip.name}});
  }
  return engine::AnimatorController::FromJson(
      {{"name", "Fixture"}, {"parameters", params}, {"clips", clipList}, {"states", states}});
}

// A character (its looks on a child) whose animator has `parameters`; its
// base colour is `base`.
inline Character* FixtureCharacter(const std::vector<std::string>& parameters, const std::vector<ClipSpec>& clips = {},
                                   engine::Color base = {0.9f, 0.8f, 0.7f, 0.5f}) {
  engine::GameObject* object = engine::GameObject::New("Fixture");
  auto* looks = engine::GameObject::New("looks", object->transform())->AddComponent<engine::SpriteRenderer>();
  looks->sprite = StageContent::Quad(engine::Color::White());
  auto* character = object->AddComponent<Character>();
  character->animator =
      engine::Ref<engine::Animator>(object->AddComponent<engine::Animator>(FixtureController(parameters, clips)));
  character->SetColor(std::make_shared<KovraColor>(KovraColor{base.r, base.g, base.b, base.a, 0}));
  return character;
}

// The triggers that are set, in the controller's order.
inline std::vector<std::string> SetTriggers(const Character& character) {
  std::vector<std::string> set;
  for (const engine::AnimatorParameter& p : character.animator->parameters())
    if (p.type == engine::AnimatorParameterType::Trigger && character.animator->GetBool(p.name)) set.push_back(p.name);
  return set;
}

inline void ResetAllTriggers(Character& character) {
  for (const engine::AnimatorParameter& p : character.animator->parameters())
    if (p.type == engine::AnimatorParameterType::Trigger) character.animator->ResetTrigger(p.name);
}

// The floats that hold a value other than kUnwritten, with their values.
inline std::vector<std::pair<std::string, float>> WrittenFloats(const Character& character) {
  std::vector<std::pair<std::string, float>> written;
  for (const engine::AnimatorParameter& p : character.animator->parameters())
    if (p.type == engine::AnimatorParameterType::Float && character.animator->GetFloat(p.name) != kUnwritten)
      written.emplace_back(p.name, character.animator->GetFloat(p.name));
  return written;
}

inline void MarkFloatsUnwritten(Character& character) {
  for (const engine::AnimatorParameter& p : character.animator->parameters())
    if (p.type == engine::AnimatorParameterType::Float) character.animator->SetFloat(p.name, kUnwritten);
}

inline engine::Color LooksColor(const Character& character) { return character.spriteRenderer()->color; }

}  // namespace character_test
