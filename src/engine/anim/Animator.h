#pragma once
// Animator: plays an AnimatorController's state machine on its object and the
// objects below it (see AnimatorLayerPlayback for time, events and
// transitions, ClipPoser for how clips write values).
//
// Updating. The world's AnimatorSystem steps every enabled animator on an
// active object once per frame, on scaled time, in the PostLateUpdate stage
// (order 10, after tweens), so triggers set in Update or LateUpdate act in
// the same frame. A step moves each layer (base layer first), then poses the
// layers in order (a later layer's values win), then calls the events that
// fired. A disabled animator keeps its pose and state and is not stepped; it
// picks up where it was when enabled again. Update(dt) steps by hand (tests,
// tools), whether enabled or not.
//
// Events call ActionRegistry::Invoke(<this object>, function, argument), so
// the action's type picks the component of this object that receives it. An
// object argument names a path below this object; an asset argument's name
// goes through the asset lookup (by default the argument holds the name as a
// std::string). An event whose call throws is logged and the rest still run.
//
// Posing. Play poses at once, also on a disabled animator, and fires no
// event; playback from there fires events crossed after that time. Play
// always restarts the state, even when it is already playing. Setting the
// controller resets every parameter to its default, puts each layer in its
// default state at time 0 and poses that at once.
//
// Parameters are found by exact name. Setting or reading a parameter that
// does not exist (or of another type) logs a warning and changes nothing;
// HasParameter lets callers test first.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorLayerPlayback.h"
#include "engine/anim/AnimatorParameterValues.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/ClipPoser.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
  ENGINE_COMPONENT(Animator)

 public:
  using AssetLookup = std::function<std::any(const std::string& name)>;

  Animator() = default;
  explicit Animator(std::shared_ptr<AnimatorController> controller);

  // --- controller ---------------------------------------------------------
  const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
  void set_runtimeAnimatorController(std::shared_ptr<AnimatorController> controller);
  // The controller's parameters in order (empty without a controller).
  const std::vector<AnimatorParameter>& parameters() const;
  int parameterCount() const { return int(parameters().size()); }
  int layerCount() const;
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view layerName) const;

  // --- parameters ---------------------------------------------------------
  bool HasParameter(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  float GetFloat(std::string_view name) const;
  // Also reads whether a trigger is set.
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;

  // --- playback -----------------------------------------------------------
  // Plays the state from its start in the first layer that has it.
  void Play(std::string_view stateName);
  // Plays the state of `layer` (-1: the first layer that has it) from
  // `normalizedTime` (passes included).
  void Play(std::string_view stateName, int layer, float normalizedTime);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The same into `info`, whose texts keep their storage (for every frame).
  void GetCurrentAnimatorStateInfo(int layer, AnimatorStateInfo& info) const;
  // The destination while a transition waits out its duration, else empty.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  // Multiplies every layer's time (0 pauses; negative counts as 0).
  float speed() const { return speed_; }
  void set_speed(float value) { speed_ = value; }

  using Component::Update;
  // Steps by `deltaTime` seconds: moves, poses, then fires the events crossed.
  void Update(float deltaTime);
  // Poses the current states again without moving time.
  void ApplyPose();

  // --- content lookups ----------------------------------------------------
  // Resolves sprite names of sprite curves.
  void SetSpriteLookup(SpriteLookup lookup);
  // The lookup in use (empty when none was set), so another animator can
  // take this one's looks with its controller.
  const SpriteLookup& spriteLookup() const { return spriteLookup_; }
  // A fixed table of sprites by name (a lookup over a copy of `sprites`).
  void SetSprites(std::map<std::string, std::shared_ptr<Sprite>> sprites);
  void SetAssetLookup(AssetLookup lookup) { assetLookup_ = std::move(lookup); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  SpriteLookup spriteLookup_;
  // Index of a parameter of `type` named `name`, or -1 after a warning.
  int ParameterFor(std::string_view name, AnimatorParameterType type, const char* operation,
                   bool triggerReadsAsBool = false) const;
  void InfoInto(int layer, int state, double normalizedTime, AnimatorStateInfo& info) const;
  void CallEvent(const AnimationEvent& event);

  std::shared_ptr<AnimatorController> controller_;
  AnimatorParameterValues parameters_;
  std::vector<AnimatorLayerPlayback> layers_;
  float speed_ = 1;
  // Has the poser look up every sprite the controller's clips name.
  void LookUpSprites();
  ClipPoser poser_;
  AssetLookup assetLookup_;
  // Keeps the world's animator list room for every animator that exists,
  // shown or not, so that one first shown in play (a pooled copy) joins the
  // stepped list without growing it.
  struct StepRoom {
    StepRoom();
    StepRoom(const StepRoom&) : StepRoom() {}
    StepRoom& operator=(const StepRoom&) { return *this; }
    ~StepRoom();
  };
  StepRoom stepRoom_;
};

}  // namespace engine
