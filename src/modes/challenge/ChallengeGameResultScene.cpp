/*
 * Builds the challenge result scene in code and wires its parts together. Register files Build
 * under the scene's name; Build then makes the controller, the road map, the two panels and the
 * popups on one canvas. The panel builders write themselves into the controller's fields, and both
 * panels share the one road map. Creation order matters twice: a part must exist before another
 * takes its pointer, and later siblings on the canvas lie over earlier ones.
 */
#include "modes/challenge/ChallengeGameResultScene.h"

#include <string>

#include "app/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "hud/GameResultScene.h"
#include "hud/HudBuildParts.h"
#include "hud/ResultScreenParts.h"
#include "modes/challenge/ChallengeAchievementDetail.h"
#include "modes/challenge/ChallengeBrokenGameResult.h"
#include "modes/challenge/ChallengeController.h"
#include "modes/challenge/ChallengeGameResult.h"
#include "modes/challenge/ChallengeGameResultController.h"
#include "modes/challenge/ChallengeScene.h"
#include "ui/CommonPopupView.h"
#include "ui/PanelColours.h"
#include "ui/PanelParts.h"
#include "ui/ScreenCanvas.h"
#include "ui/ToastHolder.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ResultScreenParts::ActionButton;
using ResultScreenParts::kPanelColor;
using ResultScreenParts::On;

constexpr Color kRoadMapColor{0.08f, 0.06f, 0.16f, 1};

// The road-map screen: the road map's own builder on a container that the
// controller's object holds, so that Show (which activates that object)
// brings the whole screen up over the panels.
ChallengeController* BuildRoadMap(Transform* canvas) {
  GameObject* screen = engine::NewUIObject("RoadMap", canvas, ScreenCanvas::kReferenceResolution);
  Transform* at = screen->transform();
  // The picture fills the reference resolution and catches taps, so that presses beside the road
  // map's own buttons do not reach the panels underneath.
  PanelParts::NewPicture("Background", at, ScreenCanvas::kReferenceResolution, {}, kRoadMapColor)->raycastTarget =
      true;
  ChallengeController* controller = ChallengeScene::BuildRoadMap(at);
  engine::Button* back =
      engine::NewButton("Back", at, {110, 64}, {-200, 420}, PanelColours::kButton, "Back", 26);
  back->onClick.AddListener(On(controller, &ChallengeController::Hide));
  // Back was added after the road map's own parts, so the detail screen is moved to the end to lie
  // over it when open.
  controller->challengeAchievementDetail->transform()->SetAsLastSibling();
  // The controller's object is first moved out to the canvas and only then takes the screen as its
  // child. The road map was built inside that screen, so the opposite order could hang an object
  // under its own descendant.
  controller->transform()->SetParent(canvas, false);
  at->SetParent(controller->transform(), false);
  controller->gameObject()->SetActive(false);
  return controller;
}

// Expects a finished road map. BuildResultPanelContent has to run before the lines that touch
// btnUnlockAndReplay, btnUnlockByCoinAndNext and btnNext, since it is what fills those fields. The
// title starts empty and gets its text later.
void BuildResultPanel(ChallengeGameResultController& controller, ChallengeController* roadMap, Transform* canvas) {
  GameObject* root = HudBuildParts::Panel(ChallengeGameResultScene::kResultPanelName, canvas, kPanelColor);
  auto* panel = root->AddComponent<ChallengeGameResult>();
  GameResultScene::BuildResultPanelContent(panel);
  panel->txtGameResult = engine::NewLabel("Title", root->transform(), {500, 70}, {0, 420}, "", 48);
  // The template's song-unlock buttons have no use in a challenge; Show
  // lays out the rest.
  panel->btnUnlockAndReplay->SetActive(false);
  panel->btnUnlockByCoinAndNext->SetActive(false);
  panel->challengeController = roadMap;
  // Next leads on to the road map, where the challenges after a won one
  // are now open.
  if (auto* next = panel->btnNext->GetComponent<engine::Button>())
    next->onClick.AddListener(On(roadMap, &ChallengeController::Show));
  // Two references to the same panel: challengeGameResult is what this mode's ShowGameResult
  // opens, while gGameResult is the field inherited from the general result controller.
  controller.challengeGameResult = panel;
  controller.gGameResult = root;
}

// This panel is laid out by hand and takes nothing from the result template. Only the content
// label and the ad button are kept in panel fields; Replay and Home are wired here and not
// remembered.
void BuildBrokenPanel(ChallengeGameResultController& controller, ChallengeController* roadMap, Transform* canvas) {
  GameObject* root = HudBuildParts::Panel(ChallengeGameResultScene::kBrokenPanelName, canvas, kPanelColor);
  auto* panel = root->AddComponent<ChallengeBrokenGameResult>();
  Transform* at = root->transform();
  engine::NewLabel("Title", at, {500, 70}, {0, 360}, "<color=#FF0000>CHALLENGE BROKEN</color>", 40);
  panel->txtContent = engine::NewLabel("Content", at, {520, 300}, {0, 150}, "", 24);
  panel->btnUnlockWithAds = ActionButton("UnlockWithAds", at, {0, -120}, "Get over (ad)",
                                         On(panel, &ChallengeBrokenGameResult::OnUnlockByAdsButtonClicked));
  ActionButton("Replay", at, {130, -200}, "Replay", On(panel, &ChallengeBrokenGameResult::OnClickBtnReplay));
  // Home goes to the scene controller and not to the panel. Naming the base type lets the derived
  // controller's pointer convert to the class that the handler belongs to.
  ActionButton("Home", at, {-130, -200}, "Home",
               On<GameResultSceneController>(&controller, &GameResultSceneController::OnBtnHomeClick));
  panel->challengeController = roadMap;
  controller.challengeBrokenGameResult = panel;
}

}  // namespace

void ChallengeGameResultScene::Register() {
  engine::SceneRegistry::Register(std::string(SceneController::SCENE_CHALLENGE_GAME_RESULT), Build);
}

void ChallengeGameResultScene::Build() {
  GameObject::New("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = Color{0.1f, 0.08f, 0.16f, 1};
  // Made before the canvas parts because both panel builders and the boost popups take it as an
  // argument.
  auto* controller =
      GameObject::New("ChallengeGameResultController")->AddComponent<ChallengeGameResultController>();
  engine::Canvas* canvas = ScreenCanvas::New();
  Transform* root = canvas->transform();
  // The road map comes first because both panels store its pointer, which leaves it as the lowest
  // sibling for the moment: road map, result panel, broken panel. The move to the end below turns
  // that into result panel, broken panel, road map.
  ChallengeController* roadMap = BuildRoadMap(root);
  BuildResultPanel(*controller, roadMap, root);
  BuildBrokenPanel(*controller, roadMap, root);
  // The road map covers the panels once shown.
  roadMap->transform()->SetAsLastSibling();
  // Added after the road map has been moved, so the popups and the toasts lie over it too;
  // building them earlier would let an open road map hide them.
  GameResultScene::BuildBoostPopups(*controller, root);
  engine::NewUIObject("Toasts", root, {540, 200}, {0, 200})->AddComponent<ToastHolder>();
  CommonPopupView::Build(root);
}
