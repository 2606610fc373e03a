#include "gameplay/AnimationTool.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "engine/log/Log.h"
#include "engine/scene/ActionRegistry.h"
#include "gameplay/GameController.h"
#include "util/NumberReader.h"

namespace {

GameController* Game() { return GameStatic::ins ? GameStatic::ins->gameController.get() : nullptr; }

// The text before the first colon and the one after it, when there is a colon.
struct ColonPair {
  std::string_view first, second;
};
std::optional<ColonPair> SplitAtColon(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view rest = text.substr(colon + 1);
  return ColonPair{text.substr(0, colon), rest.substr(0, rest.find(':'))};
}

}  // namespace

void AnimationTool::RegisterActions() {
  engine::ActionRegistry::RegisterText<AnimationTool>(
      "AnimationTool.SetCameraZoom", [](AnimationTool& tool, const std::string& text) { tool.SetCameraZoom(text); });
  engine::ActionRegistry::RegisterText<AnimationTool>(
      "AnimationTool.ScreenShakePosition",
      [](AnimationTool& tool, const std::string& text) { tool.ScreenShakePosition(text); });
  engine::ActionRegistry::RegisterInt<AnimationTool>(
      "AnimationTool.ChangeMainPlayerHealth", [](AnimationTool& tool, int amount) { tool.ChangeMainPlayerHealth(amount); });
}

void AnimationTool::SetCameraZoom(const std::string& text) {
  GameController* game = Game();
  if (!game) return;
  const auto parts = SplitAtColon(text);
  if (!parts) return;
  const auto zoom = NumberReader::Read(parts->first);
  const auto duration = NumberReader::Read(parts->second);
  if (!zoom || !duration) return;
  // A zoom of -1 or less gives an infinite or negative size.
  if (!(*zoom + 1 > 0) || !std::isfinite(1 / (*zoom + 1))) {
    engine::Log::Warning("SetCameraZoom ignored: " + text);
    return;
  }
  game->SetCameraZoom(*zoom, *duration);
}

void AnimationTool::ScreenShakePosition(const std::string& text) {
  GameController* game = Game();
  if (!game) return;
  if (const auto parts = SplitAtColon(text)) game->ScreenShakePosition(std::string(parts->first), std::string(parts->second));
}

void AnimationTool::ChangeMainPlayerHealth(int amount) {
  GameController* game = Game();
  if (!game || (LevelController::ins && LevelController::ins->IsIgnoreHealthChangeFromTool())) return;
  const float change = amount < 0 ? std::trunc(static_cast<float>(amount) * game->bfDamageReceivedRatio)
                                  : static_cast<float>(amount);
  game->DecreaseHP(-change, -1);
}
