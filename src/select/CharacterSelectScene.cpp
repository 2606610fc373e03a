/*
 * Builds the character-test selection screen in code and registers that builder under the scene's
 * name. Build creates the controllers first, then the canvas, and finally hands the list
 * controller its grid, item template and detail popup. The two helpers return inactive parts, an
 * item card to copy and a popup whose panel starts hidden, with their buttons already bound to the
 * components they create.
 */
#include "select/CharacterSelectScene.h"

#include <string>

#include "app/GameStatic.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "modes/charactertest/CharacterDetailUI.h"
#include "modes/charactertest/CharacterTestSongUI.h"
#include "modes/charactertest/ListCharacterController.h"
#include "select/CharacterItemUI.h"
#include "select/SelectCharacterController.h"
#include "select/SongCellTemplates.h"
#include "select/SongUI.h"
#include "ui/PanelColours.h"
#include "ui/PanelParts.h"
#include "ui/ScreenCanvas.h"
#include "ui/ToastHolder.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {

const Color kItemColour{0.2f, 0.17f, 0.33f, 1};
// The detail popup: the character's icon and name above its song rows (room
// for two), the close button below them.
constexpr engine::Vec2 kDetailSize{540, 850};
// A height of 850 centred at -55 spans -480 to 370: from the bottom of the 960-high holder up to
// the lower edge of the title, which lies at 410 - 40 = 370.
constexpr engine::Vec2 kDetailPosition{0, -55};
// Two rows plus the one gap between them; the 10 must match the column's `spacing` in BuildDetail.
constexpr float kSongsHeight = 2 * SongCellTemplates::kRowHeight + 10;

GameObject* BuildItemTemplate(Transform* parent) {
  GameObject* root = PanelParts::NewPanel("ItemTemplate", parent, {220, 260}, {}, kItemColour);
  auto* item = root->AddComponent<CharacterItemUI>();
  item->icon = engine::NewUIObject("Icon", root->transform(), {160, 160}, {0, 30})->AddComponent<engine::Image>();
  // The lock covers the whole 220 by 260 card. Its button and the detail button share one size and
  // place, which works because the item shows only one of them at a time.
  GameObject* lock = PanelParts::NewPanel("Lock", root->transform(), {220, 260}, {}, PanelColours::kCardLock);
  engine::NewButton("Unlock", lock->transform(), {180, 56}, {0, -90}, PanelColours::kButton, "Watch ad", 22)
      ->onClick.AddPersistentListener("CharacterItemUI.UnlockCharacter", item, &CharacterItemUI::UnlockCharacter);
  item->iconLock = lock;
  engine::Button* detail = engine::NewButton("Detail", root->transform(), {180, 56}, {0, -90}, PanelColours::kButton,
                                             "Detail", 22);
  detail->onClick.AddPersistentListener("CharacterItemUI.ShowCharacterDetail", item,
                                        &CharacterItemUI::ShowCharacterDetail);
  item->btnDetail = detail->gameObject();
  // Only a pattern for copies, so it must not appear itself; a copy has to be activated before it
  // can be seen.
  root->SetActive(false);
  return root;
}

CharacterDetailUI* BuildDetail(Transform* root) {
  GameObject* holder = engine::NewUIObject("CharacterDetail", root, {540, 960});
  // The component sits on the holder, not on the panel, so it stays active while the panel is
  // hidden.
  auto* detail = holder->AddComponent<CharacterDetailUI>();
  GameObject* panel = PanelParts::NewPanel("Panel", holder->transform(), kDetailSize, kDetailPosition, kItemColour);
  detail->icon = engine::NewUIObject("Icon", panel->transform(), {120, 120}, {-170, 340})->AddComponent<engine::Image>();
  detail->tName = engine::NewLabel("Name", panel->transform(), {300, 60}, {70, 340}, "", 30);
  GameObject* songs = engine::NewUIObject("Songs", panel->transform(), {SongCellTemplates::kWidth, kSongsHeight}, {0, -35});
  auto* column = songs->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 10;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  // With control and expansion off, the rows keep their own size and stack from the top instead of
  // stretching to fill the column.
  column->childControlWidth = column->childControlHeight = false;
  column->childForceExpandWidth = column->childForceExpandHeight = false;
  detail->listSongContainer = songs->transform();
  engine::NewButton("Close", panel->transform(), {160, 60}, {0, -385}, PanelColours::kButton, "Close", 24)
      ->onClick.AddPersistentListener("CharacterDetailUI.Hide", detail, &CharacterDetailUI::Hide);
  // The row template, kept inactive beside the popup.
  SongUI* row = SongCellTemplates::BuildSongCell(holder->transform(), GameMode::CharacterTest, false,
                                                 [](GameObject& cell) -> SongUI* {
                                                   // The factory decides the row's concrete type: the
                                                   // builder handles it as a SongUI, while copies of
                                                   // the row carry CharacterTestSongUI.
                                                   return cell.AddComponent<CharacterTestSongUI>();
                                                 });
  row->gameObject()->SetActive(false);
  detail->songUIPrefab = row->gameObject();
  panel->SetActive(false);
  detail->panel = panel;
  return detail;
}

}  // namespace

void CharacterSelectScene::Build() {
  GameObject::New("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = Color{0.07f, 0.08f, 0.16f, 1};
  GameObject::New("GameStatic")->AddComponent<GameStatic>()->currentScreen = ScreenKind::MAIN_MENU_SCREEN;
  // Created before the interface exists; its references are filled further down, so all three
  // assignments must stay in this function.
  auto* list = GameObject::New("ListCharacter")->AddComponent<ListCharacterController>();
  auto* controller = GameObject::New("SelectCharacterController")->AddComponent<SelectCharacterController>();

  engine::Canvas* canvas = ScreenCanvas::New();
  Transform* root = canvas->transform();

  engine::NewLabel("Title", root, {360, 80}, {40, 410}, "Character test", 38);
  engine::NewButton("Back", root, {110, 64}, {-200, 410}, PanelColours::kButton, "Back", 26)
      ->onClick.AddPersistentListener("SelectCharacterController.OnBackButtonClick", controller,
                                      &SelectCharacterController::OnBackButtonClick);

  GameObject* grid = engine::NewUIObject("Characters", root, {480, 560}, {0, 60});
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  // Same size as the item card. Two columns need 2 * 220 + 20 = 460 of the 480 width, and two rows
  // need 2 * 260 + 20 = 540 of the 560 height.
  layout->cellSize = {220, 260};
  layout->spacing = {20, 20};
  list->tContent = grid->transform();
  // Parented to the canvas root instead of the grid, so the template is not among the grid's
  // children.
  list->itemTemplate = BuildItemTemplate(root);
  list->characterDetailUI = BuildDetail(root);

  engine::NewUIObject("Toasts", root, {540, 200}, {0, 200})->AddComponent<ToastHolder>();
}

// Only hands over the function's address; nothing is built until the registry calls it, so this
// must run before the scene is first loaded by name.
void CharacterSelectScene::Register() {
  engine::SceneRegistry::Register(std::string(SceneController::SCENE_LEVEL_SELECT_CHARACTER_TEST),
                                  &CharacterSelectScene::Build);
}
