#pragma once
// CharacterItemUI: one character of the character-test list.
//
// SetInfo(index, character) shows the icon, the lock icon while the
// character is not owned and the detail button once it is.
// UnlockCharacter (the unlock button) asks AdsManager for a rewarded ad: a
// watched ad owns the character with its first song
// (ListCharacterController::OwnCharacter), hides the lock and shows the
// detail button; a failed or skipped ad gives kErrorToast.
// ShowCharacterDetail stores the item's index as the play state's
// currentCharacterIndex and shows the detail panel with the entry.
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

  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::GameObject> gLock;
  engine::Ref<engine::GameObject> gDetailButton;
  engine::Ref<CharacterDetailUI> characterDetailUI;  // found in the scene when unset
  int index = -1;
  CharacterData data;

  void SetInfo(int characterIndex, const CharacterData& character);
  void UnlockCharacter();
  void ShowCharacterDetail();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ShowOwned(bool owned);
};
