/*
 * Builds scenery objects under a stage transform and wires them with components and named actions,
 * so the pieces run by events once the stage is live. The longest chain is the spinning prop: a
 * finished turn fires a LogicTrigger, which raises a GameCounter, whose ranges fire further
 * triggers that reach the dancer and the lamps. The wiring depends on action names registered by
 * StageEffectActions. Small local helpers make the quads, triggers and labels that the public
 * functions combine.
 */
#include "gameplay/StageProps.h"

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ActionRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventAction.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/AnimationController.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/ChangeMaterialColor.h"
#include "gameplay/GameCounter.h"
#include "gameplay/LogicTrigger.h"
#include "gameplay/MoveToLane.h"
#include "gameplay/ParallaxBackground.h"
#include "gameplay/RadomParticles.h"
#include "gameplay/SceneObjectAnimation.h"
#include "gameplay/StageContent.h"

namespace StageProps {
namespace {

// Scenery sits behind the cast (sorting order 0 and up), props in front.
constexpr int kLayerOrder = -20;
constexpr int kPropOrder = 5;

// The two layers' centres are 1.4 apart and each is 1.6 high, so they overlap by 0.2 and leave no
// gap between them. Changing a place or the height of kLayerSize can open one.
constexpr engine::Vec3 kFarLayerPlace{0, 1.8f, 0};
constexpr engine::Vec3 kNearLayerPlace{0, 0.4f, 0};
constexpr engine::Vec3 kLayerSize{9, 1.6f, 1};
constexpr engine::Color kFarLayerColor{0.2f, 0.22f, 0.35f, 1};
constexpr engine::Color kNearLayerColor{0.3f, 0.38f, 0.3f, 1};

// An offset in world units, unlike the places around it, which are local to the stage.
constexpr engine::Vec3 kBuddyAboveHero{0, 1.1f, 0};
constexpr float kBuddySize = 0.25f;
constexpr engine::Color kBuddyColor{1, 0.85f, 0.3f, 1};

constexpr engine::Vec3 kParticlesPlace{0, 3.2f, 0};
// Sized by kParticleSets, so an extra colour fails to compile, while a missing one is silently
// filled with a default Color. Raise the count and the list together.
constexpr engine::Color kParticleColors[kParticleSets] = {{1, 0.6f, 0.2f, 1}, {0.4f, 0.8f, 1, 1}, {0.8f, 1, 0.4f, 1}};

constexpr engine::Vec3 kMarkerPlace{0, -2.6f, 0};
constexpr float kMarkerSize = 0.3f;
constexpr float kMarkerSeconds = 0.5f;
constexpr engine::Color kMarkerColor{1, 1, 1, 0.8f};

constexpr engine::Vec3 kSpinnerPlace{0, 2.3f, 0};
constexpr engine::Vec3 kSpinnerSize{0.7f, 0.15f, 1};
constexpr engine::Color kSpinnerColor{0.95f, 0.5f, 0.7f, 1};

constexpr engine::Vec3 kCounterPlace{0, 3.3f, 0};
// In canvas pixels: at kCounterUnitsPerPixel, 300 by 60 becomes 3 by 0.6 units in the stage's
// space.
constexpr engine::Vec2 kCounterSize{300, 60};
constexpr float kCounterUnitsPerPixel = 0.01f;
constexpr int kCounterFontSize = 32;

constexpr engine::Vec3 kDancerPlace{-2.4f, 2.6f, 0};
constexpr float kDancerSize = 0.4f;
constexpr engine::Color kDancerColor{0.6f, 0.9f, 0.9f, 1};
// Used twice in Dancer, as state names and as clip names, which keeps the two in step.
const std::vector<std::string> kDancerClips = {"Wave", "Hop", "Twirl"};

constexpr engine::Vec3 kLampsPlace{2.4f, 2.6f, 0};
constexpr float kLampSpacing = 0.35f;
constexpr float kLampSize = 0.25f;
const std::vector<engine::Color> kLampColors = {{1, 0.3f, 0.3f, 1}, {0.3f, 1, 0.5f, 1}, {0.4f, 0.5f, 1, 1}};

// The sprite is one unit wide and high, so `size`, set as the local scale, is also the quad's size
// in its parent's units. The colour goes into the sprite itself, not into the renderer.
engine::GameObject* Quad(const std::string& name, engine::Transform* parent, engine::Vec3 place, engine::Vec3 size,
                         engine::Color color, int order) {
  engine::GameObject* quad = engine::GameObject::New(name, parent);
  quad->transform()->set_localPosition(place);
  quad->transform()->set_localScale(size);
  auto* renderer = quad->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = StageContent::Quad(color);
  renderer->sortingOrder = order;
  return quad;
}

LogicTrigger* NewLogicTrigger(const std::string& name, engine::Transform* parent) {
  return engine::GameObject::New(name, parent)->AddComponent<LogicTrigger>();
}

void AddLayer(engine::Transform* stage, const std::string& name, engine::Vec3 place, engine::Color color, float rate,
              int order) {
  auto* layer = Quad(name, stage, place, kLayerSize, color, order)->AddComponent<ParallaxBackground>();
  layer->parallaxEffectMultiplier = rate;
}

// A decoration whose animator has a resting state and one state per clip
// (each named after its clip), and a clip player over those clips.
AnimationController* Dancer(engine::Transform* stage) {
  // The explicit json::array keeps this a list of state objects, since nlohmann::json reads plain
  // braces around name and value pairs as an object. With the three clips added, the states are
  // Rest, Wave, Hop and Twirl.
  nlohmann::json states = nlohmann::json::array({{{"name", "Rest"}}});
  for (const std::string& clip : kDancerClips) states.push_back({{"name", clip}});
  engine::GameObject* dancer = Quad("Dancer", stage, kDancerPlace, {kDancerSize, kDancerSize, 1}, kDancerColor, kPropOrder);
  dancer->AddComponent<engine::Animator>(engine::AnimatorController::FromJson({{"name", "Dancer"}, {"states", states}}));
  auto* player = dancer->AddComponent<AnimationController>();
  // Each clip is created with nothing but its name, which is what ties it to the animator state of
  // the same name.
  for (const std::string& clip : kDancerClips) player->animationClips.push_back(std::make_shared<engine::AnimationClip>(clip));
  return player;
}

ChangeMaterialColor* Lamps(engine::Transform* stage) {
  engine::GameObject* lamps = engine::GameObject::New("Lamps", stage);
  lamps->transform()->set_localPosition(kLampsPlace);
  auto* picker = lamps->AddComponent<ChangeMaterialColor>();
  // One material is shared by the picker and each lamp, so a single colour change on it recolours
  // the whole row. Giving a lamp its own material would cut it off from the picker.
  picker->targetMaterial = engine::Material::Create(engine::Color::White(), "Lamps");
  picker->colors = kLampColors;
  for (int i = 0; i < kLamps; ++i) {
    // With a spacing of 0.35 the lamps stand at x -0.35, 0 and 0.35. The fixed 1 centres the row
    // for three lamps only, so it must change along with kLamps.
    engine::GameObject* lamp = Quad("Lamp" + std::to_string(i), lamps->transform(), {(i - 1) * kLampSpacing, 0, 0},
                                    {kLampSize, kLampSize, 1}, engine::Color::White(), kPropOrder);
    lamp->GetComponent<engine::SpriteRenderer>()->sharedMaterial = picker->targetMaterial;
  }
  return picker;
}

GameCounter* SpinCounter(engine::Transform* stage) {
  engine::Canvas* canvas = engine::NewCanvas("SpinCounter", engine::RenderMode::WorldSpace);
  engine::Transform* root = canvas->transform();
  // Parented before it is placed, so the position and scale set next are local to the stage.
  root->SetParent(stage, false);
  root->set_localPosition(kCounterPlace);
  root->set_localScale({kCounterUnitsPerPixel, kCounterUnitsPerPixel, 1});
  canvas->gameObject()->rectTransform()->set_sizeDelta(kCounterSize);
  auto* counter = canvas->gameObject()->AddComponent<GameCounter>();
  counter->counterID = "spins";
  counter->prefixCounterText = kCounterPrefix;
  counter->counterText = engine::Ref<engine::Text>(engine::NewLabel("Text", root, kCounterSize, {}, "", kCounterFontSize));
  // Comes after the prefix and the label are set, so that the first count has somewhere to appear.
  // The ranges are added later by AddRange, so this 0 cannot set one off.
  counter->SetCount(0);
  return counter;
}

// Puts a LogicTrigger between the counter and the action: the counter knows only a range and a
// trigger to fire, and the trigger's event carries the call to `target`. Taking the range as an
// array reference makes the compiler insist on exactly two bounds.
void AddRange(GameCounter& counter, const float (&range)[2], engine::Object* target, const std::string& action) {
  LogicTrigger* fire = NewLogicTrigger("Fire " + action, counter.transform());
  StageContent::BindAction(fire->OnTrigger, target, action);
  counter.listEvents.push_back({range[0], range[1], engine::Ref<DoTrigger>(fire)});
}

}  // namespace

void AddParallaxLayers(engine::Transform* stage) {
  // The far layer gets order -20 and the near one -19, so the near layer covers the far one where
  // they overlap.
  AddLayer(stage, "FarLayer", kFarLayerPlace, kFarLayerColor, kFarLayerRate, kLayerOrder);
  AddLayer(stage, "NearLayer", kNearLayerPlace, kNearLayerColor, kNearLayerRate, kLayerOrder + 1);
}

void AddFollowingProp(engine::Transform* stage, engine::Transform* hero) {
  engine::GameObject* buddy =
      Quad("HeroBuddy", stage, {}, {kBuddySize, kBuddySize, 1}, kBuddyColor, kPropOrder);
  // Set in world space, so the offset holds whatever parent the hero has. Without a hero the quad
  // stays at the stage's origin and CameraFollow is given a null target.
  if (hero) buddy->transform()->set_position(hero->position() + kBuddyAboveHero);
  buddy->AddComponent<CameraFollow>()->target = engine::Ref<engine::Transform>(hero);
}

void AddRandomParticles(engine::Transform* stage) {
  engine::GameObject* holder = engine::GameObject::New("Particles", stage);
  holder->transform()->set_localPosition(kParticlesPlace);
  std::vector<engine::Ref<engine::GameObject>> sets;
  for (int i = 0; i < kParticleSets; ++i) {
    engine::GameObject* set = engine::GameObject::New("Set" + std::to_string(i), holder->transform());
    // Switched off before the particle system is added, so the set does not show while it is being
    // configured.
    set->SetActive(false);
    auto* particles = set->AddComponent<engine::ParticleSystem>();
    particles->startColor = kParticleColors[i];
    particles->startLifetime = {1, 2};
    particles->startSpeed = {0.5f, 1.5f};
    particles->startSize = 0.08f;
    particles->rateOverTime = 12;
    particles->sortingOrder = kPropOrder;
    sets.emplace_back(set);
  }
  holder->AddComponent<RadomParticles>()->gos = std::move(sets);
}

void AddLaneMarker(engine::Transform* stage) {
  engine::GameObject* marker =
      Quad("LaneMarker", stage, kMarkerPlace, {kMarkerSize, kMarkerSize, 1}, kMarkerColor, kPropOrder);
  auto* mover = marker->AddComponent<MoveToLane>();
  mover->timeMove = kMarkerSeconds;
  // The trigger sits on the marker itself and its event is bound as soon as it is added, so the
  // call is in place when OnStart fires.
  StageContent::BindAction(marker->AddComponent<LogicTrigger>()->OnStart, mover, "MoveToLane.MoveToLaneX",
                           engine::ActionArg::Int(kMarkerLane));
}

void AddSpinningProp(engine::Transform* stage) {
  // Built first, because both ranges and the turn trigger below refer to it. Counting from 0 by 1
  // per turn, the third turn reaches 3, where kDancerRange begins, and the fifth reaches 5, the
  // bound that both ranges share.
  GameCounter* counter = SpinCounter(stage);
  AddRange(*counter, kDancerRange, Dancer(stage), "AnimationController.PlayRandomAnimation");
  AddRange(*counter, kLampRange, Lamps(stage), "ChangeMaterialColor.ChangeColor");

  engine::GameObject* spinner = Quad("Spinner", stage, kSpinnerPlace, kSpinnerSize, kSpinnerColor, kPropOrder);
  auto* spin = spinner->AddComponent<SceneObjectAnimation>();
  LogicTrigger* turnDone = NewLogicTrigger("TurnDone", spinner->transform());
  StageContent::BindAction(turnDone->OnTrigger, counter, "GameCounter.Count", engine::ActionArg::Float(1));
  auto* begin = spinner->AddComponent<LogicTrigger>();
  // Bound ahead of RotateObject on the same event, so that the spin has its trigger before it
  // starts. In the other order, the rotation would begin with no trigger to report its turns to.
  StageContent::BindAction(begin->OnStart, spin, "SceneObjectAnimation.SetLogicTrigger", engine::ActionArg::ObjectRef(turnDone));
  StageContent::BindAction(begin->OnStart, spin, "SceneObjectAnimation.RotateObject", engine::ActionArg::Text(kSpinText));
}

}  // namespace StageProps
