/*
 * Builds the leaderboard screen in code and registers that builder under the scene's name. Build
 * creates the controller first, then each part under one canvas root, and hands the controller
 * references to the parts it drives. The helpers return the component that the controller or
 * another part needs, and connect their own buttons. Creation order matters twice: later siblings
 * draw over earlier ones, and the name button needs the popup to exist. BuildButton is separate
 * from Build and puts an opener for this screen under any parent given.
 */
#include "online/leaderboards/LeaderboardScene.h"

#include <string>

#include "app/GameStatic.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "online/leaderboards/LeaderboardButtonController.h"
#include "online/leaderboards/LeaderboardController.h"
#include "online/leaderboards/LeaderboardItemController.h"
#include "online/support/PlayerNameButtonController.h"
#include "online/support/PlayerNamePopup.h"
#include "ui/PanelColours.h"
#include "ui/PanelParts.h"
#include "ui/ScreenCanvas.h"
#include "ui/SomethingWentWrong.h"
#include "ui/ToastHolder.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

namespace {

// Shared by the row template, its background and the list's cell size, so a change here keeps all
// three in step.
constexpr Vec2 kRowSize{480, 64};

// Captions are 60 high to fit inside the 64 of a row; callers choose only the width, the centre
// and the alignment.
engine::Text* RowCaption(const char* name, Transform* row, float width, float x, engine::TextAnchor alignment) {
  engine::Text* text = PanelParts::NewCaption(name, row, {width, 60}, {x, 0}, 26, alignment);
  text->color = PanelColours::kDarkText;
  return text;
}

// The row template, kept inactive outside the list so clearing the list
// never takes it.
GameObject* BuildRowTemplate(Transform* root) {
  // The columns are placed by their centres, measured from the middle of the 480 wide row: order
  // spans -230 to -170, name -160 to 80 and score 90 to 230. That leaves 10 between columns and 10
  // at each edge, so widening one means moving its neighbours.
  GameObject* row = engine::NewUIObject("LeaderboardRow", root, kRowSize, {});
  auto* item = row->AddComponent<LeaderboardItemController>();
  // Starts in the colour of other players' rows; Show sets the colour again whenever a row is
  // bound, which a reused row depends on.
  item->background =
      PanelParts::NewPicture("Background", row->transform(), kRowSize, {}, LeaderboardItemController::kOtherRow);
  item->txtOrder = RowCaption("Order", row->transform(), 60, -200, engine::TextAnchor::MiddleCenter);
  // A name of the field's 20 characters, or a longer one from the board,
  // draws smaller rather than losing its end.
  item->txtPlayerName =
      PanelParts::ShrinkToFit(RowCaption("Name", row->transform(), 240, -40, engine::TextAnchor::MiddleLeft), 14);
  item->textPlayerScore = RowCaption("Score", row->transform(), 140, 160, engine::TextAnchor::MiddleRight);
  row->SetActive(false);
  return row;
}

// The list: rows 64 high and 8 apart from 10 below its top, only those in
// view built (a board holds up to 100).
engine::RecyclingListView* BuildList(Transform* root) {
  // Rows repeat every 72 units (64 plus 8), so in a view 640 high the ninth row starts at 586 and
  // is cut off at the lower edge. A full board of 100 needs 10 + 6400 + 792 + 10 = 7212 units of
  // content.
  engine::Image* view = PanelParts::NewPicture("List", root, {500, 640}, {0, -20}, Color{0, 0, 0, 0.25f});
  // The view takes pointer hits itself, so a drag that begins in a gap between rows still lands on
  // the list.
  view->raycastTarget = true;
  engine::RecyclingListView* list = PanelParts::MakeRecyclingList(*view->gameObject());
  list->cellSize = kRowSize.y;
  list->spacing = 8;
  list->paddingStart = list->paddingEnd = 10;
  return list;
}

// The content label starts empty, because the message is supplied when a warning is shown. The
// panel starts inactive and its OK button hides it again.
SomethingWentWrong* BuildWarning(Transform* root) {
  GameObject* panel = PanelParts::NewPanel("SomethingWentWrong", root, {460, 260}, {}, PanelColours::kPanel);
  auto* warning = panel->AddComponent<SomethingWentWrong>();
  warning->txtContent = engine::NewLabel("Content", panel->transform(), {420, 150}, {0, 40}, "", 26);
  engine::Button* close =
      engine::NewButton("Close", panel->transform(), {160, 60}, {0, -80}, PanelColours::kButton, "OK", 26);
  close->onClick.AddPersistentListener("SomethingWentWrong.Hide", warning, &SomethingWentWrong::Hide);
  panel->SetActive(false);
  return warning;
}

// Save and Close are wired to the popup itself; the controller hears of the outcome through the
// callbacks it sets in Start. The buttons are 160 wide and centred at -90 and 90, which leaves a
// gap of 20 between them.
PlayerNamePopup* BuildNamePopup(Transform* root) {
  GameObject* panel = PanelParts::NewPanel("PlayerNamePopup", root, {480, 300}, {}, PanelColours::kPanel);
  auto* popup = panel->AddComponent<PlayerNamePopup>();
  engine::NewLabel("Title", panel->transform(), {440, 50}, {0, 100}, "Your name", 30);
  engine::InputField* field = PanelParts::NewInputField("NameField", panel->transform(), {400, 60}, {0, 20}, 380, 26);
  // The row's name caption is laid out with this limit in mind, so check its shrinking when
  // raising it.
  field->characterLimit = 20;
  popup->nameField = field;
  engine::Button* save =
      engine::NewButton("Save", panel->transform(), {160, 60}, {-90, -90}, PanelColours::kButton, "Save", 26);
  save->onClick.AddPersistentListener("PlayerNamePopup.SaveName", popup, &PlayerNamePopup::SaveName);
  engine::Button* close =
      engine::NewButton("Close", panel->transform(), {160, 60}, {90, -90}, PanelColours::kButton, "Close", 26);
  close->onClick.AddPersistentListener("PlayerNamePopup.Hide", popup, &PlayerNamePopup::Hide);
  panel->SetActive(false);
  return popup;
}

// Takes the popup as an argument because the edit button works on the same one the controller
// uses. In the 360 wide holder the name spans -170 to 70 and the button 75 to 175.
void BuildNameButton(Transform* root, PlayerNamePopup* popup) {
  GameObject* holder = engine::NewUIObject("PlayerNameButton", root, {360, 60}, {60, 330});
  auto* button = holder->AddComponent<PlayerNameButtonController>();
  button->playerNamePopup = popup;
  button->playerName = engine::NewLabel("PlayerName", holder->transform(), {240, 60}, {-50, 0}, "", 28);
  engine::Button* edit =
      engine::NewButton("Edit", holder->transform(), {100, 56}, {125, 0}, PanelColours::kButton, "Edit", 24);
  edit->onClick.AddPersistentListener("PlayerNameButtonController.OnPlayerNameEdittingButtonClicked", button,
                                      &PlayerNameButtonController::OnPlayerNameEdittingButtonClicked);
}

}  // namespace

