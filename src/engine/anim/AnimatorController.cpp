/*
 * Builds controllers from JSON and checks that their parts refer to each other correctly.
 * FromString and LoadFile parse text and hand it to FromJson, which reads parameters, then clips,
 * then layers, because a layer's names are turned into indices and clip pointers by looking them
 * up in what the controller already holds. Errors leave through Fail and are caught by
 * animjson::Guarded at the entry points, so a caller gets either a complete controller or null.
 * Validate repeats the index checks on the finished object, which also serves controllers put
 * together in code.
 */
#include "engine/anim/AnimatorController.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimJson.h"

namespace engine {
namespace {
using animjson::Fail;
using animjson::InContext;
using animjson::Json;

AnimatorParameterType ParseParameterType(const std::string& type) {
  if (type == "float") return AnimatorParameterType::Float;
  if (type == "int") return AnimatorParameterType::Int;
  if (type == "bool") return AnimatorParameterType::Bool;
  if (type == "trigger") return AnimatorParameterType::Trigger;
  // Fail does not return, which is why no value follows it; the checks below rely on the same
  // thing.
  Fail("unknown parameter type '" + type + "' (trigger, bool, int or float)");
}

AnimatorParameter ReadParameter(const Json& p) {
  if (!p.is_object()) Fail("a parameter must be an object");
  AnimatorParameter out;
  // Read before InContext because the context text is built from the name.
  out.name = animjson::RequiredText(p, "name");
  return InContext("parameter '" + out.name + "'", [&] {
    out.type = ParseParameterType(animjson::RequiredText(p, "type"));
    switch (out.type) {
      case AnimatorParameterType::Float: out.defaultFloat = animjson::Number(p, "default", 0); break;
      case AnimatorParameterType::Int: {
        auto it = p.find("default");
        // A missing or null default keeps 0. The number must be written as an integer: 2 is
        // accepted, while 1.5 and also 2.0 fail, since the JSON library stores both as floating
        // point.
        if (it != p.end() && !it->is_null()) {
          if (!it->is_number_integer()) Fail("the default of an int parameter must be a whole number");
          out.defaultInt = it->get<int>();
        }
        break;
      }
      case AnimatorParameterType::Bool:
      case AnimatorParameterType::Trigger: out.defaultBool = animjson::Bool(p, "default", false); break;
    }
    return out;
  });
}

AnimatorConditionMode ParseMode(const std::string& mode) {
  if (mode == "if") return AnimatorConditionMode::If;
  if (mode == "ifNot") return AnimatorConditionMode::IfNot;
  if (mode == "greater") return AnimatorConditionMode::Greater;
  if (mode == "less") return AnimatorConditionMode::Less;
  if (mode == "equals") return AnimatorConditionMode::Equals;
  if (mode == "notEquals") return AnimatorConditionMode::NotEquals;
  Fail("unknown condition mode '" + mode + "'");
}

// Reads one layer's JSON: states first (so transitions can name any of them).
class LayerReader {
 public:
  // Keeps references only, so the controller and the JSON must outlive the reader. FromJson uses
  // it as a temporary within one expression.
  LayerReader(const AnimatorController& controller, const Json& json) : controller_(controller), json_(json) {}

  AnimatorLayer Read(std::string layerName) {
    AnimatorLayer layer;
    layer.name = std::move(layerName);
    const Json& states = animjson::ArrayField(json_, "states");
    if (states.empty()) Fail("a layer needs at least one state");
    for (const Json& s : states) {
      if (!s.is_object()) Fail("a state must be an object");
      AnimatorState state;
      state.name = animjson::RequiredText(s, "name");
      // Transitions name their target and FindState returns the first match, so a second state of
      // the same name could not be reached by name.
      if (layer.FindState(state.name) >= 0) Fail("two states are named '" + state.name + "'");
      InContext("state '" + state.name + "'", [&] { ReadStateFields(s, state); });
      layer.states.push_back(std::move(state));
    }
    // A second pass, so a transition can point forward: with states Idle and Jump, "to": "Jump"
    // inside Idle resolves to index 1. The first pass pushed one state per JSON entry, so index i
    // means the same state in both lists.
    for (size_t i = 0; i < states.size(); ++i) {
      const Json& list = animjson::ArrayField(states[i], "transitions");
      InContext("state '" + layer.states[i].name + "'", [&] {
        for (size_t t = 0; t < list.size(); ++t)
          layer.states[i].transitions.push_back(
              InContext("transition " + std::to_string(t + 1), [&] { return ReadTransition(list[t], layer); }));
      });
    }
    const Json& any = animjson::ArrayField(json_, "anyState");
    for (size_t t = 0; t < any.size(); ++t)
      layer.anyStateTransitions.push_back(
          InContext("any-state transition " + std::to_string(t + 1), [&] { return ReadTransition(any[t], layer); }));
    // The fallback name belongs to state 0, and the check above for an empty list is what makes
    // front() valid here.
    std::string defaultName = animjson::Text(json_, "defaultState", layer.states.front().name);
    layer.defaultState = layer.FindState(defaultName);
    if (layer.defaultState < 0) Fail("the default state '" + defaultName + "' is not a state of the layer");
    return layer;
  }

