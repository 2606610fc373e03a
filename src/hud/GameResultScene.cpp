/*
 * Builds the result scene in code: camera, controller and canvas, then the panels on that canvas.
 * Register ties Build to the scene's name, and Build calls BuildWith with two functions that add
 * the controller and the result panel, so the same layout can carry other types. The builders
 * store what they make in fields of the controller and the panel, which is how those reach their
 * widgets. Later siblings on the canvas draw over earlier ones, so the order of the calls in
 * BuildWith matters.
 */
#include "hud/GameResultScene.h"

#include <string>

#include "achievements/AchievementSceneSet.h"
#include "ads/BannerAds.h"
#include "app/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "hud/GameResultSceneController.h"
#include "hud/HudBuildParts.h"
#include "hud/ResultScreenParts.h"
#include "hud/KovraGameResult.h"
#include "modes/story/WeekClearPanel.h"
#include "rewards/boosts/BoostItem.h"
#include "rewards/boosts/BoostItemUseAutoPopup.h"
#include "rewards/coins/CoinView.h"
#include "ui/CommonPopupView.h"
#include "ui/PanelColours.h"
#include "ui/PanelParts.h"
#include "ui/ToastHolder.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using ResultScreenParts::ActionButton;
using ResultScreenParts::kPanelColor;
using ResultScreenParts::On;

GameObject* Panel(const std::string& name, Transform* parent) { return HudBuildParts::Panel(name, parent, kPanelColor); }

}  // namespace

// Works under the object that already carries `panel`. The right column serves the next song and
// the left one Home and the replay, with each unlock button 80 units below its plain one: Next at
// y -120 and UnlockAndNext at -200, Replay at -200 and UnlockAndReplay at -280.
void GameResultScene::BuildResultPanelContent(KovraGameResult* panel) {
  GameObject* root = panel->gameObject();
  Transform* at = root->transform();
  // The caption, the coin line and the result's lines keep above the
  // notification band (AchievementNotificationPanel::kResultBand), the
  // buttons below it.
  panel->gameResultText = engine::NewLabel("Caption", at, {500, 70}, {0, 360}, "", 48);
  // Centred on 209 and 118 high, the box spans y 150 to 268. The coin line sits just above it at
  // 270 to 314 and the caption starts at 325, so making any of them taller means moving its
  // neighbours.
  panel->txtResult =
      PanelParts::ShrinkToFit(engine::NewLabel("Result", at, {520, 118}, {0, 209}, "", 20), 16);
  panel->btnHome = ActionButton("Home", at, {-130, -120}, "Home", On(panel, &KovraGameResult::OnClickBtnHome));
  panel->btnNext = ActionButton("Next", at, {130, -120}, "Next", On(panel, &KovraGameResult::OnClickBtnNext));
  panel->btnUnlockAndNext =
      ActionButton("UnlockAndNext", at, {130, -200}, "Unlock", On(panel, &KovraGameResult::OnClickBtnUnlockAndNext));
  // A child of the button, so the count moves and hides together with it.
  panel->txtNumAdsRemainNextSong =
      engine::NewLabel("AdsRemain", panel->btnUnlockAndNext->transform(), {60, 30}, {80, 0}, "", 18);
  panel->btnReplay =
      ActionButton("Replay", at, {-130, -200}, "Replay", On(panel, &KovraGameResult::OnClickBtnReplay));
  panel->btnUnlockAndReplay = ActionButton("UnlockAndReplay", at, {-130, -280}, "Unlock",
                                           On(panel, &KovraGameResult::OnClickBtnUnlockAndReplay));
  panel->txtNumAdsRemainCurrentSong =
      engine::NewLabel("AdsRemain", panel->btnUnlockAndReplay->transform(), {60, 30}, {80, 0}, "", 18);
  panel->btnUnlockByCoinAndNext = ActionButton("UnlockByCoinAndNext", at, {130, -280}, "Coins",
                                               On(panel, &KovraGameResult::OnClickButtonUnlockByCoinAndNext));
  // Starts hidden, but its price label is still built below, so the text field is set before the
  // button is ever shown.
  panel->btnUnlockByCoinAndNext->SetActive(false);
  panel->txtNumCoinNeedNextSong =
      engine::NewLabel("CoinNeed", panel->btnUnlockByCoinAndNext->transform(), {60, 30}, {80, 0}, "", 18);
  GameObject* coin = engine::NewUIObject("Coin", at, {200, 44}, {0, 292});
  panel->coinObject = coin;
  panel->coinText = engine::NewLabel("CoinText", coin->transform(), {200, 44}, {}, "", 32);
  GameObject* banner = engine::NewUIObject("Banner", at, {480, 80}, {0, -400});
  panel->banner = banner->AddComponent<BannerAds>();
  // The week's banner hides itself when the list has none for its week.
  panel->banner->gShow = engine::Ref<GameObject>(banner);
  panel->banner->text = engine::NewLabel("Text", banner->transform(), {480, 80}, {}, "", 24);
  // Switched off only after the component and its fields are in place; gShow refers to this same
  // object.
  banner->SetActive(false);
}

