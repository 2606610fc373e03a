/*
 * Builds a song-list screen in code and registers the scenes that use it. Registration ties a
 * scene name to a builder; the builder picks a mode, a title and cell templates and passes them to
 * the shared build routine. That routine creates the controllers, then the canvas and its
 * children, and links them by pointers and listeners. The order of creation matters throughout,
 * since later siblings on the canvas draw over earlier ones.
 */
#include "select/SongListScene.h"

#include <string>

#include "ads/BannerArea.h"
#include "app/GameStatic.h"
#include "app/SceneController.h"
#include "cosmetics/BoostItemPanel.h"
#include "cosmetics/SelectGunPanel.h"
#include "rewards/boosts/BoostItemRow.h"
#include "rewards/coins/CoinView.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "modes/freeplay/FreePlayController.h"
#include "modes/freeplay/FreePlayScene.h"
#include "modes/freeplay/SongOptionPopupView.h"
#include "select/ListSongController.h"
#include "select/ShottingGameSongUI.h"
#include "select/SkipstoneSongUI.h"
#include "select/SongCellTemplates.h"
#include "select/SongDiscAvatar.h"
#include "select/SongUI.h"
#include "ui/CommonPopupView.h"
#include "ui/PanelColours.h"
#include "ui/PanelParts.h"
#include "ui/ScreenCanvas.h"
#include "ui/ToastHolder.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

namespace {


// A template kept inactive under the list, as wide as the list.
SongUI* KeepTemplate(SongUI* cell) {
  // A factory may return no cell; the null then passes through to the prefab field.
  if (!cell) return nullptr;
  cell->gameObject()->SetActive(false);
  return cell;
}

engine::InputField* BuildSearchBox(Transform* root) {
  engine::InputField* field = PanelParts::NewInputField("Search", root, {440, 60}, {40, 330}, 420, 26);
  PanelParts::AddPlaceholder(*field, "Search a song or singer", 24);
  return field;
}

// The list is centred at y -80 and 640 high, so its top edge is at -80 + 320 = 240, clear of the
// search box, whose lower edge is at 330 - 30 = 300.
engine::RecyclingListView* BuildList(Transform* root) {
  GameObject* view = engine::NewUIObject("List", root, SongListScene::kListSize, SongListScene::kListPosition);
  view->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0.25f};
  return PanelParts::MakeRecyclingList(*view);
}

// A mode's list of `Cell` rows, in the mode the cell names.
template <class Cell>
void RegisterModeList(std::string_view sceneName, const char* title) {
  // The lambda copies only the pointer, not the characters, so `title` must outlive the
  // registration; the string literals passed by Register do.
  engine::SceneRegistry::Register(std::string(sceneName), [title] {
    // The scene's mode and its cells' mode both come from `Cell::kCell`, so the two can't
    // disagree.
    SongListScene::Build(Cell::kCell.mode, title,
                         SongListScene::CellTemplates::Of(Cell::kCell.mode, [](GameObject& root) -> SongUI* {
                           // This lambda captures nothing, which is what lets it convert to the
                           // plain function pointer CellFactory; a capture here would not compile.
                           return root.AddComponent<Cell>();
                         }));
  });
}

}  // namespace

