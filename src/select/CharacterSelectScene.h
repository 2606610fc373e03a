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
//     "CharacterDetail": CharacterDetailUI with its inactive "Panel" ("Icon",
//         "Name", the song rows "Songs" (each named after its song id) and
//         "Close" (Hide)), and the inactive row template "SongCell", a
//         CharacterTestSongUI of SongCellTemplates
//     "Toasts" (ToastHolder)
#include <string_view>

class CharacterSelectScene {
 public:
  CharacterSelectScene() = delete;

  static void Build();
  static void Register();
};
