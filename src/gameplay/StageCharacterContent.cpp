/*
 * Builds a sprite character whose animator controller is written as JSON at run time. The
 * controller's clips name their frames by string, PosesOf draws the sprites under those same
 * strings, and Build gives both to one animator. The character component then receives the
 * animator, the clips it needs by lane, and its health-bar faces.
 */
#include "gameplay/StageCharacterContent.h"

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Character.h"
#include "gameplay/CharacterArt.h"
#include "gameplay/StageContent.h"

namespace StageCharacterContent {
namespace {

using nlohmann::json;

// Also the bound for indexing StageContent::kLaneColors in PosesOf, so that table needs at least
// this many entries.
constexpr int kLanes = CharacterArt::kDirections;
constexpr int kHeroSingTriggers = 6;
constexpr int kOpponentSingTriggers = 4;
constexpr float kIdleSeconds = 1;
constexpr float kSingSeconds = 0.4f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kMissSeconds = 0.5f;
constexpr engine::Vec3 kLooksScale{1.2f, 1.2f, 1};
constexpr int kLooksSortingOrder = 1;
// Serves twice: as the name of the child that holds the renderer and as the path in each clip's
// curve. The two must agree for the curves to find the sprite.
constexpr const char* kLooksName = "sprite";

std::string Lane(const char* base, int lane) { return base + std::to_string(lane); }

// A clip that shows sprite frames of the looks child, one [time, name] each.
json Clip(const std::string& name, float length, bool loop, json frames) {
  // The frame values are not sprites but keys into the map that Build passes to SetSprites.
  return {{"name", name},
          {"length", length},
          {"loop", loop},
          {"curves", json::array({{{"path", kLooksName}, {"property", "sprite"}, {"keys", std::move(frames)}}})}};
}

json Trigger(const std::string& name) { return {{"name", name}, {"type", "trigger"}}; }
json Speed(const std::string& name) { return {{"name", name}, {"type", "float"}, {"default", 1}}; }
// Used for transitions of a single state as well as for any-state entries; the list it is put in
// decides from where it applies.
json On(const std::string& trigger, const std::string& to) {
  return {{"to", to}, {"conditions", json::array({{{"parameter", trigger}, {"mode", "if"}}})}};
}
json BackToIdle() { return {{"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1}}; }

// Clips are made per lane first, then the states that refer to them by name. Several states can
// share a clip, which is why states here carry a "clip" entry apart from their own name.
json ControllerFor(bool hero) {
  json parameters = json::array();
  json clips = json::array();
  json states = json::array();
  json anyState = json::array();
  // Shows idle0 from 0 s and idle1 from 0.5 s, then loops.
  clips.push_back(Clip("Idle", kIdleSeconds, true, json::array({{0, "idle0"}, {kIdleSeconds / 2, "idle1"}})));
  // The transition to itself restarts the bob on a beat. No "clip" is given, as the clip bears the
  // state's own name.
  states.push_back({{"name", "Idle"}, {"speedParameter", "IdleSpeed"}, {"transitions", json::array({On("Idle", "Idle")})}});
  for (int lane = 0; lane < kLanes; ++lane) {
    clips.push_back(Clip(Lane("Sing", lane), kSingSeconds, false, json::array({{0, Lane("sing", lane)}})));
    // A looping hold alternates two pictures: the hold pose from 0 s and the sing pose from 0.25
    // s.
    clips.push_back(Clip(Lane("SingLong", lane), kHoldSeconds, true,
                         json::array({{0, Lane("hold", lane)}, {kHoldSeconds / 2, Lane("sing", lane)}})));
    clips.push_back(Clip(Lane("Miss", lane), kMissSeconds, false, json::array({{0, Lane("miss", lane)}})));
  }
  const int singTriggers = hero ? kHeroSingTriggers : kOpponentSingTriggers;
  for (int lane = 0; lane < singTriggers; ++lane) {
    const std::string name = Lane("Sing", lane);
    parameters.push_back(Trigger(name));
    anyState.push_back(On(name, name));
    // There are clips for four lanes only, so the hero's extra triggers wrap round: Sing4 plays
    // clip Sing0 and Sing5 plays Sing1. Each still has a state and a trigger of its own.
    states.push_back({{"name", name}, {"clip", Lane("Sing", lane % kLanes)}, {"transitions", json::array({BackToIdle()})}});
  }
  for (int lane = 0; lane < kLanes; ++lane) {
    const std::string start = Lane("SingLongStart", lane);
    const std::string end = Lane("SingLongEnd", lane);
    const std::string miss = Lane("MissNote", lane);
    for (const std::string& trigger : {start, end, miss}) {
      parameters.push_back(Trigger(trigger));
      anyState.push_back(On(trigger, trigger));
    }
    // No transitions at all, so a hold can be left just through the any-state list. "Idle" is not
    // in that list, which lets a hold last across beats.
    states.push_back({{"name", start}, {"clip", Lane("SingLong", lane)}, {"speedParameter", Lane("SingLongSpeed", lane)}});
    states.push_back({{"name", end}, {"clip", Lane("Sing", lane)}, {"transitions", json::array({BackToIdle()})}});
    // A miss has no exit time: it waits for "Idle", even after its 0.5 s clip has run out.
    states.push_back({{"name", miss}, {"clip", Lane("Miss", lane)}, {"transitions", json::array({On("Idle", "Idle")})}});
  }
  parameters.push_back(Trigger("Idle"));
  parameters.push_back(Speed("IdleSpeed"));
  // One speed per lane, so that changing the speed of one hold leaves the other lanes alone.
  for (int lane = 0; lane < kLanes; ++lane) parameters.push_back(Speed(Lane("SingLongSpeed", lane)));
  return {{"name", hero ? "StageHero" : "StageOpponent"},
          {"parameters", std::move(parameters)},
          {"clips", std::move(clips)},
          {"defaultState", "Idle"},
          {"states", std::move(states)},
          {"anyState", std::move(anyState)}};
}

// The keys must be spelled like the frame names in ControllerFor. There are 2 idle poses and 3 for
// each of the four lanes, 14 sprites in all.
std::map<std::string, std::shared_ptr<engine::Sprite>> PosesOf(engine::Color body) {
  using CharacterArt::Pose;
  std::map<std::string, std::shared_ptr<engine::Sprite>> poses;
  // Idle belongs to no lane, so the lane is a filler and the body colour stands in for the lane
  // colour.
  poses["idle0"] = CharacterArt::DrawPose(Pose::Idle, 0, body, body);
  poses["idle1"] = CharacterArt::DrawPose(Pose::IdleBob, 0, body, body);
  for (int lane = 0; lane < kLanes; ++lane) {
    const engine::Color arrow = StageContent::kLaneColors[lane];
    poses[Lane("sing", lane)] = CharacterArt::DrawPose(Pose::Sing, lane, body, arrow);
    poses[Lane("hold", lane)] = CharacterArt::DrawPose(Pose::Hold, lane, body, arrow);
    poses[Lane("miss", lane)] = CharacterArt::DrawPose(Pose::Miss, lane, body, arrow);
  }
  return poses;
}

}  // namespace

Character* Build(const std::string& name, bool hero, engine::Color body, engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::New(name, parent);
  // The looks sit on a child, so their scale and sprite can change without touching the
  // character's own transform.
  engine::GameObject* looks = engine::GameObject::New(kLooksName, object->transform());
  looks->transform()->set_localScale(kLooksScale);
  auto poses = PosesOf(body);
  auto* sprite = looks->AddComponent<engine::SpriteRenderer>();
  // Has to be read before the map is moved into the animator below. It also gives the renderer a
  // picture before any clip has played.
  sprite->sprite = poses["idle0"];
  sprite->sortingOrder = kLooksSortingOrder;

  auto controller = engine::AnimatorController::FromJson(ControllerFor(hero));
  auto* animator = object->AddComponent<engine::Animator>();
  animator->SetSprites(std::move(poses));
  animator->set_runtimeAnimatorController(controller);

  auto* character = object->AddComponent<Character>();
  character->isHeroTemplate = hero;
  character->animator = engine::Ref<engine::Animator>(animator);
  // A missing controller leaves idleClip unset and singLongClip empty; the rest of the character
  // is still built.
  if (controller) {
    character->idleClip = controller->FindClip("Idle");
    // Appended in lane order, so the index in singLongClip is the lane.
    for (int lane = 0; lane < kLanes; ++lane) character->singLongClip.push_back(controller->FindClip(Lane("SingLong", lane)));
  }
  GiveFaces(*character, body);
  character->LoadSpriteRenderer();
  return character;
}

// Works on the base Character, so the skeletal character gets its faces from here as well.
void GiveFaces(Character& character, engine::Color body) {
  character.icon = CharacterArt::DrawFace(CharacterArt::Face::Even, body);
  character.iconDie = CharacterArt::DrawFace(CharacterArt::Face::Losing, body);
  character.iconFull = CharacterArt::DrawFace(CharacterArt::Face::Winning, body);
}

}  // namespace StageCharacterContent