// Every object is made before something points to it: the list view before the templates and the
// song controller, and that controller before the two objects that refer to it at the end of the
// wiring.
void SongListScene::Build(GameMode mode, const std::string& title, const CellTemplates& templates) {
  GameObject::New("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = Color{0.08f, 0.06f, 0.16f, 1};

  auto* controller = GameObject::New("FreePlayController")->AddComponent<FreePlayController>();
  controller->gameMode = mode;
  auto* statics = GameObject::New("GameStatic")->AddComponent<GameStatic>();
  statics->currentScreen = ScreenKind::MAIN_MENU_SCREEN;

  engine::Canvas* canvas = ScreenCanvas::New();
  Transform* root = canvas->transform();

  GameObject* background = engine::NewUIObject("Background", root, {0, 0});
  background->rectTransform()->StretchToParent();
  auto* backdrop = background->AddComponent<engine::Image>();
  backdrop->color = Color{0.12f, 0.1f, 0.22f, 1};
  // The backdrop covers the whole canvas but is only decoration, so it takes no part in hit tests.
  backdrop->raycastTarget = false;
  engine::NewLabel("Title", root, {360, 70}, {40, 420}, title, 36);

  engine::Button* back = engine::NewButton("Back", root, {100, 70}, {-210, 420}, PanelColours::kButton, "Back", 26);
  back->onClick.AddPersistentListener("FreePlayController.OnBackButtonClick", controller,
                                      &FreePlayController::OnBackButtonClick);

  engine::InputField* search = BuildSearchBox(root);
  engine::RecyclingListView* list = BuildList(root);
  Transform* listTransform = list->transform();

  // Centred at y 200, the message lies within the list's area, and being created after the list it
  // draws over the rows.
  engine::Text* inform = engine::NewLabel("InformText", root, {400, 60}, {0, 200}, "No song found", 28);
  inform->gameObject()->SetActive(false);

  auto* songs = GameObject::NewUI("ListSongController", root)->AddComponent<ListSongController>();
  songs->gameMode = mode;
  songs->currentTab = ListSongController::ALL_SONGS;
  songs->scroller = list;
  songs->searchInputField = search;
  songs->informText = engine::Ref<GameObject>(inform->gameObject());
  // Either template function may be empty, and calling an empty std::function throws, so each is
  // tested first and its prefab fields are left alone when it is missing.
  if (templates.cell) {
    songs->songPrefab = KeepTemplate(templates.cell(listTransform, false));
    songs->songPrefabNew = KeepTemplate(templates.cell(listTransform, true));
  }
  if (templates.notice) songs->textNoticeSongPrefab = KeepTemplate(templates.notice(listTransform));
  // The listener drops the new text it receives, as the search method takes no argument. The cast
  // holds only while the target registered here is a ListSongController.
  search->onValueChanged.AddPersistentListener(
      "ListSongController.searchSongValueChange", songs,
      [](engine::Object* target, std::string) { static_cast<ListSongController*>(target)->searchSongValueChange(); });
  // Both the scene's controller and the GameStatic object get the same list, so a replacement has
  // to be set in both places.
  controller->listSongController = songs;
  statics->listSongController = songs;

  GameObject::New("SongDiscAvatar")->AddComponent<SongDiscAvatar>();
  CoinView::Build(root, kCoinViewPosition);
  BoostItemRow::Build(root, kBoostsPosition);
  // After the boost row, so the customisation view it opens draws above it.
  BoostItemPanel::Build(root);
  if (mode == GameMode::FreePlayShottingGame) SelectGunPanel::Build(root);  // the "Guns" button and its panel
  // Over all of the list's screen (its dimming covers the boosts and the
  // shortcut row too), under the toasts and the common popup.
  SongOptionPopupView::Build(root);
  // The toast area and the common popup come after the option popup so that they stay visible over
  // it; moving a line in this run changes what covers what.
  engine::NewUIObject("Toasts", root, {540, 200}, {0, 200})->AddComponent<ToastHolder>();
  CommonPopupView::Build(root);
  BannerArea::AddToScreen(root);  // the bottom banner's strip
}

// The mode and the function pointer are captured by value, so the returned functions stay usable
// after this call ends. A null `addCell` is passed on as it is and yields plain SongUI cells.
SongListScene::CellTemplates SongListScene::CellTemplates::Of(GameMode mode, SongCellTemplates::CellFactory addCell) {
  return {[mode, addCell](Transform* parent, bool withOption) {
            return SongCellTemplates::BuildSongCell(parent, mode, withOption, addCell);
          },
          [](Transform* parent) { return SongCellTemplates::BuildNoticeCell(parent); }};
}

void SongListScene::Register() {
  engine::SceneRegistry::Register(std::string(SceneController::SCENE_LEVEL_SELECT), [] { FreePlayScene::Build(); });
  RegisterModeList<SkipstoneSongUI>(SceneController::SCENE_LEVEL_SELECT_SKIPSTONE, "Skipstone");
  RegisterModeList<ShottingGameSongUI>(SceneController::SCENE_LEVEL_SELECT_SHOTTING_GAME, "Shooting");
}
