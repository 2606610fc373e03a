#include "select/CharacterItemUI.h"

#include "ads/AdsManager.h"
#include "app/LevelController.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "modes/charactertest/CharacterDetailUI.h"
#include "modes/charactertest/ListCharacterController.h"
#include "save/PlayerDataPrefs.h"
#include "ui/ToastManager.h"

namespace {

void ShowErrorToast() {
  if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(CharacterItemUI::kErrorToast, false);
}

}  // namespace

void CharacterItemUI::SetInfo(int characterIndex, const CharacterData& character) {
  index = characterIndex;
  data = character;
  if (engine::Image* icon = imgIcon.get(); icon && character.characterIcon) {
    icon->sprite = character.characterIcon;
    icon->preserveAspect = true;
  }
  ShowOwned(PlayerDataPrefs::IsCharacterOwned(character.characterID));
}

void CharacterItemUI::ShowOwned(bool owned) {
  if (engine::GameObject* lock = gLock.get()) lock->SetActive(!owned);
  if (engine::GameObject* detail = gDetailButton.get()) detail->SetActive(owned);
}

void CharacterItemUI::UnlockCharacter() {
  AdsManager* ads = AdsManager::ins.get();
  if (data.songIds.empty() || !ads) {
    ShowErrorToast();
    return;
  }
  engine::Ref<CharacterItemUI> self(this);
  CharacterData character = data;
  ads->ShowRewardedAd(
      [self, character] {
        if (!ListCharacterController::OwnCharacter(character)) return;
        if (CharacterItemUI* item = self.get(); item && item->data.characterID == character.characterID)
          item->ShowOwned(true);
      },
      [] { ShowErrorToast(); }, [] { ShowErrorToast(); }, true);
}

void CharacterItemUI::ShowCharacterDetail() {
  if (LevelController* level = LevelController::ins.get()) level->currentCharacterIndex = index;
  CharacterDetailUI* detail = characterDetailUI.get();
  if (!detail) detail = engine::FindObjectOfType<CharacterDetailUI>(true);
  if (detail) detail->Show(index, data);
}

void CharacterItemUI::RemapReferences(const engine::CloneMap& map) {
  map.Remap(imgIcon);
  map.Remap(gLock);
  map.Remap(gDetailButton);
  map.Remap(characterDetailUI);
}
