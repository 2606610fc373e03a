#include "hud/TutorialDialogTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace {

constexpr std::string_view kWinText = "Well done! You have finished the tutorial.";
constexpr std::string_view kLoseText = "Nice try! Play the tutorial again any time.";

engine::GameObject* BuildDialog(std::string_view path, std::string_view message, engine::Transform* parent) {
  const std::string name(path.substr(path.rfind('/') + 1));
  engine::Canvas* canvas =
      engine::NewCanvas(name, engine::RenderMode::ScreenSpaceOverlay, TutorialDialogTemplates::kSortingOrder);
  engine::GameObject* root = canvas->gameObject();
  if (parent) root->transform()->SetParent(parent, false);
  engine::NewLabel("Message", root->transform(), {480, 160}, {0, 0}, std::string(message), 32);
  const std::string states = R"({"name": "TutorialDialog", "clips": [{"name": "show", "length": )" +
                             std::to_string(TutorialDialogTemplates::kShowSeconds) +
                             R"(}], "states": [{"name": "show"}]})";
  root->AddComponent<engine::Animator>(engine::AnimatorController::FromString(states));
  root->SetActive(false);
  return root;
}

}  // namespace

void TutorialDialogTemplates::Register() {
  engine::Template::Register(std::string(kWinPath),
                             [](engine::Transform* parent) { return BuildDialog(kWinPath, kWinText, parent); });
  engine::Template::Register(std::string(kLosePath),
                             [](engine::Transform* parent) { return BuildDialog(kLosePath, kLoseText, parent); });
}
