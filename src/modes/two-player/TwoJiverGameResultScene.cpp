/*
 * Assembles the two-player result scene in code and wires its parts together. Build creates the
 * controller first, because BuildPanel needs it to attach the Home button and to store the
 * finished panel in it. The verdict, the cards and the button row are created inactive, and
 * TwoJiverGameResult turns them on during its reveal. Notifications, toasts and the common popup
 * are then added under the same canvas root.
 */
#include "modes/two-player/TwoJiverGameResultScene.h"

#include <string>

#include "achievements/AchievementSceneSet.h"
#include "app/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "hud/HudBuildParts.h"
#include "hud/ResultScreenParts.h"
#include "modes/two-player/TwoJiverGameResult.h"
#include "modes/two-player/TwoJiverGameResultController.h"
#include "ui/CommonPopupView.h"
#include "ui/ToastHolder.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vec2;

// The band below the Home and Replay row (which ends 312 below the centre)
// down to the screen's bottom edge: two rows of three.
constexpr AchievementNotificationPanel::Band kNotificationBand{{528, 156}, {0, -400}, 3};
using ResultScreenParts::ActionButton;
using ResultScreenParts::kPanelColor;

constexpr Vec2 kIconSize{140, 140};

// Carries the parts of a new card from BuildCard to BuildPanel, which copies them into the panel's
// fields. The pointers are plain and own nothing.
struct Card {
  GameObject* container;
  engine::Image* icon;
  engine::Text* tag;
  engine::Text* information;
};

// One player's card: the icon on the left, tag and counts on the right.
Card BuildCard(const std::string& name, Transform* parent, Vec2 at) {
  GameObject* container = engine::NewUIObject(name, parent, {500, 220}, at);
  Transform* card = container->transform();
  GameObject* icon = engine::NewUIObject("Icon", card, kIconSize, {-160, 0});
  // The tag sits right under the icon as built: the icon's lower edge is at 0 - 70 = -70, and the
  // tag's upper edge is at -95 + 25 = -70.
  Card built{container, icon->AddComponent<engine::Image>(),
             engine::NewLabel("Tag", card, {200, 50}, {-160, -95}, "", 28),
             engine::NewLabel("Information", card, {280, 200}, {90, 0}, "", 22)};
  // The empty card stays hidden until the reveal has filled it.
  container->SetActive(false);
  return built;
}

// Fills in every reference the panel uses later and then links the panel to the controller.
// Positions count from the panel's centre: the first card, 220 high at y 140, spans 250 to 30, and
// the second at -100 spans 10 to -210, which leaves a gap of 20.
void BuildPanel(TwoJiverGameResultController& controller, Transform* canvas) {
  GameObject* root = HudBuildParts::Panel(TwoJiverGameResultScene::kPanelName, canvas, kPanelColor);
  auto* panel = root->AddComponent<TwoJiverGameResult>();
  Transform* at = root->transform();
  panel->title = engine::NewLabel("Title", at, {500, 60}, {0, 400}, "BATTLE RESULT", 36)->gameObject();
  engine::Text* verdict = engine::NewLabel("Result", at, {500, 70}, {0, 320}, "", 44);
  verdict->gameObject()->SetActive(false);
  panel->gameResult = verdict;

  const Card first = BuildCard("FirstPlayer", at, {0, 140});
  panel->firstPlayerContainer = first.container;
  panel->firstPlayerIcon = first.icon;
  panel->txtFirstPlayerTag = first.tag;
  panel->firstPlayerGameInformation = first.information;
  const Card second = BuildCard("SecondPlayer", at, {0, -100});
  panel->secondPlayerContainer = second.container;
  panel->secondPlayerIcon = second.icon;
  panel->txtSecondPlayerTag = second.tag;
  panel->secondPlayerGameInformation = second.information;

  GameObject* buttons = engine::NewUIObject("Buttons", at, {500, 160}, {0, -320});
  Transform* row = buttons->transform();
  // The button callbacks outlive this function, so they capture a Ref and check it on each press
  // instead of keeping a raw pointer.
  Ref<TwoJiverGameResult> panelRef(panel);
  panel->btnReplay = ActionButton("Replay", row, {120, 40}, "Replay", [panelRef] {
    if (TwoJiverGameResult* live = panelRef.get()) live->OnClickBtnReplay();
  });
  // Shares its position with Replay. That works because Show makes just one of the two visible;
  // showing both would stack them.
  panel->btnUnlockAndReplay = ActionButton("UnlockAndReplay", row, {120, 40}, "Unlock & Replay", [panelRef] {
    if (TwoJiverGameResult* live = panelRef.get()) live->OnClickBtnUnlockAndReplay();
  });
  // Home belongs to the scene controller, not the panel, so it needs a Ref of its own.
  Ref<TwoJiverGameResultController> controllerRef(&controller);
  ActionButton("Home", row, {-120, 40}, "Home", [controllerRef] {
    if (TwoJiverGameResultController* live = controllerRef.get()) live->OnBtnHomeClick();
  });
  // Hiding the row hides all three buttons at once, so none can be pressed before the reveal ends
  // or Show finds no match.
  buttons->SetActive(false);
  panel->buttonContainer = buttons;
  // ShowGameResult does nothing while this reference is empty.
  controller.twoJiverGameResult = panel;
  controller.gGameResult = root;
}

}  // namespace

void TwoJiverGameResultScene::Register() {
  engine::SceneRegistry::Register(std::string(SceneController::SCENE_TWO_JIVER_GAME_RESULT), Build);
}

void TwoJiverGameResultScene::Build() {
  GameObject::New("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = Color{0.1f, 0.08f, 0.16f, 1};
  auto* controller =
      GameObject::New("TwoJiverGameResultController")->AddComponent<TwoJiverGameResultController>();
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  Transform* root = canvas->transform();
  BuildPanel(*controller, root);
  // The two-player game pushes its finished song where no handler waits;
  // it is taken here. Its notifications go below the buttons, clear of the
  // result's caption and both players' lines.
  AchievementSceneSet::BuildForResult(root, kNotificationBand);
  engine::NewUIObject("Toasts", root, {540, 200}, {0, 200})->AddComponent<ToastHolder>();
  CommonPopupView::Build(root);
}
