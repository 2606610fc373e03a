#pragma once
// CharacterSelectCell: one item of a selection list (CharacterSelect): an
// icon button with three marks (locked, selected, in use) and what the list
// shows while the item is selected (price, event, name, description). The
// list decides the marks (SelectionMarks).
//
// `characterModel` names the item: it is the key part of every stored value
// of the item and the name of its preview template.
//
// When the cell starts, a set `sprite` becomes the image's sprite with its
// aspect kept (an unset one keeps the image as placed), and an unset
// `BGSelect` is the nearest list among the cell's parents. Derived cells
// replace that start step.
#include <memory>
#include <string>

#include "cosmetics/CharacterResource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "ui/SelectionMarks.h"

namespace engine {
class Image;
}
class CharacterSelect;

class CharacterSelectCell : public engine::Component, public SelectionMarks {
  ENGINE_COMPONENT(CharacterSelectCell)

 public:
  engine::Ref<CharacterSelect> BGSelect;  // the owning list
  engine::Ref<engine::Image> image;
  std::string characterModel;
  std::shared_ptr<engine::Sprite> sprite;
  int coin = 0;         // 0 or less: no coin price
  std::string eventId;  // not empty: earned in the event whose scene this names
  std::string characterName;
  std::string characterDescription;
  bool canUnlockByAds = true;
  std::shared_ptr<::CharacterResource> characterResource;

  // The resource the cell was filled from, or a fresh empty one.
  std::shared_ptr<::CharacterResource> CharacterResource() const;
  void SetCharacterResource(std::shared_ptr<::CharacterResource> resource) { characterResource = std::move(resource); }

  // Fills the cell from a resource; the image follows when the cell starts.
  void Show(std::shared_ptr<::CharacterResource> resource);
  // The cell's button.
  void OnClick();
  const std::string& GetName() const { return characterModel; }

  // The one operation derived cells replace.
  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