 private:
  void ReadStateFields(const Json& s, AnimatorState& state) {
    // A clip named outright has to exist. Without the field the state's own name is tried, and
    // finding nothing is allowed: the clip stays null and the state is an empty one.
    if (s.contains("clip")) {
      std::string clipName = animjson::Text(s, "clip");
      state.clip = controller_.FindClip(clipName);
      if (!state.clip) Fail("its clip '" + clipName + "' is not in the clip list");
    } else {
      state.clip = controller_.FindClip(state.name);
    }
    state.speed = animjson::Number(s, "speed", 1);
    std::string speedParameter = animjson::Text(s, "speedParameter", "");
    // An empty name leaves speedParameter at -1, which means no multiplier.
    if (!speedParameter.empty()) {
      state.speedParameter = controller_.FindParameter(speedParameter);
      if (state.speedParameter < 0) Fail("its speed parameter '" + speedParameter + "' is not a parameter");
      // The type is checked here because playback reads this parameter by index with GetFloat.
      if (controller_.parameters()[state.speedParameter].type != AnimatorParameterType::Float)
        Fail("its speed parameter '" + speedParameter + "' is not a float");
    }
  }

  // Needs a layer whose states are all present, since the destination is looked up at once and
  // stored as an index.
  AnimatorTransition ReadTransition(const Json& t, const AnimatorLayer& layer) {
    if (!t.is_object()) Fail("a transition must be an object");
    AnimatorTransition out;
    std::string to = animjson::RequiredText(t, "to");
    out.destination = layer.FindState(to);
    if (out.destination < 0) Fail("it goes to '" + to + "', which is not a state of the layer");
    out.hasExitTime = animjson::Bool(t, "hasExitTime", false);
    out.exitTime = animjson::Number(t, "exitTime", 1);
    out.duration = animjson::Number(t, "duration", 0);
    out.offset = animjson::Number(t, "offset", 0);
    out.canTransitionToSelf = animjson::Bool(t, "canTransitionToSelf", true);
    // There is no upper limit, so an exit time of 2.5 is accepted.
    if (out.exitTime < 0 || out.duration < 0 || out.offset < 0) Fail("exit time, duration and offset must not be negative");
    const Json& conditions = animjson::ArrayField(t, "conditions");
    for (size_t i = 0; i < conditions.size(); ++i)
      out.conditions.push_back(InContext("condition " + std::to_string(i + 1), [&] { return ReadCondition(conditions[i]); }));
    return out;
  }

  AnimatorCondition ReadCondition(const Json& c) {
    if (!c.is_object()) Fail("a condition must be an object");
    AnimatorCondition out;
    std::string parameter = animjson::RequiredText(c, "parameter");
    out.parameter = controller_.FindParameter(parameter);
    if (out.parameter < 0) Fail("'" + parameter + "' is not a parameter");
    auto type = controller_.parameters()[out.parameter].type;
    bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    // A trigger or bool condition may leave out its mode and gets "if".
    out.mode = ParseMode(animjson::Text(c, "mode", flag ? "if" : ""));
    bool flagMode = out.mode == AnimatorConditionMode::If || out.mode == AnimatorConditionMode::IfNot;
    // The kind of parameter and the kind of mode must agree. For an int Mood with "less" both
    // values are false and it passes; for a trigger Jump with "greater" they are true and false,
    // and it fails.
    if (flag != flagMode)
      Fail(flag ? "a trigger or bool takes 'if' or 'ifNot'" : "an int or float takes greater, less, equals or notEquals");
    if (!flag) {
      if (!c.contains("threshold")) Fail("'threshold' is missing");
      out.threshold = animjson::Number(c, "threshold", 0);
    }
    return out;
  }

