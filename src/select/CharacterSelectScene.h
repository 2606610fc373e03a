#pragma once
// CharacterSelectScene: the builder of the character-test selection scene
// "CharacterSelect".
//
//   "Main Camera"
//   "GameStatic": GameStatic (MAIN_MENU_SCREEN)
//   "ListCharacter": ListCharacterController, created before the scene
//       controller so that its Start registers it first
//   "SelectCharacterController": SelectCharacterController
//   "Canvas" (540 x 960 reference):
//     "Title", "Back" (OnBackButtonClick)
//     "Characters": the item grid; "ItemTemplate" (inactive) is the item
//         copied per character: "Icon", "Lock", "Unlock" (the item's
//         UnlockCharacter, under "Lock") and "Detail" (ShowCharacterDetail)
//     "CharacterDetail": CharacterDetailUI with its inactive "Panel"
//     "Toasts" (ToastHolder)
#include <string_view>

class CharacterSelectScene {
 public:
  CharacterSelectScene() = delete;

  static void Build();
  static void Register();
};
