#pragma once
// Shared helpers of the animation tests: a component that records the
// actions animation events call, and small builders.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/ActionRegistry.h"

namespace animtest {

// Receives "Probe.Hit" (no argument) and "Probe.Take*" (one argument each kind).
class Probe : public engine::Component {
  ENGINE_COMPONENT(Probe)

 public:
  struct Call {
    std::string action;
    engine::ActionArg arg;
  };
  std::vector<Call> calls;

  int Count(const std::string& action) const {
    int n = 0;
    for (auto& c : calls) n += c.action == action;
    return n;
  }

  static void RegisterActions() {
    using engine::ActionArg;
    using engine::ActionArgKind;
    using engine::ActionRegistry;
    auto record = [](const char* action) {
      return [action](engine::Object& o, const ActionArg& a) {
        static_cast<Probe&>(o).calls.push_back({action, a});
      };
    };
    const std::pair<const char*, ActionArgKind> actions[] = {
        {"Probe.Hit", ActionArgKind::None},       {"Probe.Other", ActionArgKind::None},
        {"Probe.TakeInt", ActionArgKind::Int},    {"Probe.TakeFloat", ActionArgKind::Float},
        {"Probe.TakeText", ActionArgKind::Text},  {"Probe.TakeObject", ActionArgKind::Object},
        {"Probe.TakeAsset", ActionArgKind::Asset},
    };
    for (auto [name, kind] : actions) ActionRegistry::Register(name, kind, ActionRegistry::ResolverFor<Probe>(), record(name));
  }
};

// Captures log lines of a level while alive.
class LogCapture {
 public:
  LogCapture() {
    id_ = engine::Log::AddSink([this](const engine::LogLine& line) { lines_.push_back(line); });
  }
  ~LogCapture() { engine::Log::RemoveSink(id_); }
  int Count(engine::LogLevel level) const {
    int n = 0;
    for (auto& l : lines_) n += l.level == level;
    return n;
  }
  bool Contains(const std::string& part) const {
    for (auto& l : lines_)
      if (l.text.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  int id_ = 0;
  std::vector<engine::LogLine> lines_;
};

inline std::shared_ptr<engine::AnimatorController> Controller(const std::string& json) {
  std::string error;
  auto controller = engine::AnimatorController::FromString(json, &error);
  EXPECT_TRUE(controller) << error;
  return controller;
}

// Steps an animator by hand `steps` times of `dt` seconds.
inline void Steps(engine::Animator& animator, int steps, float dt) {
  for (int i = 0; i < steps; ++i) animator.Update(dt);
}

}  // namespace animtest
