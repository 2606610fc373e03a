/*
 * Switches one panel between an icon and a line of text; each show call resets what the other kind
 * left behind, and Hide hands control back to the RewardSystem queue.
 */
#include "rewards/core/RewardReceivedPopup.h"

#include "rewards/core/RewardSystem.h"
#include "util/UiHelper.h"

void RewardReceivedPopup::ShowRewardPopup(const std::string& message) {
  if (engine::GameObject* part = container.get()) part->SetActive(false);
  if (engine::Text* text = rewardText.get()) text->text = message;
  gameObject()->SetActive(true);
}

void RewardReceivedPopup::ShowRewardPopup(const std::shared_ptr<engine::Sprite>& icon) {
  if (engine::GameObject* part = container.get()) part->SetActive(true);
  if (engine::Text* text = rewardText.get()) text->text.clear();
  if (engine::Image* image = rewardIcon.get()) {
    image->sprite = icon;
    UiHelper::FitHeightToSprite(*image);
  }
  gameObject()->SetActive(true);
}

void RewardReceivedPopup::Hide() {
  gameObject()->SetActive(false);
  // Must follow the SetActive(false): the call may reopen this same object for the next entry,
  // which a later deactivation would hide again.
  if (RewardSystem* system = RewardSystem::ins.get()) system->ShowRewardReceivedPopup();
}