namespace {

// The component has to be added before the content is built, because BuildResultPanelContent finds
// the root through it and binds the buttons to its methods.
void BuildResultPanel(GameResultSceneController& controller, Transform* canvas, GameResultScene::AddPanel addPanel) {
  GameObject* root = Panel(GameResultScene::kResultPanelName, canvas);
  GameResultScene::BuildResultPanelContent(addPanel(*root));
  controller.gGameResult = root;
}

// The offer's own box in the dimmed screen, behind its title and its two
// buttons, so the result's lines never show through the words.
constexpr engine::Vec2 kBoostBoxSize{500, 270};
// Centred on 35 and 270 high, the box spans y -100 to 170. That holds the title, at 60 to 140, and
// the buttons, centred on -40.
constexpr engine::Vec2 kBoostBoxAt{0, 35};

// `title` says which boost is offered and what it does in the replay.
GameObject* BoostPopup(const std::string& name, const std::string& title, BoostType type, Transform* canvas) {
  GameObject* root = Panel(name, canvas);
  // Created first, so the title and the buttons, as later siblings, draw over it.
  PanelParts::NewPicture("Box", root->transform(), kBoostBoxSize, kBoostBoxAt, PanelColours::kPanel);
  auto* popup = root->AddComponent<BoostItemUseAutoPopup>();
  popup->boostType = type;
  PanelParts::ShrinkToFit(engine::NewLabel("Title", root->transform(), {480, 80}, {0, 100}, title, 28), 18);
  // The accept button is the boost's own button: its ad decides, then the popup answers.
  GameObject* accept = ActionButton("Accept", root->transform(), {-120, -40}, "Use", [] {});
  auto* boost = accept->AddComponent<BoostItem>();
  // The popup and the button's BoostItem each keep their own boost type; both are set from the
  // same argument so that they agree.
  boost->boostType = type;
  boost->onAnswered.AddPersistentListener("BoostItemUseAutoPopup.OnClickAccept", popup,
                                          &BoostItemUseAutoPopup::OnClickAccept);
  // Declining goes straight to the popup, with no BoostItem in between.
  ActionButton("Decline", root->transform(), {120, -40}, "No", On(popup, &BoostItemUseAutoPopup::OnClickDecline));
  return root;
}

}  // namespace

// The match between controller field, wording and boost type is made only here. Swapping a type
// would offer one boost under the words of another.
void GameResultScene::BuildBoostPopups(GameResultSceneController& controller, Transform* canvas) {
  controller.itemBoostUseAutoPopup =
      BoostPopup("HealthBoostPopup", "Health boost: twice the health in the replay", BoostType::Health, canvas);
  controller.itemGhostTappingBoostUseAutoPopup = BoostPopup(
      "GhostTapBoostPopup", "Ghost boost: wrong taps cost nothing in the replay", BoostType::GhostTap, canvas);
  controller.itemLuckyStarBoostUseAutoPopup = BoostPopup(
      "LuckyStarBoostPopup", "Star boost: a star that doubles your points in the replay", BoostType::LuckyStar, canvas);
}

void GameResultScene::Register() {
  engine::SceneRegistry::Register(std::string(SceneController::SCENE_GAME_RESULT), Build);
}

// Uses the plain controller and panel types. The returned controller can be dropped, since its
// object in the scene holds the component.
void GameResultScene::Build() {
  BuildWith([](GameObject& object) { return object.AddComponent<GameResultSceneController>(); },
            [](GameObject& panel) { return panel.AddComponent<KovraGameResult>(); });
}

// Both functions must add their component to the object they are given and return it, never null:
// the code here uses the results at once without a test.
GameResultSceneController* GameResultScene::BuildWith(AddController addController, AddPanel addPanel) {
  GameObject::New("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = Color{0.1f, 0.08f, 0.16f, 1};
  // Made before the panels, because their builders store objects in the controller and the
  // week-clear button is bound to one of its methods.
  GameResultSceneController* controller = addController(*GameObject::New("GameResultSceneController"));

  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  Transform* root = canvas->transform();
  BuildResultPanel(*controller, root, addPanel);
  CoinView::Build(root, {-180, 430});

  GameObject* weekClear = Panel("WeekClear", root);
  WeekClearPanel::Build(*weekClear, On(controller, &GameResultSceneController::OnBtnClearWeekClick));
  controller->gWeekClear = weekClear;

  // The achievements that the pushed activity of the shown result completes;
  // the boost popups, modal, draw over them.
  AchievementSceneSet::BuildForResult(root);

  BuildBoostPopups(*controller, root);

  // Added after the boost popups so that toasts draw over them; the common popup comes last and
  // draws over the toasts too.
  engine::NewUIObject("Toasts", root, {540, 200}, {0, 200})->AddComponent<ToastHolder>();
  CommonPopupView::Build(root);
  return controller;
}
