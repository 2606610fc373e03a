/*
 * Shows one character in a list and lets the player unlock it with a rewarded ad or open its
 * details. SetInfo binds the item to a character, and the other methods work on that stored id and
 * data. Ownership is read from PlayerDataPrefs when binding and granted through
 * ListCharacterController.
 */
#include "select/CharacterItemUI.h"

#include "ads/AdsManager.h"
#include "app/LevelController.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "modes/charactertest/CharacterDetailUI.h"
#include "modes/charactertest/ListCharacterController.h"
#include "save/PlayerDataPrefs.h"
#include "ui/ToastManager.h"
#include "util/UiHelper.h"

namespace {

void ShowErrorToast() {
  ShowToast(CharacterItemUI::kErrorToast);
}

}  // namespace

void CharacterItemUI::SetInfo(int index, const CharacterData& character) {
  id = index;
  data = character;
  if (engine::Image* image = icon.get()) {
    image->sprite = character.characterIcon;
    UiHelper::FitHeightToSprite(*image);
  }
  ShowOwned(PlayerDataPrefs::IsCharacterOwned(character.characterID));
}

void CharacterItemUI::ShowOwned(bool owned) {
  if (engine::GameObject* lock = iconLock.get()) lock->SetActive(!owned);
  if (engine::GameObject* detail = btnDetail.get()) detail->SetActive(owned);
}

void CharacterItemUI::UnlockCharacter() {
  AdsManager* ads = AdsManager::ins.get();
  // A character without songs is refused before the ad, so nobody watches one for it.
  if (data.songIds.empty() || !ads) {
    ShowErrorToast();
    return;
  }
  engine::Ref<CharacterItemUI> self(this);
  // Copied because the item may be gone or bound to another character when the reward arrives.
  CharacterData character = data;
  ads->ShowRewardedAd(
      [self, character] {
        // If the item was rebound from character A to B meanwhile, A is still granted from the
        // copy, and B's lock is left alone.
        if (CharacterItemUI* item = self.get(); item && item->data.characterID == character.characterID)
          item->OnUnlockRewarded();
        else
          ListCharacterController::OwnCharacter(character);
      },
      [] { ShowErrorToast(); }, [] { ShowErrorToast(); }, true);
}

void CharacterItemUI::OnUnlockRewarded() {
  // The lock goes only when the grant reports success.
  if (ListCharacterController::OwnCharacter(data)) ShowOwned(true);
}

void CharacterItemUI::ShowCharacterDetail() {
  if (LevelController* level = LevelController::ins.get()) level->currentCharacterIndex = id;
  CharacterDetailUI* detail = characterDetailUI.get();
  if (!detail) detail = engine::FindObjectOfType<CharacterDetailUI>(true);
  if (detail) detail->Show(id, data);
}

void CharacterItemUI::RemapReferences(const engine::CloneMap& map) {
  map.Remap(icon);
  map.Remap(iconLock);
  map.Remap(btnDetail);
  map.Remap(characterDetailUI);
}
