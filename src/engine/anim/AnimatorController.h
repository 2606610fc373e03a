#pragma once
// AnimatorController: the shared, read-only description of a state machine
// that Animators play: ordered parameters, layers of states and transitions,
// and the ordered list of clips its states play.
//
// JSON form:
//   {"name": "Hero",
//    "parameters": [{"name": "Jump", "type": "trigger"},
//                   {"name": "WalkSpeed", "type": "float", "default": 1},
//                   {"name": "Happy", "type": "bool"}, {"name": "Mood", "type": "int", "default": 2}],
//    "clips": [ <clip objects, see AnimationClip.h> ],
//    "layers": [{"name": "Base Layer", "defaultState": "Idle",
//      "states": [{"name": "Idle", "speed": 1, "speedParameter": "WalkSpeed",
//                  "transitions": [{"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "if"}]}]},
//                 {"name": "Jump",
//                  "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}],
//      "anyState": [{"to": "Idle", "conditions": [{"parameter": "Mood", "mode": "less", "threshold": 0}],
//                    "canTransitionToSelf": false}]}]}
// A controller with one layer may put "defaultState", "states" and
// "anyState" at the top level instead of "layers". The default state is the
// first state when "defaultState" is absent.
//
// States are named after their clips: a state plays the clip of its own name
// from the clip list, or the one its "clip" field names (which must exist).
// A state without a clip ("empty" state) poses nothing and times itself as a
// clip of 1 s; so does a clip of length 0. The loop flag comes from the clip.
//
// Conditions: "if" (trigger set, bool true), "ifNot" (bool false, trigger not
// set), "greater", "less", "equals", "notEquals" with a "threshold" (int and
// float parameters; int thresholds compare as whole numbers).
// Transition fields: "to", "conditions", "hasExitTime" (false), "exitTime"
// (normalised, 1), "duration" (seconds, 0), "offset" (normalised start time
// in the destination, 0), "canTransitionToSelf" (any-state only, true).
// A transition without conditions and without exit time is taken at once.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Resources.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };

struct AnimatorCondition {
  int parameter = -1;  // index into the controller's parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  int destination = -1;  // state index in the layer
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0;
  float offset = 0;
  bool canTransitionToSelf = true;  // read for any-state transitions only
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // may be empty
  float speed = 1;
  int speedParameter = -1;  // float parameter multiplying the speed, or -1
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
  std::string name;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;
  int defaultState = 0;

  int FindState(std::string_view stateName) const;
};

class AnimatorController {
 public:
  const std::string& name() const { return name_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayer>& layers() const { return layers_; }
  // Every clip of the controller, in its declared order.
  const std::vector<std::shared_ptr<AnimationClip>>& animationClips() const { return clips_; }

  // Exact, case-sensitive name match; -1 when absent.
  int FindParameter(std::string_view parameterName) const;
  std::shared_ptr<AnimationClip> FindClip(std::string_view clipName) const;

  // Loaders. On bad data they return nullptr, put the reason in `error` and log it.
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, std::string* error = nullptr);
  static std::shared_ptr<AnimatorController> FromString(std::string_view text, std::string* error = nullptr);
  static std::shared_ptr<AnimatorController> LoadFile(const std::string& path, std::string* error = nullptr);

  // Builds a controller in code (tests, tools). Layers refer to states and
  // parameters by index; Validate checks them.
  AnimatorController() = default;
  explicit AnimatorController(std::string name) : name_(std::move(name)) {}
  void AddParameter(AnimatorParameter parameter) { parameters_.push_back(std::move(parameter)); }
  void AddClip(std::shared_ptr<AnimationClip> clip) { clips_.push_back(std::move(clip)); }
  void AddLayer(AnimatorLayer layer) { layers_.push_back(std::move(layer)); }
  // Empty when the controller is consistent, else the first problem found.
  std::string Validate() const;

 private:
  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayer> layers_;
  std::vector<std::shared_ptr<AnimationClip>> clips_;
};

// Resources::Load<AnimatorController>("Anim/Hero") reads content/Anim/Hero.json.
template <>
struct ResourceLoader<AnimatorController> {
  static std::shared_ptr<AnimatorController> Load(const std::string& path);
};

}  // namespace engine
