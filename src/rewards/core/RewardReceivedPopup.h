#pragma once
// RewardReceivedPopup: the panel that shows one unlocked item at a time,
// opened and closed by activating its own object. An icon entry shows
// `container` with the icon fitted to its width and an empty text; a text
// entry hides `container` and shows the message. Hide (its close control)
// closes it and asks the scene's RewardSystem for the next entry; with no
// RewardSystem it only closes.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class RewardReceivedPopup : public engine::Component {
  ENGINE_COMPONENT(RewardReceivedPopup)

 public:
  engine::Ref<engine::Image> rewardIcon;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::GameObject> container;

  void ShowRewardPopup(const std::string& message);
  void ShowRewardPopup(const std::shared_ptr<engine::Sprite>& icon);
  void Hide();

  void RemapReferences(const engine::CloneMap& map) override {
    map.Remap(rewardIcon);
    map.Remap(rewardText);
    map.Remap(container);
  }
};
