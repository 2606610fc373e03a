/*
 * Assembles the shortcut row in code: the customisation view is built first, then an inactive row
 * whose buttons are laid out left to right and wired to the group, and finally the row is
 * activated. Activation comes last because it triggers the group's own setup, which reads
 * buttonCharacter.
 */
#include "cosmetics/BoostItemPanel.h"

#include <string>

#include "cosmetics/BoostItemUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "select/CustomisationView.h"
#include "ui/PanelColours.h"

namespace BoostItemPanel {

BoostItemUI* Build(engine::Transform* canvas) {
  CustomisationView::Build(canvas);
  engine::GameObject* row = engine::NewUIObject("BoostItemUI", canvas, {540, kRowHeight}, {0, kRowY});
  // Built inactive so the group's first activation, after its button is
  // set, decides whether it shows.
  row->SetActive(false);
  auto* group = row->AddComponent<BoostItemUI>();
  constexpr float kWidth = 64;
  // Centre of the first button: -270 is the row's left edge, so -270 + 32 + 2 = -236. Each call of
  // the lambda moves on by 67, which puts the eighth centre at 233 and its right edge at 265,
  // inside the row's 270.
  float x = -270 + kWidth / 2 + 2;
  auto button = [&](const char* name, const char* caption) {
    engine::Button* made =
        engine::NewButton(name, row->transform(), {kWidth, kRowHeight}, {x, 0}, PanelColours::kButton, caption, 11);
    x += kWidth + 3;
    return made;
  };
  // Gets no listener here; BoostItemUI::Awake adds it.
  group->buttonCharacter = button("Characters", "Chars");
  button("Companions", "Comp")
      ->onClick.AddPersistentListener("BoostItemUI.OnClickCharacter", group, &BoostItemUI::OnClickCharacter,
                                      std::string("GF-"));
  button("Opponents", "Opp")
      ->onClick.AddPersistentListener("BoostItemUI.OnClickCharacter", group, &BoostItemUI::OnClickCharacter,
                                      std::string("OP-"));
  struct Entry {
    const char* name;
    const char* caption;
    const char* action;
    void (BoostItemUI::*open)();
  };
  const Entry entries[] = {
      {"Heroes", "Heroes", "BoostItemUI.OnClickListHeroes", &BoostItemUI::OnClickListHeroes},
      {"HealthBars", "Bars", "BoostItemUI.OnClickListHealthBars", &BoostItemUI::OnClickListHealthBars},
      {"Songs", "Songs", "BoostItemUI.OnClickListSongs", &BoostItemUI::OnClickListSongs},
      {"Notes", "Notes", "BoostItemUI.OnClickListNotes", &BoostItemUI::OnClickListNotes},
      {"Maps", "Maps", "BoostItemUI.OnClickListMaps", &BoostItemUI::OnClickListMaps},
  };
  // Table order is screen order, since each call takes the next x.
  for (const Entry& entry : entries) button(entry.name, entry.caption)->onClick.AddPersistentListener(entry.action, group, entry.open);
  row->SetActive(true);
  return group;
}

}  // namespace BoostItemPanel
