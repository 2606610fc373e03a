/*
 * Opens cosmetic lists from the shortcut row. Character lists are looked up by selection id and
 * opened directly, while the five list buttons share one helper that finds the customisation view,
 * reveals it and then calls the matching opener.
 */
#include "cosmetics/BoostItemUI.h"

#include "app/GameMode.h"
#include "app/LevelController.h"
#include "cosmetics/CharacterResourceCollectionController.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "select/SelectCharacterViewUI.h"

namespace {

// The list opens in place: the screen's hidden view that holds it shows.
void ShowAncestors(engine::GameObject& object) {
  // Starts at the parent, so the object's own active state is left to the caller.
  for (engine::Transform* up = object.transform()->parent(); up; up = up->parent())
    if (!up->gameObject()->activeSelf()) up->gameObject()->SetActive(true);
}

template <class Open>
void WithView(Open open) {
  // Passing true includes inactive objects, needed because the view normally starts hidden.
  SelectCharacterViewUI* view = engine::FindObjectOfType<SelectCharacterViewUI>(true);
  if (!view) return;
  ShowAncestors(*view->gameObject());
  view->gameObject()->SetActive(true);
  open(*view);
}

}  // namespace

// Hiding the row does not end the method, so the click is wired even in the test modes. The wired_
// flag keeps a repeated call from adding a second listener, which would open the list twice per
// click.
void BoostItemUI::Awake() {
  gameObject()->SetActive(CanShow());
  if (wired_) return;
  wired_ = true;
  if (engine::Button* button = buttonCharacter.get()) {
    // The listener holds a Ref and tests it at each click, instead of relying on a raw this.
    engine::Ref<BoostItemUI> self(this);
    button->onClick.AddListener([self] {
      if (self) self->OnClickCharacter("");
    });
  }
}

bool BoostItemUI::CanShow() const {
  // Without a level controller there is no mode to check, so the row shows.
  if (!LevelController::ins) return true;
  const GameMode mode = LevelController::ins->gameMode;
  return mode != GameMode::CharacterTest && mode != GameMode::CharacterTestV2;
}

void BoostItemUI::OnClickCharacter(std::string selectId) {
  // Only the first list with an equal id opens; the search stops there.
  for (CharacterResourceCollectionController* list : engine::FindObjectsOfType<CharacterResourceCollectionController>(true))
    if (list->selectId == selectId) {
      ShowAncestors(*list->gameObject());
      list->Open();
      return;
    }
}

void BoostItemUI::OnClickListHeroes() { WithView([](SelectCharacterViewUI& v) { v.OpenListHeroes(); }); }
void BoostItemUI::OnClickListHealthBars() { WithView([](SelectCharacterViewUI& v) { v.OpenListHealthBars(); }); }
void BoostItemUI::OnClickListSongs() { WithView([](SelectCharacterViewUI& v) { v.OpenListSongs(); }); }
void BoostItemUI::OnClickListNotes() { WithView([](SelectCharacterViewUI& v) { v.OpenListNotes(); }); }
void BoostItemUI::OnClickListMaps() { WithView([](SelectCharacterViewUI& v) { v.OpenListMaps(); }); }

void BoostItemUI::RemapReferences(const engine::CloneMap& map) { map.Remap(buttonCharacter); }
