/*
 * Extends the shared song list screen with the free-play parts. Build lets SongListScene make the
 * screen, finds the controller and its list there, adds the tab row, unlock panel and leaderboard
 * button beside the list, and finally orders siblings so that popups stay on top. The tab row gets
 * hidden template tabs and the search box by reference; the unlock panel is wired to the
 * controller that shows and hides it.
 */
#include "modes/freeplay/FreePlayScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "modes/freeplay/FreePlayController.h"
#include "modes/freeplay/FreePlayTabHeader.h"
#include "modes/freeplay/FreePlayTabHeaderController.h"
#include "select/ListSongController.h"
#include "select/SongCellTemplates.h"
#include "select/SongListScene.h"
#include "select/SongUI.h"
#include "online/leaderboards/LeaderboardScene.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

namespace {

const Color kTabColour{0.25f, 0.2f, 0.4f, 1};
const Color kHighlightColour{0.95f, 0.75f, 0.2f, 1};

// Builds one tab as a button with a highlight bar, an optional icon at the left and a label in the
// remaining width. The label starts empty, and the highlight starts hidden but is registered in
// listObjActive.
FreePlayTabHeader* BuildTab(const std::string& name, Transform* parent, Vec2 size, bool withIcon) {
  GameObject* go = engine::NewUIObject(name, parent, size);
  go->AddComponent<engine::Image>()->color = kTabColour;
  go->AddComponent<engine::Button>();
  auto* tab = go->AddComponent<FreePlayTabHeader>();
  // The bar is 6 high, so its centre lies 3 above the tab's lower edge: for a height of 52 that is
  // y = -23.
  GameObject* active = engine::NewUIObject("Active", go->transform(), {size.x, 6}, {0, -size.y / 2 + 3});
  active->AddComponent<engine::Image>()->color = kHighlightColour;
  // Decorations opt out of raycasts, leaving the tab's own image to take the pointer for the
  // button.
  active->GetComponent<engine::Image>()->raycastTarget = false;
  active->SetActive(false);
  tab->listObjActive.emplace_back(active);
  const float iconWidth = withIcon ? 36 : 0;
  if (withIcon) {
    // Left edge plus a margin of 4 plus half the icon: on a tab 112 wide the centre is x = -34.
    auto* icon = engine::NewUIObject("Icon", go->transform(), {iconWidth, iconWidth}, {-size.x / 2 + 4 + iconWidth / 2, 0})
                     ->AddComponent<engine::Image>();
    icon->raycastTarget = false;
    icon->color = Color{1, 1, 1, 1};
    tab->icon = icon;
  }
  // The label is shifted right by half the icon's width: 112 wide with an icon gives a label of 70
  // centred at 18, and 78 without one gives 72 centred at 0.
  engine::Text* label =
      engine::NewLabel("Label", go->transform(), {size.x - iconWidth - 6, size.y}, {iconWidth / 2, 0}, "", 18);
  label->raycastTarget = false;
  tab->text = label;
  return tab;
}

// The list's search box shares the row with the tabs.
void FitSearchBox(GameObject& box) {
  box.rectTransform()->set_sizeDelta(FreePlayScene::kSearchSize);
  for (int i = 0; i < box.transform()->childCount(); ++i) {
    GameObject* child = box.transform()->GetChild(i)->gameObject();
    // The box's direct children are sized to match, 10 narrower than the box, so 130 by 52.
    if (engine::RectTransform* rect = child->rectTransform())
      rect->set_sizeDelta({FreePlayScene::kSearchSize.x - 10, FreePlayScene::kSearchSize.y});
    if (auto* text = child->GetComponent<engine::Text>()) text->fontSize = 18;
  }
}

}  // namespace

FreePlayTabHeaderController* FreePlayScene::BuildTabRow(Transform* root, ListSongController* list) {
  GameObject* row = engine::NewUIObject("TabRow", root, FreePlayScene::kRowSize, FreePlayScene::kRowPosition);
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = FreePlayScene::kRowSpacing;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  // The layout only places its children and does not resize them, so tabs of different widths and
  // the search box keep the sizes set here.
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  auto* tabs = row->AddComponent<FreePlayTabHeaderController>();
  tabs->listSongController = list;

  GameObject* templates = engine::NewUIObject("TabTemplates", root, {0, 0});
  // Switched off before any tab is added, so the templates are never active in the scene.
  templates->SetActive(false);
  tabs->tabAllTemplate = BuildTab("TabAll", templates->transform(), FreePlayScene::kTabSize, false);
  tabs->tabNewTemplate = BuildTab("TabNew", templates->transform(), FreePlayScene::kTabSize, false);
  tabs->tabFavoriteTemplate = BuildTab("TabFavorite", templates->transform(), {96, 52}, false);
  tabs->tabHeaderTemplate = BuildTab("TabWeek", templates->transform(), FreePlayScene::kWeekTabSize, true);
  // A missing list or search box is tolerated: the row is still built, with gSearchBox left unset.
  if (engine::InputField* search = list ? list->searchInputField.get() : nullptr) {
    FitSearchBox(*search->gameObject());
    tabs->gSearchBox = search->gameObject();
  }
  return tabs;
}

namespace {

void BuildUnlockSong(Transform* root, FreePlayController* controller) {
  GameObject* panel = engine::NewUIObject("UnlockSong", root, {0, 0});
  // Stretched over the whole parent, so the translucent black image dims the screen behind the
  // cell.
  panel->rectTransform()->StretchToParent();
  panel->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0.7f};
  SongUI* cell = SongCellTemplates::BuildSongCell(panel->transform(), GameMode::FreePlay, false);
  cell->gameObject()->set_name("Cell");
  engine::Button* close = engine::NewButton("Close", panel->transform(), {160, 64}, {0, -220}, kTabColour, "Close", 26);
  close->onClick.AddPersistentListener("FreePlayController.hideUnlockSongScreen", controller,
                                       &FreePlayController::hideUnlockSongScreen);
  // Stays hidden until the controller presents a song; the two references below are what it fills
  // and scales then.
  panel->SetActive(false);
  controller->unlockSongScreen = panel;
  controller->unlockSongUI = cell;
}

}  // namespace

void FreePlayScene::Build() {
  SongListScene::Build(GameMode::FreePlay, "Free Play", SongListScene::CellTemplates::Of(GameMode::FreePlay));
  // The lookup has to follow SongListScene::Build, which creates the screen; without a controller
  // or list nothing is added to it.
  auto* controller = engine::FindObjectOfType<FreePlayController>(true);
  ListSongController* list = controller ? controller->listSongController.get() : nullptr;
  if (!list) return;
  Transform* root = list->transform()->parent();
  BuildTabRow(root, list);
  BuildUnlockSong(root, controller);
  LeaderboardScene::BuildButton(root, GameMode::FreePlay, kLeaderboardTint, kLeaderboardPosition);
  // They sit under the song-option popup, the toasts and the common popup.
  if (Transform* popup = root->Find("SongOptionPopup")) {
    // Read once and reused: each part inserted at this index pushes the earlier ones and the popup
    // up. With the popup at 5 the result is TabRow 5, TabTemplates 6, UnlockSong 7 and popup 8, so
    // the unlock panel also covers the tabs.
    const int below = popup->GetSiblingIndex();
    for (const char* name : {"UnlockSong", "TabTemplates", "TabRow"})
      if (Transform* part = root->Find(name)) part->SetSiblingIndex(below);
  }
}
