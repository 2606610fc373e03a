#include "gameplay/SceneObjectAnimation.h"

#include <cmath>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "gameplay/LogicTrigger.h"
#include "util/NumberReader.h"

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

std::optional<SceneObjectAnimation::Rotation> SceneObjectAnimation::ReadRotation(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, ':');
  if (parts.size() < 3) return std::nullopt;
  const std::vector<std::string_view> angles = Split(parts[0], ',');
  if (angles.size() < 3) return std::nullopt;
  const std::optional<float> x = NumberReader::Read(angles[0]);
  const std::optional<float> y = NumberReader::Read(angles[1]);
  const std::optional<float> z = NumberReader::Read(angles[2]);
  const std::optional<float> seconds = NumberReader::Read(parts[1]);
  const std::optional<float> loops = NumberReader::Read(parts[2]);
  if (!x || !y || !z || !seconds || !loops || *loops != std::trunc(*loops)) return std::nullopt;
  return Rotation{{*x, *y, *z}, *seconds, static_cast<int>(*loops)};
}

void SceneObjectAnimation::RotateObject(const std::string& text) { Rotate(text, Target::World); }

void SceneObjectAnimation::RotateObjectByValue(const std::string& text) { Rotate(text, Target::ByValue); }

void SceneObjectAnimation::SetLogicTrigger(LogicTrigger* trigger) { logicTrigger = engine::Ref<LogicTrigger>(trigger); }

void SceneObjectAnimation::Rotate(const std::string& text, Target target) {
  const std::optional<Rotation> rotation = ReadRotation(text);
  if (!rotation) {
    if (!warnedText_)
      engine::Log::Warning("SceneObjectAnimation on " + gameObject()->name() + ": rotation text '" + text +
                           "' does not read");
    warnedText_ = true;
    return;
  }
  engine::Transform* own = transform();
  engine::Tweens::KillByTarget(own);
  engine::Tweens::KillById(own);
  engine::Tween turn = target == Target::World
                           ? engine::DoRotate(own, rotation->angles, rotation->seconds, engine::RotateMode::FastBeyond360)
                           : engine::DoLocalRotate(own, own->eulerAngles() + rotation->angles, rotation->seconds,
                                                   engine::RotateMode::FastBeyond360);
  turn.OnComplete([self = engine::Ref<SceneObjectAnimation>(this)] {
    if (self && self->logicTrigger) self->logicTrigger->Trigger();
  });
  engine::NewSequence().Append(turn).SetLoops(rotation->loops).SetId(own);
}

void SceneObjectAnimation::RemapReferences(const engine::CloneMap& map) { map.Remap(logicTrigger); }
