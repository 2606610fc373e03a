/*
 * Reads a rotation from text and plays it as a looping tween sequence. Both public rotate calls go
 * through Rotate, which parses first, then stops the running turns, then builds the new one. The
 * object's transform serves as the sequence's id, which is how a later call finds it. ReadRotation
 * is static and touches no object state.
 */
#include "gameplay/SceneObjectAnimation.h"

#include <array>
#include <cmath>
#include <cstddef>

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

// The first N parts of `text` cut at `separator` into `parts`; returns how
// many parts there are in all. Nothing is allocated: a rotation is read when
// a stage that is shown mid-song starts turning.
template <std::size_t N>
std::size_t Split(std::string_view text, char separator, std::array<std::string_view, N>& parts) {
  // Counts every part but stores only the first N, so a caller can tell too few parts from enough.
  // The stored views point into text and are valid only as long as it is. An empty text counts as
  // one empty part.
  std::size_t count = 0;
  for (size_t start = 0;; ++count) {
    const size_t end = text.find(separator, start);
    if (count < N) parts[count] = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (end == std::string_view::npos) return count + 1;
    start = end + 1;
  }
}

}  // namespace

std::optional<SceneObjectAnimation::Rotation> SceneObjectAnimation::ReadRotation(std::string_view text) {
  std::array<std::string_view, 3> parts;
  // Only too few parts fail; extra ones are ignored, so "0,0,360:0.5:6:9" reads like
  // "0,0,360:0.5:6".
  if (Split(text, ':', parts) < 3) return std::nullopt;
  std::array<std::string_view, 3> angles;
  if (Split(parts[0], ',', angles) < 3) return std::nullopt;
  const std::optional<float> x = NumberReader::Read(angles[0]);
  const std::optional<float> y = NumberReader::Read(angles[1]);
  const std::optional<float> z = NumberReader::Read(angles[2]);
  const std::optional<float> seconds = NumberReader::Read(parts[1]);
  const std::optional<float> loops = NumberReader::Read(parts[2]);
  // The loop count is read as a float and must be whole: 6 passes, 2.5 rejects the entire text.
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
  // Stopping comes before the angles are read below, so a turn by value starts from where the
  // object was stopped. The second call matches the id given to the sequence at the end of this
  // method.
  engine::Tweens::KillByTarget(own);
  engine::Tweens::KillById(own);
  engine::Tween turn = target == Target::World
                           ? engine::DoRotate(own, rotation->angles, rotation->seconds, engine::RotateMode::FastBeyond360)
                           : engine::DoLocalRotate(own, own->eulerAngles() + rotation->angles, rotation->seconds,
                                                   engine::RotateMode::FastBeyond360);
  // The callback may run after the component is gone, so it holds a Ref and tests it. It reads
  // logicTrigger only on firing, so a trigger set during the turn is the one used.
  turn.OnComplete([self = engine::Ref<SceneObjectAnimation>(this)] {
    if (self && self->logicTrigger) self->logicTrigger->Trigger();
  });
  engine::NewSequence().Append(turn).SetLoops(rotation->loops).SetId(own);
}

void SceneObjectAnimation::RemapReferences(const engine::CloneMap& map) { map.Remap(logicTrigger); }
