// GameController: the screen shake of the stage and the camera.
//
// Each target shakes under its own ids ("ScreenShake0" + kind for the stage,
// "ScreenShake1" + kind for the camera). A new shake of a kind first
// completes the running one, whose completion puts back what it recorded,
// so the values recorded next are the resting ones; each completion
// restores what its own shake moved. The restoring runs however the shake
// ends: a focus move or a zoom stops every tween of the stage, and a shake
// stopped half-way would otherwise leave the stage off its place.
//
// Decision: the rotation shake turns about z only. The stage is flat: a
// turn about x or y would fold it edge-on rather than rock it.
#include <string>
#include <string_view>

#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/GameController.h"
#include "util/NumberReader.h"

namespace {

constexpr int kVibrato = 10;
constexpr float kRandomness = 90;
constexpr float kRotationPerStrength = 90;

struct ShakeData {
  float duration = 0;
  float strength = 0;
};

// "duration,strength"; a missing or unreadable part is 0. The text is split
// at "," first, so neither part can carry a thousands separator.
ShakeData ReadShake(std::string_view data) {
  const size_t comma = data.find(',');
  ShakeData shake;
  shake.duration = NumberReader::ReadOr(data.substr(0, comma), 0);
  if (comma != std::string_view::npos) {
    std::string_view rest = data.substr(comma + 1);
    shake.strength = NumberReader::ReadOr(rest.substr(0, rest.find(',')), 0);
  }
  return shake;
}

void Shake(engine::Transform* target, int index, std::string_view data, bool position, bool rotation, bool scale) {
  if (!target) return;
  const ShakeData shake = ReadShake(data);
  if (!(shake.duration > 0) || shake.strength == 0) return;
  const std::string id = std::string(GameController::kShakeTweenIdPrefix) + std::to_string(index);
  const std::string positionId = id + "position", rotationId = id + "rotation", scaleId = id + "scale";
  if (position) engine::Tweens::CompleteById(positionId);
  if (rotation) engine::Tweens::CompleteById(rotationId);
  if (scale) engine::Tweens::CompleteById(scaleId);
  const engine::Vec3 restPosition = target->localPosition();
  const engine::Vec3 restRotation = target->localEulerAngles();
  const engine::Vec3 restScale = target->localScale();
  engine::Ref<engine::Transform> moved(target);
  if (position) {
    engine::DoShakePosition(target, shake.duration, shake.strength, kVibrato, kRandomness, true)
        .SetId(positionId)
        .OnKill([moved, restPosition] {
          if (moved) moved->set_localPosition(restPosition);
        });
  }
  if (rotation) {
    const engine::Vec3 strength{0, 0, shake.strength * kRotationPerStrength};
    engine::DoShakeRotation(target, shake.duration, strength, kVibrato, kRandomness, true)
        .SetId(rotationId)
        .OnKill([moved, restRotation] {
          if (moved) moved->set_localEulerAngles(restRotation);
        });
  }
  if (scale) {
    engine::DoShakeScale(target, shake.duration, shake.strength, kVibrato, kRandomness, true)
        .SetId(scaleId)
        .OnKill([moved, restScale] {
          if (moved) moved->set_localScale(restScale);
        });
  }
}

}  // namespace

void GameController::ScreenShake(const std::string& stageData, const std::string& cameraData, bool position,
                                 bool rotation, bool scale) {
  Shake(background ? background->transform() : nullptr, 0, stageData, position, rotation, scale);
  Shake(mainCamera ? mainCamera->transform() : nullptr, 1, cameraData, position, rotation, scale);
}

void GameController::ScreenShakePosition(const std::string& stageData, const std::string& cameraData) {
  ScreenShake(stageData, cameraData, true, false, false);
}

void GameController::ScreenShakeRotation(const std::string& stageData, const std::string& cameraData) {
  ScreenShake(stageData, cameraData, false, true, false);
}

void GameController::ScreenShakeScale(const std::string& stageData, const std::string& cameraData) {
  ScreenShake(stageData, cameraData, false, false, true);
}
