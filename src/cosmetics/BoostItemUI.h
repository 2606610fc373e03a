#pragma once
// BoostItemUI: the shortcut buttons beside a song list's boost items that
// open the cosmetic lists in place: `buttonCharacter` opens the hero list,
// OnClickCharacter(selectId) any character list by its selection id, and
// the five list buttons the customisation view's lists. Lists and the view
// are found among the loaded scenes' objects, inactive ones included, and
// open in place: the hidden view that holds them shows first. A screen
// without them, or an id no list has, does nothing.
//
// When the group first becomes active it hides itself in the two
// character-test modes and shows itself otherwise; the character click is
// wired either way.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

class BoostItemUI : public engine::Component {
  ENGINE_COMPONENT(BoostItemUI)

 public:
  engine::Ref<engine::Button> buttonCharacter;

  void OnClickCharacter(std::string selectId);
  void OnClickListHeroes();
  void OnClickListHealthBars();
  void OnClickListSongs();
  void OnClickListNotes();
  void OnClickListMaps();

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  bool CanShow() const;
  bool wired_ = false;
};
