#pragma once
// CharacterDetailUI: the detail popup of one character of the character-
// test list: the character's icon and id, and one song row per id of its
// `songIds`, each a CharacterTestSongUI copied from `songUIPrefab` (an
// inactive cell) under `listSongContainer`, named after its song id, in
// list order. A character item's detail button reaches it through
// CharacterItemUI::characterDetailUI.
//
// Show(position, data): for a position other than the one shown last
// (`index`, -1 at first, so the first Show always builds): the icon (its
// height fitted to the sprite) and the name, every row removed, then for
// each song id at place i the song the play state's current list holds
// (LevelController::GetSong; the character-test catalogue in this mode), a
// row given the character and SetInfo(i + 1 as text, the song, its stars,
// its ads left, not a favourite, its lock, its ads needed), the lock rule
// being the row's own (CharacterTestSongUI::CharacterLockState). The same
// position only shows the popup again: the rows stay as they were built.
// Either way `panel` shows. Hide hides `panel`; rows and `index` stay.
//
// Decision: an id the current list lacks gets no row, with the warning
// "Character test: no song <id> for <character>".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/charactertest/CharacterData.h"

class CharacterDetailUI : public engine::Component {
  ENGINE_COMPONENT(CharacterDetailUI)

 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> tName;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Transform> listSongContainer;
  engine::Ref<engine::GameObject> songUIPrefab;
  int index = -1;
  CharacterData data;

  void Show(int characterIndex, const CharacterData& character);
  void Hide();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void BuildRows();
};
