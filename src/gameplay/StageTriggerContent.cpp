/*
 * Gives a stage its own script by building trigger objects under a "Triggers" child and connecting
 * them to the props and the stage tool. Timed and key triggers hold lists of action components to
 * run, while beat ticks are entered in the stage's own list. Props and the tool are looked up by
 * name and reused, but "Triggers" and its contents are made anew on each call, so a second Add on
 * one stage would double the actions and the ticks.
 */
#include "gameplay/StageTriggerContent.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ActionRegistry.h"
#include "gameplay/AnimationTick.h"
#include "gameplay/AnimationTrigger.h"
#include "gameplay/ButtonTrigger.h"
#include "gameplay/LogicTrigger.h"
#include "gameplay/MapData.h"
#include "gameplay/StageContent.h"
#include "gameplay/TimeMusicTrigger.h"

namespace StageTriggerContent {
namespace {

constexpr float kPulseSeconds = 5;
constexpr float kSampleSeconds = 10;
// The letter game opens while the opponent sings its first phrase, so that
// its whole countdown (at most kTextGameMaxSeconds) ends well before the
// 12-second song does: a word finished at a human pace still counts.
constexpr float kTextGameSeconds = 1.0f;
constexpr int kTextGameMaxSeconds = 8;
constexpr const char* kShakeText = "0.2,0.1:";  // the stage only, not the camera
constexpr float kPropSpacing = 1.0f;
constexpr float kPropHeight = 2.8f;
constexpr float kPropSize = 0.35f;
constexpr engine::Color kPropColor{0.9f, 0.85f, 0.5f, 1};
// The parameter names must match, case included, the trigger names that Add gives to its
// AnimationTrigger and AnimationTick components.
constexpr const char* kPropController =
    R"({"name": "Prop", "parameters": [{"name": "Pulse", "type": "trigger"}, {"name": "Bounce", "type": "trigger"},
        {"name": "flashBeat", "type": "trigger"}], "states": [{"name": "Rest"}]})";

engine::GameObject* ChildOrNew(engine::Transform* parent, const std::string& name) {
  if (engine::Transform* found = parent->Find(name)) return found->gameObject();
  return engine::GameObject::New(name, parent);
}

// Returns the animators in index order, so entry i belongs to "Prop" + i, which Add relies on when
// it takes the first few. A prop that already exists keeps its place, look and animator.
std::vector<engine::Ref<engine::Animator>> Props(MapData& stage) {
  engine::Transform* props = ChildOrNew(stage.transform(), "Props")->transform();
  std::vector<engine::Ref<engine::Animator>> animators;
  for (int i = 0; i < kPropCount; ++i) {
    const std::string name = "Prop" + std::to_string(i);
    engine::Transform* found = props->Find(name);
    engine::GameObject* prop = found ? found->gameObject() : engine::GameObject::New(name, props);
    if (!found) {
      // Centres the row on the parent: with six props the offset is i - 2.5, so they run from x
      // -2.5 to 2.5 in steps of 1.
      prop->transform()->set_localPosition({(i - (kPropCount - 1) / 2.0f) * kPropSpacing, kPropHeight, 0});
      prop->transform()->set_localScale({kPropSize, kPropSize, 1});
      prop->AddComponent<engine::SpriteRenderer>()->sprite = StageContent::Quad(kPropColor);
      prop->AddComponent<engine::Animator>(engine::AnimatorController::FromString(kPropController));
    }
    animators.emplace_back(prop->GetComponent<engine::Animator>());
  }
  return animators;
}

// A LogicTrigger on a new child of `parent` whose OnTrigger runs the named
// action on `target` (null: the scene's bus).
LogicTrigger* CallOnTrigger(engine::Transform* parent, const std::string& name, engine::Object* target,
                            const std::string& action, engine::ActionArg argument = {}) {
  auto* logic = engine::GameObject::New(name, parent)->AddComponent<LogicTrigger>();
  StageContent::BindAction(logic->OnTrigger, target, action, std::move(argument));
  return logic;
}

// Only sets the time. The caller must still fill `triggers`, or there is nothing to run when that
// time comes.
TimeMusicTrigger* AtTime(engine::Transform* parent, const std::string& name, float seconds) {
  auto* trigger = engine::GameObject::New(name, parent)->AddComponent<TimeMusicTrigger>();
  trigger->timeTrigger = seconds;
  return trigger;
}

// The component holds its own copy of the animator list, and the stage's beat list receives the
// game object, not the component.
void AddTick(MapData& stage, engine::Transform* parent, const std::string& name, const std::string& triggerName,
             const std::vector<engine::Ref<engine::Animator>>& props) {
  engine::GameObject* object = engine::GameObject::New(name, parent);
  auto* tick = object->AddComponent<AnimationTick>();
  tick->triggerName = triggerName;
  tick->animators = props;
  stage.listTick.emplace_back(object);
}

}  // namespace

void Add(MapData& stage) {
  const std::vector<engine::Ref<engine::Animator>> props = Props(stage);
  engine::Transform* triggers = engine::GameObject::New("Triggers", stage.transform())->transform();

  TimeMusicTrigger* pulse = AtTime(triggers, "PulseAt5", kPulseSeconds);
  // The number of triggers to pick, here 2 of the 4 added below.
  pulse->numTriggerRandom = kPulsesAt5;
  for (int i = 0; i < kPulsedProps; ++i) {
    auto* action = engine::GameObject::New("Pulse" + std::to_string(i), pulse->transform())
                       ->AddComponent<AnimationTrigger>();
    action->triggerName = "Pulse";
    // One animator per action, because the random choice is made among triggers: a single action
    // holding all four would pulse them together. kPulsedProps must not exceed kPropCount, or this
    // index would run past the end of `props`.
    action->animators = {props[i]};
    pulse->triggers.emplace_back(action);
  }

  TimeMusicTrigger* sample = AtTime(triggers, "SampleAt10", kSampleSeconds);
  sample->triggers.emplace_back(CallOnTrigger(sample->transform(), "SampleEvent", nullptr, "EventHandler.SampleEvent"));

  // Bound as a game object, not as its AnimationTool component, and shared by the letter game and
  // the key shake below.
  engine::GameObject* tool = ChildOrNew(stage.transform(), "StageTool");
  TimeMusicTrigger* textGame = AtTime(triggers, "TextGameAt1", kTextGameSeconds);
  textGame->triggers.emplace_back(CallOnTrigger(textGame->transform(), "ShowTextGame", tool,
                                                "AnimationTool.ShowTextGameController",
                                                engine::ActionArg::Int(kTextGameMaxSeconds)));

  AddTick(stage, triggers, "BounceTick", "Bounce", props);
  AddTick(stage, triggers, "FlashBeatTick", "flashBeat", props);

  // No key is set here, so the A in the name depends on the default that ButtonTrigger brings. The
  // shake action is a child of this object and runs through its trigger list, as with the timed
  // triggers.
  auto* key = engine::GameObject::New("ShakeOnKeyA", triggers)->AddComponent<ButtonTrigger>();
  key->triggers.emplace_back(CallOnTrigger(key->transform(), "Shake", tool, "AnimationTool.ScreenShakePosition",
                                           engine::ActionArg::Text(kShakeText)));
}

}  // namespace StageTriggerContent
