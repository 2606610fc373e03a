#pragma once
// CharacterItemUI: one character of the character-test list.
//
// SetInfo(index, character) shows the icon (its height fitted to the
// sprite at the image's width), the lock while the character is not owned
// and the detail button once it is.
// UnlockCharacter (the unlock button) asks AdsManager for a rewarded ad;
// OnUnlockRewarded, its success callback, owns the character with its first
// song (ListCharacterController::OwnCharacter), hides the lock and shows the
// detail button; a failed or skipped ad gives kErrorToast.
// ShowCharacterDetail stores the item's index as the play state's
// currentCharacterIndex, then shows the detail panel with the entry.
//
// Decisions:
// - An entry without songs can never be owned: its unlock button gives
//   kErrorToast and asks for no ad. Without an AdsManager the button gives
//   the same toast.
// - The ad's callbacks hold a Ref to the item; a watched ad whose item is
//   gone still owns the character.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "modes/charactertest/CharacterData.h"

class CharacterDetailUI;

class CharacterItemUI : public engine::Component {
  ENGINE_COMPONENT(CharacterItemUI)

 public:
  static constexpr std::string_view kErrorToast = "There is an error happened, please try again!";

  int id = -1;  // the character's index in the list
  engine::Ref<engine::Image> icon;
  CharacterData data;
  engine::Ref<engine::GameObject> iconLock;
  engine::Ref<engine::GameObject> btnDetail;
  engine::Ref<CharacterDetailUI> characterDetailUI;  // found in the scene when unset

  void SetInfo(int index, const CharacterData& character);
  void ShowCharacterDetail();
  void UnlockCharacter();
  void OnUnlockRewarded();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ShowOwned(bool owned);
};
