#pragma once
// CollectionListSelect: what the customisation view's collection lists (the
// character lists and the custom-object lists) add alike to the selection
// base: a cell template copied once per item of a collection asset, a
// guide line that names items no ad may unlock, and a still preview (the
// cell's icon in `imgCharacterAvatar`, aspect kept, the live holder hidden)
// for items that show no live copy. The avatar image hides with the list.
#include <string>
#include <string_view>

#include "select/CharacterSelect.h"
#include "select/CharacterSelectCell.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class CollectionListSelect : public CharacterSelect {
 public:
  engine::Ref<CharacterSelectCell> characterResourcePrefab;
  std::string collectionResourcePath;
  engine::Ref<engine::Image> imgCharacterAvatar;
  engine::Ref<engine::Text> guideText;

  // Asks the engine to release the assets nothing references.
  void ClearCollection();

  void OnDisable() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  // The guide line for a cell that no ad may unlock.
  virtual std::string_view EventOnlyText() const = 0;

  engine::Routine SelectCell(engine::Ref<CharacterSelectCell> cell) override;
  void ShowAvatar(const CharacterSelectCell& cell);
  void ShowAvatarImage(bool shown);
};
