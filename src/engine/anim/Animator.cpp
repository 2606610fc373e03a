/*
 * Runs a controller's state machine for one component: parameter calls turn names into indices
 * into parameters_, and Update steps the layers with those values, poses the object and then calls
 * the events that were crossed. layers_ runs parallel to the controller's layers, so one index
 * serves both, and set_runtimeAnimatorController rebuilds it together with the parameter values.
 * Posing goes through poser_, which is handed the controller's clips before they are posed.
 * Stepping by the world depends on OnEnable and OnDisable, which add the animator to the
 * AnimatorSystem and take it out again.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/ActionRegistry.h"

namespace engine {
namespace {
const char* TypeWord(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  // Reached only by a value outside the enumerators. Without a default case, a compiler can warn
  // when a new type is missing from the switch.
  return "?";
}
}  // namespace

// StepRoom holds no pointer to its animator, so it asks for the current world; without one nothing
// is counted.
Animator::StepRoom::StepRoom() {
  if (World* world = World::Current()) world->Service<AnimatorSystem>().AnimatorMade();
}
Animator::StepRoom::~StepRoom() {
  if (World* world = World::Current())
    if (auto* system = world->FindService<AnimatorSystem>()) system->AnimatorGone();
}

Animator::Animator(std::shared_ptr<AnimatorController> controller) {
  set_runtimeAnimatorController(std::move(controller));
}

// The order matters: parameters and layers are rebuilt for the new controller, then the poser
// learns its clips, and only then is the default pose applied. A null controller leaves no layers,
// and the last two steps return early.
void Animator::set_runtimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  parameters_.Reset(controller_.get());
  layers_.assign(controller_ ? controller_->layers().size() : 0, AnimatorLayerPlayback{});
  for (size_t i = 0; i < layers_.size(); ++i) layers_[i].Reset(controller_->layers()[i]);
  LookUpSprites();
  ApplyPose();
}

void Animator::LookUpSprites() {
  if (!controller_) return;
  // Goes through the whole clip list rather than the current states, so a later state change finds
  // its clip already known to the poser.
  for (const auto& clip : controller_->animationClips()) {
    if (!clip) continue;
    poser_.LookUpSprites(*clip);
    poser_.KnowPaths(*clip);
  }
}

const std::vector<AnimatorParameter>& Animator::parameters() const {
  // The function returns a reference, so the empty case needs a vector that outlives the call.
  static const std::vector<AnimatorParameter> kNone;
  return controller_ ? controller_->parameters() : kNone;
}

int Animator::layerCount() const { return int(layers_.size()); }

std::string Animator::GetLayerName(int layer) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return {};
  return controller_->layers()[layer].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  // Without a controller layers_ is empty, so the loop body never dereferences the null pointer.
  for (int i = 0; i < layerCount(); ++i)
    if (controller_->layers()[i].name == layerName) return i;
  return -1;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

// The shared gate of the setters and getters: they touch parameters_ only when the index is not
// negative, so a wrong name or type leaves the values alone and a getter returns 0 or false.
int Animator::ParameterFor(std::string_view name, AnimatorParameterType type, const char* operation,
                           bool triggerReadsAsBool) const {
  int index = controller_ ? controller_->FindParameter(name) : -1;
  // Only a warning builds text: parameters are set on every hit and beat.
  auto where = [this] {
    const GameObject* go = gameObject();
    return go ? " on '" + go->name() + "'" : std::string();
  };
  if (index < 0) {
    Log::Warning(std::string("Animator.") + operation + ": parameter '" + std::string(name) + "' does not exist" + where());
    return -1;
  }
  AnimatorParameterType actual = controller_->parameters()[index].type;
  // Only GetBool passes triggerReadsAsBool. SetBool on a trigger therefore still warns and returns
  // without setting it.
  bool flagRead = triggerReadsAsBool && type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger;
  if (actual != type && !flagRead) {
    Log::Warning(std::string("Animator.") + operation + ": parameter '" + std::string(name) + "' is a " +
                 TypeWord(actual) + where());
    return -1;
  }
  return index;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = ParameterFor(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) parameters_.SetFlag(i, true);
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = ParameterFor(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) parameters_.SetFlag(i, false);
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = ParameterFor(name, AnimatorParameterType::Float, "SetFloat"); i >= 0) parameters_.SetFloat(i, value);
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = ParameterFor(name, AnimatorParameterType::Bool, "SetBool"); i >= 0) parameters_.SetFlag(i, value);
}

void Animator::SetInteger(std::string_view name, int value) {
  if (int i = ParameterFor(name, AnimatorParameterType::Int, "SetInteger"); i >= 0) parameters_.SetInt(i, value);
}

float Animator::GetFloat(std::string_view name) const {
  int i = ParameterFor(name, AnimatorParameterType::Float, "GetFloat");
  return i >= 0 ? parameters_.GetFloat(i) : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
  int i = ParameterFor(name, AnimatorParameterType::Bool, "GetBool", true);
  return i >= 0 && parameters_.GetFlag(i);
}

int Animator::GetInteger(std::string_view name) const {
  int i = ParameterFor(name, AnimatorParameterType::Int, "GetInteger");
  return i >= 0 ? parameters_.GetInt(i) : 0;
}

void Animator::Play(std::string_view stateName) { Play(stateName, -1, 0); }

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (!controller_) {
    Log::Warning("Animator.Play: no controller for state '" + std::string(stateName) + "'");
    return;
  }
  // A negative layer searches them all, a given one searches just itself. With 2 layers, -1 gives
  // the range 0 to 1; layer 5 gives 5 to 5, which the bound in the loop rejects, so the call ends
  // in the warning.
  int first = layer < 0 ? 0 : layer;
  int last = layer < 0 ? layerCount() - 1 : layer;
  for (int i = first; i <= last && i < layerCount(); ++i) {
    const AnimatorLayer& l = controller_->layers()[i];
    int state = l.FindState(stateName);
    if (state < 0) continue;
    layers_[i].Play(l, state, normalizedTime);
    ApplyPose();
    return;
  }
  Log::Warning("Animator.Play: state '" + std::string(stateName) + "' does not exist" +
               (layer >= 0 ? " in layer " + std::to_string(layer) : std::string()));
}

// Resets every field first, so a reused info carries nothing over when the layer or state is out
// of range. Clearing the texts instead of replacing the struct lets them reuse their storage.
void Animator::InfoInto(int layer, int state, double normalizedTime, AnimatorStateInfo& info) const {
  info.name.clear();
  info.layerName.clear();
  info.shortNameHash = info.fullPathHash = 0;
  info.speed = info.speedMultiplier = 1;
  info.normalizedTime = info.length = 0;
  info.loop = false;
  if (!controller_ || layer < 0 || layer >= layerCount()) return;
  const AnimatorLayer& l = controller_->layers()[layer];
  if (state < 0 || state >= int(l.states.size())) return;
  const AnimatorState& s = l.states[state];
  info.name = s.name;
  info.layerName = l.name;
  info.shortNameHash = AnimatorStringToHash(s.name);
  info.fullPathHash = AnimatorPathHash(l.name, s.name);
  info.speed = s.speed;
  // Speed and multiplier are reported apart: a state speed of 2 with its parameter at 0.5 gives 2
  // and 0.5, not 1.
  info.speedMultiplier = s.speedParameter >= 0 ? parameters_.GetFloat(s.speedParameter) : 1.0f;
  info.normalizedTime = float(normalizedTime);
  info.length = float(AnimatorLayerPlayback::TimingLength(s));
  info.loop = s.clip && s.clip->isLooping();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  GetCurrentAnimatorStateInfo(layer, info);
  return info;
}

void Animator::GetCurrentAnimatorStateInfo(int layer, AnimatorStateInfo& info) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) {
    // State -1 makes InfoInto stop after its reset; layers_ must not be indexed on this path.
    InfoInto(layer, -1, 0, info);
    return;
  }
  const AnimatorLayerPlayback& p = layers_[layer];
  InfoInto(layer, p.state(), p.normalizedTime(controller_->layers()[layer]), info);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (controller_ && layer >= 0 && layer < layerCount()) InfoInto(layer, layers_[layer].nextState(), 0, info);
  return info;
}

bool Animator::IsInTransition(int layer) const {
  return controller_ && layer >= 0 && layer < layerCount() && layers_[layer].inTransition();
}

void Animator::Update(float deltaTime) {
  if (!controller_) return;
  // Hold the controller: an event may swap it while its clips' events run.
  std::shared_ptr<AnimatorController> controller = controller_;
  // A speed of 1.5 turns a 0.02 s frame into 0.03 s; a speed of -1 is clamped and gives 0.
  float scaled = deltaTime * std::max(0.0f, speed_);
  // Collected from all layers and called only after posing, so an event handler sees the new pose
  // and cannot change layers_ while it is being stepped.
  std::vector<AnimationEvent> fired;
  for (size_t i = 0; i < layers_.size(); ++i) layers_[i].Step(controller->layers()[i], scaled, parameters_, fired);
  ApplyPose();
  if (fired.empty()) return;
  // The handlers can destroy this object, so the reference is tested before each call and no
  // member is used once it is empty.
  Ref<Animator> self(this);
  for (const AnimationEvent& e : fired) {
    if (!self) return;  // an event destroyed this animator
    CallEvent(e);
  }
}

void Animator::ApplyPose() {
  GameObject* root = gameObject();
  if (!controller_ || !root) return;
  for (size_t i = 0; i < layers_.size(); ++i) {
    const AnimatorLayer& layer = controller_->layers()[i];
    int state = layers_[i].state();
    // A state without a clip writes nothing, so what an earlier layer posed stays in place.
    if (state < 0 || !layer.states[state].clip) continue;
    poser_.Pose(*layer.states[state].clip, layers_[i].clipTime(layer), *root);
  }
}

void Animator::CallEvent(const AnimationEvent& event) {
  GameObject* root = gameObject();
  if (!root) return;
  ActionArg arg;
  switch (event.argKind) {
    case ActionArgKind::None: break;
    case ActionArgKind::Int: arg = ActionArg::Int(event.intParameter); break;
    case ActionArgKind::Float: arg = ActionArg::Float(event.floatParameter); break;
    case ActionArgKind::Text: arg = ActionArg::Text(event.stringParameter); break;
    case ActionArgKind::Object: arg = ActionArg::ObjectRef(poser_.Resolve(*root, event.stringParameter)); break;
    case ActionArgKind::Asset:
      arg = ActionArg::Asset(assetLookup_ ? assetLookup_(event.stringParameter) : std::any(event.stringParameter));
      break;
  }
  // Caught for each event, so a std::exception from one handler does not stop the loop in Update.
  try {
    ActionRegistry::Invoke(root, event.functionName, arg);
  } catch (const std::exception& e) {
    Log::Error("Animator event '" + event.functionName + "' on '" + root->name() + "': " + e.what());
  }
}

void Animator::SetSpriteLookup(SpriteLookup lookup) {
  // Copied before the move on the next line, which leaves `lookup` unspecified.
  spriteLookup_ = lookup;
  poser_.SetSpriteLookup(std::move(lookup));
  LookUpSprites();
  ApplyPose();
}

void Animator::SetSprites(std::map<std::string, std::shared_ptr<Sprite>> sprites) {
  // Both copies of the lookup, here and in the poser, share this one table through the captured
  // pointer, so the map itself is not duplicated.
  auto table = std::make_shared<const std::map<std::string, std::shared_ptr<Sprite>>>(std::move(sprites));
  SetSpriteLookup([table](const std::string& name) -> std::shared_ptr<Sprite> {
    auto it = table->find(name);
    return it == table->end() ? nullptr : it->second;
  });
}

void Animator::OnEnable() {
  if (World* w = world()) w->Service<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
  // FindService may return null, and then there is no list to leave.
  if (World* w = world())
    if (auto* system = w->FindService<AnimatorSystem>()) system->Remove(this);
}

}  // namespace engine