  const AnimatorController& controller_;
  const Json& json_;
};
}  // namespace

int AnimatorLayer::FindState(std::string_view stateName) const {
  // A linear search that returns the first match, so the index stays valid only while the order of
  // the states is unchanged.
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return int(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == parameterName) return int(i);
  return -1;
}

std::shared_ptr<AnimationClip> AnimatorController::FindClip(std::string_view clipName) const {
  // AddClip accepts any pointer, so null entries are skipped before the name is read.
  for (auto& clip : clips_)
    if (clip && clip->name() == clipName) return clip;
  return nullptr;
}

// Returns at the first problem. It checks names and index ranges, but not whether a condition's
// mode suits its parameter's type; for JSON input ReadCondition does that.
std::string AnimatorController::Validate() const {
  std::set<std::string> names;
  for (auto& p : parameters_)
    if (!names.insert(p.name).second) return "two parameters are named '" + p.name + "'";
  if (layers_.empty()) return "the controller has no layer";
  auto checkTransition = [&](const AnimatorLayer& layer, const AnimatorTransition& t) -> std::string {
    // The size is cast to int so that the comparison is signed; against an unsigned size a
    // negative index would turn into a huge number.
    if (t.destination < 0 || t.destination >= int(layer.states.size())) return "a transition goes to no state";
    for (auto& c : t.conditions)
      if (c.parameter < 0 || c.parameter >= int(parameters_.size())) return "a condition names no parameter";
    return {};
  };
  for (auto& layer : layers_) {
    if (layer.states.empty()) return "layer '" + layer.name + "' has no state";
    if (layer.defaultState < 0 || layer.defaultState >= int(layer.states.size()))
      return "layer '" + layer.name + "' has no default state";
    for (auto& s : layer.states) {
      // Only the upper end is tested, because a negative index is the valid way to say there is no
      // speed parameter.
      if (s.speedParameter >= int(parameters_.size())) return "state '" + s.name + "' names no speed parameter";
      for (auto& t : s.transitions)
        if (auto e = checkTransition(layer, t); !e.empty()) return "state '" + s.name + "': " + e;
    }
    for (auto& t : layer.anyStateTransitions)
      if (auto e = checkTransition(layer, t); !e.empty()) return "layer '" + layer.name + "': " + e;
  }
  return {};
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, std::string* error) {
  // Assigned as the last step inside the guard, so a failure anywhere before it returns null and
  // drops the partly built controller.
  std::shared_ptr<AnimatorController> out;
  animjson::Guarded("AnimatorController", error, [&] {
    if (!json.is_object()) Fail("a controller must be an object");
    auto controller = std::make_shared<AnimatorController>(animjson::Text(json, "name", ""));
    for (const Json& p : animjson::ArrayField(json, "parameters")) {
      AnimatorParameter parameter = ReadParameter(p);
      if (controller->FindParameter(parameter.name) >= 0) Fail("two parameters are named '" + parameter.name + "'");
      controller->AddParameter(std::move(parameter));
    }
    for (const Json& c : animjson::ArrayField(json, "clips")) {
      auto clip = AnimationClip::Build(c);
      if (controller->FindClip(clip->name())) Fail("two clips are named '" + clip->name() + "'");
      controller->AddClip(std::move(clip));
    }
    if (json.contains("layers")) {
      const Json& layers = animjson::ArrayField(json, "layers");
      for (size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i].is_object()) Fail("a layer must be an object");
        // Unnamed layers are numbered from their index: the first is "Base Layer", the second
        // "Layer 1".
        std::string layerName = animjson::Text(layers[i], "name", i == 0 ? "Base Layer" : "Layer " + std::to_string(i));
        controller->AddLayer(
            InContext("layer '" + layerName + "'", [&] { return LayerReader(*controller, layers[i]).Read(layerName); }));
      }
    } else {
      // The short form: the top-level object itself is read as the single layer.
      controller->AddLayer(LayerReader(*controller, json).Read("Base Layer"));
    }
    // Still needed after the readers: an empty "layers" array runs no iteration above and is
    // caught here.
    if (std::string problem = controller->Validate(); !problem.empty()) Fail(problem);
    out = std::move(controller);
  });
  return out;
}

std::shared_ptr<AnimatorController> AnimatorController::FromString(std::string_view text, std::string* error) {
  nlohmann::json json;
  // Parsing has its own guard, so on bad text the function returns before FromJson, and `error`
  // keeps the reason from the parser.
  if (!animjson::Guarded("AnimatorController", error, [&] { json = animjson::ParseText(text); })) return nullptr;
  return FromJson(json, error);
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::string& path, std::string* error) {
  nlohmann::json json;
  bool read = animjson::Guarded("AnimatorController '" + path + "'", error, [&] {
    auto text = animjson::ReadFile(path);
    // ReadFile reports failure through an empty result, which is turned into a Fail here so that
    // it takes the same path as a parse error.
    if (!text) Fail("cannot read the file");
    json = animjson::ParseText(*text);
  });
  return read ? FromJson(json, error) : nullptr;
}

// A path with no matching .json file gives null without reaching LoadFile.
std::shared_ptr<AnimatorController> ResourceLoader<AnimatorController>::Load(const std::string& path) {
  auto file = Resources::Locate(path, {".json"});
  return file ? AnimatorController::LoadFile(file->string()) : nullptr;
}

}  // namespace engine
