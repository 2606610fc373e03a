/*
 * Builds a character from data made in memory: a body colour becomes one JSON value holding a
 * skeleton and an animator controller, and both halves are parsed into components on a new object.
 * One local helper adds a state to every list at once, so that an animation, its clip, its state
 * and its trigger share a name and a length. The public builders then wire the animator into the
 * character component and, for the stage opponent, set its place.
 */
#include "gameplay/SkeletalCharacterContent.h"

#include <array>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/SkeletalCharacter.h"
#include "gameplay/StageCharacterContent.h"

namespace SkeletalCharacterContent {
namespace {

using nlohmann::json;

// SecondsOf hands these lengths both to the controller's clips and to the skeleton's animations,
// so changing one here keeps the two in step.
constexpr float kIdleSeconds = 1;
constexpr float kSingSeconds = 0.4f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kMissSeconds = 0.5f;
// Measured from the body bone, the head's parent. The translate keys below write a bone's whole
// position, with this rest height included, not an offset from it.
constexpr float kHeadY = 0.75f;
constexpr float kBodyY = 0.55f;
constexpr int kSortingOrder = 1;
constexpr engine::Color kStageOpponentColor{0.7f, 0.45f, 1.0f, 1};
constexpr engine::Vec3 kStageOpponentPlace{-1.4f, 1.2f, 0};  // the built-in stages' opponent place
// Where the head leans for each lane: left, down, up, right.
constexpr std::array<engine::Vec2, kLanes> kLean = {{{-0.18f, 0}, {0, -0.14f}, {0, 0.16f}, {0.18f, 0}}};

// The kinds of state, each one trigger word per lane (the idle has none).
enum class Kind { Idle, Sing, SingLongStart, SingLongEnd, MissNote };

// The name joins the parts: the same string keys the skeleton animation and names the clip, the
// state and the trigger. Idle ignores the lane. A value outside the enum gets an empty name.
std::string StateName(Kind kind, int lane) {
  switch (kind) {
    case Kind::Idle: return "Idle";
    case Kind::Sing: return "Sing" + std::to_string(lane);
    case Kind::SingLongStart: return "SingLongStart" + std::to_string(lane);
    case Kind::SingLongEnd: return "SingLongEnd" + std::to_string(lane);
    case Kind::MissNote: return "MissNote" + std::to_string(lane);
  }
  return {};
}

// The default covers Sing and SingLongEnd, which share the 0.4 s length.
float SecondsOf(Kind kind) {
  switch (kind) {
    case Kind::Idle: return kIdleSeconds;
    case Kind::SingLongStart: return kHoldSeconds;
    case Kind::MissNote: return kMissSeconds;
    default: return kSingSeconds;
  }
}

// A hold has to loop because its state has no way out of its own: it lasts until some other
// trigger fires. The remaining kinds play once.
bool Loops(Kind kind) { return kind == Kind::Idle || kind == Kind::SingLongStart; }

// Two keys, at t0 and t1. Passing the same point twice keeps the bone still for the whole span.
json Translate(float t0, float x0, float y0, float t1, float x1, float y1) {
  return json::array({{{"time", t0}, {"x", x0}, {"y", y0}}, {{"time", t1}, {"x", x1}, {"y", y1}}});
}

// The skeleton animation of one state.
json AnimationOf(Kind kind, int lane, engine::Color body) {
  // The clip of the same name gets its length from the same call, so animation and state end
  // together.
  const float seconds = SecondsOf(kind);
  json animation = {{"duration", seconds}};
  if (kind == Kind::Idle) {
    // The body dips from 0.55 to 0.50 at 0.5 s and is back at 0.55 at 1 s. The first and last keys
    // are equal, so the loop has no jump.
    animation["bones"] = {{"body", {{"translate", json::array({{{"time", 0}, {"x", 0}, {"y", kBodyY}},
                                                                {{"time", seconds / 2}, {"x", 0}, {"y", kBodyY - 0.05f}},
                                                                {{"time", seconds}, {"x", 0}, {"y", kBodyY}}})}}}};
    return animation;
  }
  if (kind == Kind::MissNote) {
    // Both keys are equal, so the head sits at 0.75 - 0.12 = 0.63 for the whole miss instead of
    // sinking gradually.
    const json slump = Translate(0, 0, kHeadY - 0.12f, seconds, 0, kHeadY - 0.12f);
    // A single key at time 0 with each channel of the body colour halved: a red of 0.7 becomes
    // 0.35. Alpha stays 1, so the face darkens without fading.
    const json dark = json::array({{{"time", 0}, {"color", {body.r * 0.5f, body.g * 0.5f, body.b * 0.5f, 1}}}});
    animation["bones"] = {{"head", {{"translate", slump}, {"rotate", json::array({{{"time", 0}, {"angle", -20}}})}}}};
    animation["slots"] = {{"face", {{"color", dark}}}};
    return animation;
  }
  // Idle and MissNote have returned by now, so just the three singing kinds get here. The index is
  // not checked: lane must be from 0 to kLanes - 1.
  const engine::Vec2 lean = kLean[lane];
  // For lane 3 a hold moves the head's x from 0.18 to 0.09 over 0.5 s. With a factor of 1 both
  // keys match, and a sing or a hold's end keeps its full lean.
  const float sway = kind == Kind::SingLongStart ? 0.5f : 1.0f;  // a hold sways between half and full lean
  animation["bones"] = {
      {"head", {{"translate", Translate(0, lean.x, kHeadY + lean.y, seconds, lean.x * sway, kHeadY + lean.y * sway)}}}};
  return animation;
}

json SkeletonJson(engine::Color body) {
  // Mixes a fifth of white into the body colour so the head stands out from the torso. A channel
  // of 0 becomes 0.2 and 1 stays 1, so values from 0 to 1 stay in that range.
  const engine::Color face{body.r * 0.8f + 0.2f, body.g * 0.8f + 0.2f, body.b * 0.8f + 0.2f, 1};
  json animations = json::object();
  json clips = json::array();
  json states = json::array();
  json anyState = json::array();
  json parameters = json::array();
  // Captures the five collections by reference and appends to them together. They are moved out
  // further down, so every call has to come before that.
  auto addState = [&](Kind kind, int lane) {
    const std::string name = StateName(kind, lane);
    animations[name] = AnimationOf(kind, lane, body);
    clips.push_back({{"name", name}, {"length", SecondsOf(kind)}, {"loop", Loops(kind)}});
    json state = {{"name", name}};
    if (kind == Kind::Idle) state["speedParameter"] = "IdleSpeed";
    json transitions = json::array();
    // A beat's "Idle" restarts the bob and ends a miss. The singing states have no such
    // transition, so a beat cannot cut them short.
    if (kind == Kind::Idle || kind == Kind::MissNote)
      transitions.push_back({{"to", "Idle"}, {"conditions", json::array({{{"parameter", "Idle"}, {"mode", "if"}}})}});
    // An exit time of 1 is the end of the clip, so these return by themselves after 0.4 s.
    // SingLongStart matches neither test and gets an empty transition list.
    if (kind == Kind::Sing || kind == Kind::SingLongEnd)
      transitions.push_back({{"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1}});
    state["transitions"] = std::move(transitions);
    states.push_back(std::move(state));
    parameters.push_back({{"name", name}, {"type", "trigger"}});
    // Idle stays out of the any-state list; listed there, each beat would break a running hold or
    // sing.
    if (kind != Kind::Idle)
      anyState.push_back({{"to", name}, {"conditions", json::array({{{"parameter", name}, {"mode", "if"}}})}});
  };
  // The lane is a filler here. With the four kinds over four lanes below, this makes 1 + 4 * 4 =
  // 17 states.
  addState(Kind::Idle, 0);
  for (Kind kind : {Kind::Sing, Kind::SingLongStart, Kind::SingLongEnd, Kind::MissNote})
    for (int lane = 0; lane < kLanes; ++lane) addState(kind, lane);
  // The default of 1 plays the bob at its authored speed until something sets the parameter.
  parameters.push_back({{"name", "IdleSpeed"}, {"type", "float"}, {"default", 1}});

  auto region = [](float y, float width, float height, engine::Color c) {
    return json{{"y", y}, {"width", width}, {"height", height}, {"color", {c.r, c.g, c.b, c.a}}};
  };
  // AnimationOf refers to the bones "body" and "head" and the slot "face" by name, so a rename has
  // to be made in both places.
  json skeleton = {
      {"bones", json::array({{{"name", "root"}},
                             {{"name", "body"}, {"parent", "root"}, {"y", kBodyY}},
                             {{"name", "head"}, {"parent", "body"}, {"y", kHeadY}}})},
      {"slots", json::array({{{"name", "legs"}, {"bone", "root"}, {"attachment", "legs"}},
                             {{"name", "torso"}, {"bone", "body"}, {"attachment", "torso"}},
                             {{"name", "face"}, {"bone", "head"}, {"attachment", "face"}}})},
      {"skins", {{"default", {{"legs", {{"legs", region(0.25f, 0.5f, 0.5f, body)}}},
                              {"torso", {{"torso", region(0, 0.8f, 0.8f, body)}}},
                              {"face", {{"face", region(0, 0.55f, 0.55f, face)}}}}}}},
      {"animations", std::move(animations)}};
  json controller = {{"name", "StageSkeleton"},
                     {"parameters", std::move(parameters)},
                     {"clips", std::move(clips)},
                     {"defaultState", "Idle"},
                     {"states", std::move(states)},
                     {"anyState", std::move(anyState)}};
  return {{"skeleton", std::move(skeleton)}, {"controller", std::move(controller)}};
}

}  // namespace

SkeletalCharacter* Build(const std::string& name, bool hero, engine::Color body, engine::Transform* parent) {
  const json parts = SkeletonJson(body);
  engine::GameObject* object = engine::GameObject::New(name, parent);
  auto controller = engine::AnimatorController::FromJson(parts.at("controller"));
  auto* animator = object->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(controller);
  object->AddComponent<engine::SkeletonAnimation>(engine::SkeletonData::FromJson(parts.at("skeleton")));
  object->AddComponent<engine::MeshRenderer>()->sortingOrder = kSortingOrder;

  auto* character = object->AddComponent<SkeletalCharacter>();
  character->isHeroTemplate = hero;
  character->animator = engine::Ref<engine::Animator>(animator);
  // Without a controller there is no clip to look up, and idleClip keeps its initial value.
  if (controller) character->idleClip = controller->FindClip("Idle");
  StageCharacterContent::GiveFaces(*character, body);
  return character;
}

SkeletalCharacter* BuildStageOpponent(engine::Transform* parent) {
  SkeletalCharacter* character = Build(kStageOpponentName, false, kStageOpponentColor, parent);
  // A local position, so the opponent moves along with the parent it is given.
  character->transform()->set_localPosition(kStageOpponentPlace);
  return character;
}

}  // namespace SkeletalCharacterContent