void LeaderboardScene::Build() {
  GameObject::New("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = Color{0.08f, 0.06f, 0.16f, 1};
  GameObject::New("GameStatic")->AddComponent<GameStatic>()->currentScreen = ScreenKind::MAIN_MENU_SCREEN;
  // Added before the parts exist; the references below must all be set before its Start runs,
  // which reads the background and the popup.
  auto* controller = GameObject::New("LeaderboardController")->AddComponent<LeaderboardController>();

  engine::Canvas* canvas = ScreenCanvas::New();
  Transform* root = canvas->transform();
  // Created first so that it lies behind everything else. Its colour here is a placeholder that
  // the controller's Start replaces with the chosen tint.
  controller->background = PanelParts::NewPicture("Background", root, ScreenCanvas::kReferenceResolution, {}, Color{});
  engine::NewLabel("Title", root, {360, 70}, {40, 410}, "Leaderboard", 38);
  engine::Button* back = engine::NewButton("Back", root, {110, 64}, {-200, 410}, PanelColours::kButton, "Back", 26);
  back->onClick.AddPersistentListener("LeaderboardController.OnBackButtonClicked", controller,
                                      &LeaderboardController::OnBackButtonClicked);
  engine::RecyclingListView* list = BuildList(root);
  controller->leaderboardList = list;
  controller->leaderboardContainer = list->scrollRect->content->transform();
  // The list and the controller share one template object. It sits under the canvas root, not in
  // the list's content.
  controller->leaderboardPlayerPrefab = list->cellTemplate = BuildRowTemplate(root);
  controller->somethingWentWrong = BuildWarning(root);
  PlayerNamePopup* popup = BuildNamePopup(root);
  controller->playerNamePopup = popup;
  BuildNameButton(root, popup);
  // The popup over the name button, the toasts over everything.
  popup->transform()->SetAsLastSibling();
  // Must come after the SetAsLastSibling call: created earlier, the toasts would end up under the
  // popup.
  engine::NewUIObject("Toasts", root, {540, 200}, {0, 200})->AddComponent<ToastHolder>();
}

// The tint serves twice, as the button's own colour and as the background of the screen it opens.
// The opener's Start decides whether the button is visible.
void LeaderboardScene::BuildButton(Transform* parent, GameMode mode, Color tint, Vec2 position) {
  engine::Button* button = engine::NewButton("LeaderboardButton", parent, {110, 64}, position, tint, "Top", 26);
  auto* opener = button->gameObject()->AddComponent<LeaderboardButtonController>();
  opener->gameMode = mode;
  opener->leaderboardBackgroundColor = tint;
  button->onClick.AddPersistentListener("LeaderboardButtonController.OnClicked", opener,
                                        &LeaderboardButtonController::OnClicked);
}

// Passes the function itself without calling it, so nothing is built here. Registration has to
// come before any attempt to load the scene by this name.
void LeaderboardScene::Register() { engine::SceneRegistry::Register(std::string(kName), &LeaderboardScene::Build); }
