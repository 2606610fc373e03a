#pragma once
// SelectGunController: the shooting mode's gun panel. It shows the guns of
// its GunsConfig one at a time (a copy of each gun's model under
// `container`, named after the gun, made on the first Show), steps through
// them with wrap-around, and switches to the gun on display for a rewarded
// ad. The choice is the current gun id of PlayerDataPrefs, stored under
// "current_gun_id"; there is no price and no permanent unlock.
//
// Decisions:
// - With no gun (an empty or missing GunsConfig) the next, previous and
//   select buttons do nothing.
// - A failed or skipped ad changes nothing and shows nothing; without an ads
//   manager the select button does nothing either.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Text;
}
class GunsConfig;

class SelectGunController : public engine::Component {
  ENGINE_COMPONENT(SelectGunController)

 public:
  static constexpr std::string_view kSelectedText = "You are selected this gun!";
  static constexpr std::string_view kTryText = "Watch an ads to try this gun!";

  std::shared_ptr<GunsConfig> gunsConfig;
  engine::Ref<engine::Transform> container;
  std::vector<engine::Ref<engine::GameObject>> listGuns;
  engine::Ref<engine::GameObject> btnSelectGun;
  engine::Ref<engine::Text> guideText;
  bool isLoaded = false;
  int currentIndex = 0;
  int gunCount = 0;

  void Show();
  void Hide();
  void LoadGuns();
  void NextGun();
  void PrevGun();
  void SelectGun();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void OnGunRewarded();
  void Step(int by);
  // The button and text for the gun on display.
  void ShowChoice(bool selected);
  engine::GameObject* Displayed() const;
};
