/*
 * Makes the game scene's HUD in code and wires it to the GameUI and the GameController. Build
 * creates the canvas and adds the screen parts one after another, largely through helpers that
 * store what is needed later in the fields of the HUD or of a part's own component. The order of
 * the steps is also the drawing order, since a later sibling covers an earlier one, and the pause
 * panel needs the pause button to exist already. Button callbacks hold a Ref and test it, so a
 * press that comes after its target is gone does nothing.
 */
#include "hud/GameUIBuilder.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicTimeBar.h"
#include "hud/GameOverController.h"
#include "hud/GameUI.h"
#include "hud/HealthBar.h"
#include "hud/HudBuildParts.h"
#include "hud/PauseGameUI.h"
#include "hud/PreGameOverController.h"
#include "hud/ReplayGame.h"
#include "modes/story/WeekClearPanel.h"
#include "modes/text-game/TextGameCanvas.h"
#include "save/SettingsPanel.h"
#include "ui/CommonPopupView.h"
#include "ui/ScreenCanvas.h"
#include "ui/TimeCountDown.h"
#include "ui/ToastHolder.h"

namespace {

// The constant exists for its initializer, which registers the reset once at program start. After
// a world reset the hook is empty again, so it has to be filled anew before the next Build or that
// HUD gets no counter.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { GameUIBuilder::addFpsCounter = nullptr; });
  return true;
}();

using engine::Color;
using engine::Transform;
using engine::Vec2;

constexpr Color kButtonColor{0.25f, 0.25f, 0.35f, 0.9f};
constexpr Color kPanelColor{0, 0, 0, 0.6f};
// The hero's colour marks the player's side wherever it appears: the bar's fill, the player's icon
// and the game-over sprite. The opponent's colour below does the same for the other side.
constexpr Color kHeroColor{0.3f, 0.6f, 0.95f, 1};
constexpr Color kOpponentColor{0.85f, 0.3f, 0.3f, 1};
// The panel's own game-over animation: one pose, and the trigger the
// buttons fire as they leave.
constexpr const char* kGameOverAnimator =
    R"({"name": "GameOverPanel", "parameters": [{"name": "Confirm", "type": "trigger"}],
        "defaultState": "Shown", "states": [{"name": "Shown"}]})";

engine::Button* ActionButton(const std::string& name, Transform* parent, Vec2 size, Vec2 at, const std::string& caption,
                             std::function<void()> action) {
  return HudBuildParts::ActionButton(name, parent, size, at, caption, {kButtonColor, 22}, std::move(action));
}

engine::GameObject* Panel(const std::string& name, Transform* parent) {
  return HudBuildParts::Panel(name, parent, kPanelColor);
}

engine::Image* ColouredImage(const std::string& name, Transform* parent, Vec2 size, Vec2 at, Color color) {
  auto* image = engine::NewUIObject(name, parent, size, at)->AddComponent<engine::Image>();
  image->color = color;
  return image;
}

// The captions run backwards because GameUI shows entry s - 1 at step s: step 4 shows entry 3,
// "3", and step 1 shows entry 0, "GO". Reordering them, or adding to the list in another order,
// changes what the player reads.
void BuildCountDown(GameUI& hud, Transform* canvas) {
  engine::GameObject* root = engine::NewUIObject("StartCountDown", canvas, {220, 220}, {0, 120});
  static constexpr std::array<const char*, 4> kCaptions{"GO", "1", "2", "3"};
  for (size_t i = 0; i < kCaptions.size(); ++i) {
    engine::Image* image =
        ColouredImage("CountDown" + std::to_string(i), root->transform(), {200, 200}, {}, {0.95f, 0.75f, 0.2f, 0.85f});
    engine::NewLabel("Label", image->transform(), {200, 200}, {}, kCaptions[i], 96);
    // Each image starts hidden on its own, so showing the root shows no caption until a step picks
    // one.
    image->gameObject()->SetActive(false);
    hud.listCountDown.emplace_back(image->gameObject());
  }
  root->SetActive(false);
  hud.gStartGameCountDown = root;
}

// The bar's right end stays well over one world unit inside the screen's
// right edge: the lucky-star boost item stands 0.5 units right of it.
constexpr engine::Vec2 kHealthBarSize{400, 28};
// With a width of 400 centred on x = -30, the bar runs from -230 to 170. Moving or widening it
// shifts that right end, which the boost item depends on.
constexpr engine::Vec2 kHealthBarPosition{-30, -430};

// A mode may supply its own bar component through addHealthBar; whatever it returns is filled in
// below without a check, so it must not be null. The object tree is the same either way.
HealthBar* BuildHealthBar(Transform* canvas, GameUIBuilder::AddHealthBar addHealthBar) {
  engine::GameObject* object = engine::NewUIObject("HealthBar", canvas, kHealthBarSize, kHealthBarPosition);
  HealthBar* bar = addHealthBar ? addHealthBar(*object) : object->AddComponent<HealthBar>();
  // The opponent's half is the image on the bar object itself, at full width. The player's fill is
  // a child and draws over it, so the part the fill leaves uncovered reads as the opponent's
  // share.
  auto* opHalf = object->AddComponent<engine::Image>();
  opHalf->color = kOpponentColor;
  engine::GameObject* fill = engine::NewUIObject("Fill", object->transform(), kHealthBarSize);
  auto* fillImage = fill->AddComponent<engine::Image>();
  fillImage->color = kHeroColor;
  fillImage->type = engine::ImageType::Filled;
  // fillImage and myHealthImage are the same image: a colour set through one also shows through
  // the other.
  bar->fillImage = fillImage;
  bar->opHealthImage = opHalf;
  bar->myHealthImage = fillImage;
  // The slider carries both icons at the split between the halves.
  engine::GameObject* sliderObject = engine::NewUIObject("IconSlider", object->transform(), kHealthBarSize);
  auto* slider = sliderObject->AddComponent<engine::Slider>();
  // The handle has no width, so it marks the split itself. The icons are 56 wide and sit 30 to
  // either side, covering 2 to 58 and -58 to -2, which leaves a gap of 4 units between them.
  engine::GameObject* handle = engine::NewUIObject("Handle", sliderObject->transform(), {0, 56});
  slider->handleRect = handle->rectTransform();
  bar->iconSlider = slider;
  bar->myIcon = ColouredImage("MyIcon", handle->transform(), {56, 56}, {30, 0}, kHeroColor);
  bar->opIcon = ColouredImage("OpIcon", handle->transform(), {56, 56}, {-30, 0}, kOpponentColor);
  bar->txtHealth = engine::NewLabel("Health", object->transform(), {80, 28}, {0, 0}, "15", 20);
  // The bar comes into view through listStartGame, where Build enters it.
  object->SetActive(false);
  return bar;
}

// Background, slider and MusicTimeBar share one object, so hiding it hides the whole bar with both
// of its labels.
MusicTimeBar* BuildTimeBar(Transform* canvas) {
  engine::GameObject* object = engine::NewUIObject("MusicTimeBar", canvas, {460, 16}, {0, 380});
  auto* bar = object->AddComponent<MusicTimeBar>();
  object->AddComponent<engine::Image>()->color = {0.2f, 0.2f, 0.25f, 1};
  // The slider stretches the fill's anchors over the track, so any size of
  // its own would be added to the track's and the fill would overhang it.
  engine::GameObject* fill = engine::NewUIObject("Fill", object->transform(), {0, 0});
  auto* fillImage = fill->AddComponent<engine::Image>();
  fillImage->color = {0.9f, 0.8f, 0.3f, 1};
  fillImage->type = engine::ImageType::Filled;
  auto* slider = object->AddComponent<engine::Slider>();
  slider->fillRect = fill->rectTransform();
  bar->sliderTime = slider;
  // The labels end flush with the track: it reaches x = 230, and a label 80 wide centred on 190
  // covers 150 to 230. At y = -22 and 24 high, its top edge is at -10, just under the track's
  // lower edge at -8.
  bar->txtTimeLeft = engine::NewLabel("TimeLeft", object->transform(), {80, 24}, {190, -22}, "", 18);
  bar->txtTime = engine::NewLabel("Time", object->transform(), {80, 24}, {-190, -22}, "", 18);
  object->SetActive(false);
  return bar;
}

// The panel's buttons go to two owners: "Next" to the GameOverController on the panel, "Replay"
// and "Home" to the HUD, which runs the shared leaving steps and fires the animator's "Confirm".
void BuildGameOver(GameUI& hud, Transform* canvas) {
  engine::GameObject* panel = Panel("GameOver", canvas);
  auto* screen = panel->AddComponent<GameOverController>();
  // The trigger name in the JSON must stay the one the HUD fires. The controller has a single
  // state and no transitions, so the trigger changes no pose.
  screen->animator = panel->AddComponent<engine::Animator>(engine::AnimatorController::FromString(kGameOverAnimator));
  engine::Text* title = engine::NewLabel("Title", panel->transform(), {400, 80}, {0, 300}, "GAME OVER", 56);
  engine::Image* sprite = ColouredImage("CharSprite", panel->transform(), {120, 160}, {}, kHeroColor);
  screen->listGameOverObject = {engine::Ref<engine::GameObject>(title->gameObject()),
                                engine::Ref<engine::GameObject>(sprite->gameObject())};
  screen->charSprite = sprite->transform();
  engine::Ref<GameOverController> screenRef(screen);
  screen->btnNext = ActionButton("Next", panel->transform(), {220, 80}, {0, -170}, "Next", [screenRef] {
                      if (screenRef) screenRef->OnClickNextBtn();
                    })->transform();
  engine::Ref<GameUI> hudRef(&hud);
  ActionButton("Replay", panel->transform(), {180, 70}, {-110, -330}, "Replay", [hudRef] {
    if (hudRef) hudRef->OnBtnReplayClick();
  });
  ActionButton("Home", panel->transform(), {180, 70}, {110, -330}, "Home", [hudRef] {
    if (hudRef) hudRef->OnBtnHomeClick();
  });
  hud.gGameOver = panel;
}

// The pause panel over the whole screen, bound to the HUD's pause button
// (built earlier, so that the open panel covers it); the panel's buttons
// resume, replay, exit and open the settings screen over the panel (its
// Close comes back to the panel; a tap-area change moves the paused game's
// tap area and notes).
void BuildPausePanel(GameUI& hud, Transform* canvas) {
  // Resume and Exit go to the HUD, which owns the time scale and the record of the open panel,
  // while Replay goes to the PauseGameUI on the panel.
  engine::GameObject* panel = Panel("PausePanel", canvas);
  auto* pauseUi = panel->AddComponent<PauseGameUI>();
  engine::NewLabel("Title", panel->transform(), {400, 80}, {0, 250}, "PAUSED", 56);
  engine::Ref<GameUI> hudRef(&hud);
  engine::Ref<engine::GameObject> panelRef(panel);
  engine::Ref<PauseGameUI> pauseRef(pauseUi);
  ActionButton("Resume", panel->transform(), {240, 80}, {0, 60}, "Resume", [hudRef, panelRef] {
    if (hudRef) hudRef->OnPauseScreenPlayButtonClick(panelRef.get());
  });
  ActionButton("Replay", panel->transform(), {240, 80}, {0, -50}, "Replay", [pauseRef] {
    if (pauseRef) pauseRef->OnBtnReplayClick();
  });
  ActionButton("Exit", panel->transform(), {240, 80}, {0, -160}, "Exit", [hudRef] {
    if (hudRef) hudRef->OnPauseScreenExitButtonClick();
  });
  // The settings screen is a child of the canvas, not of the pause panel, so it can be raised over
  // its siblings. When PlaceHidden gives none, the panel simply has no "Settings" button.
  if (engine::GameObject* settings = SettingsPanel::PlaceHidden(canvas)) {
    engine::Ref<engine::GameObject> settingsRef(settings);
    ActionButton("Settings", panel->transform(), {240, 80}, {0, -270}, "Settings", [settingsRef] {
      if (!settingsRef) return;
      settingsRef->transform()->SetAsLastSibling();  // over whatever the HUD placed after it
      settingsRef->SetActive(true);
    });
  }
  // The listener is added here because it needs the panel. If buttonPause is still empty at this
  // point, nothing is bound and the button would not open the panel.
  if (auto* pause = hud.buttonPause ? hud.buttonPause->GetComponent<engine::Button>() : nullptr) {
    pause->onClick.AddListener([hudRef, panelRef] {
      if (hudRef) hudRef->OnPauseButtonClick(panelRef.get());
    });
  }
}

// The pre-game-over replay's controller, with the scene's damage text
// (hidden; the replays leave it alone).
void BuildPreGameOver(Transform* canvas) {
  engine::GameObject* object = engine::NewUIObject("PreGameOver", canvas, HudBuildParts::kScreen);
  auto* controller = object->AddComponent<PreGameOverController>();
  engine::Text* damage = engine::NewLabel("DamageText", object->transform(), {300, 56}, {0, 200}, "", 28);
  damage->gameObject()->SetActive(false);
  controller->damageText = damage;
}

// --- revive panels ---
// The button panel's ad button pays by rewarded ad (with the no-ads popup);
// the countdown panel's pays by rewarded interstitial, as its countdown does.
ReplayGame* RevivePanel(const std::string& name, Transform* canvas) {
  // Holds what both revive panels share: the title, the ReplayGame and "Skip". The caller adds its
  // own ways to revive and stores the panel in the HUD.
  engine::GameObject* panel = Panel(name, canvas);
  engine::NewLabel("Title", panel->transform(), {440, 80}, {0, 250}, "CONTINUE?", 48);
  auto* replay = panel->AddComponent<ReplayGame>();
  engine::Ref<ReplayGame> replayRef(replay);
  ActionButton("Skip", panel->transform(), {180, 70}, {0, -300}, "Skip", [replayRef] {
    if (replayRef) replayRef->Skip();
  });
  return replay;
}

// Both ad buttons read alike but take different paths: the first panel's calls the HUD, the
// second's calls its own ReplayGame. Swapping the targets would change the kind of ad shown.
void BuildReplayScreens(GameUI& hud, Transform* canvas) {
  engine::Ref<GameUI> hudRef(&hud);
  ReplayGame* buttons = RevivePanel("ReplayScreen", canvas);
  engine::Ref<ReplayGame> buttonsRef(buttons);
  buttons->btnFreeRevival =
      ActionButton("FreeRevival", buttons->transform(), {260, 80}, {0, -150}, "Revive free", [buttonsRef] {
        if (buttonsRef) buttonsRef->FreeRevival();
      })->gameObject();
  // This button has the same place and size as the free one, so only one of the two can be usable
  // at a time. Both are kept as fields so that they can be switched.
  buttons->btnRevival =
      ActionButton("Revival", buttons->transform(), {260, 80}, {0, -150}, "Revive (ad)", [hudRef] {
        if (hudRef) hudRef->ShowAdsRewardToRevival();
      })->gameObject();
  hud.gReplayScreen = buttons->gameObject();

  ReplayGame* automatic = RevivePanel("ReplayAutoScreen", canvas);
  engine::Ref<ReplayGame> automaticRef(automatic);
  engine::Text* count = engine::NewLabel("CountDown", automatic->transform(), {200, 120}, {0, 60}, "", 96);
  // The countdown sits on the label's own object and writes to that label, so the number and its
  // timer are active together.
  auto* countDown = count->gameObject()->AddComponent<TimeCountDown>();
  countDown->text = count;
  automatic->txtCountDown = countDown;
  // Unlike on the button panel, this button is not stored in btnRevival, and btnFreeRevival is not
  // filled either; code in ReplayGame that uses those fields must allow for that.
  ActionButton("Revival", automatic->transform(), {260, 80}, {0, -150}, "Revive (ad)", [automaticRef] {
    if (automaticRef) automaticRef->ShowAdsRewardToRevival();
  });
  hud.gReplayAutoScreen = automatic->gameObject();
}

engine::GameObject* ResultPanel(const std::string& name, const std::string& caption, Transform* canvas,
                                std::function<void()> onNext) {
  engine::GameObject* panel = Panel(name, canvas);
  engine::NewLabel("Title", panel->transform(), {440, 80}, {0, 200}, caption, 48);
  ActionButton("Next", panel->transform(), {220, 80}, {0, -170}, "Next", std::move(onNext));
  return panel;
}

}  // namespace

void GameUIBuilder::BuildTextGame(engine::Camera* camera) { TextGameCanvas::Build(camera); }

// The canvas is separate from the HUD's because its sorting order, 900 against 400, lifts it over
// everything there. The popup is built after the toasts and so draws over them.
void GameUIBuilder::BuildMessages() {
  engine::Canvas* canvas = ScreenCanvas::New(kMessagesCanvasName);
  canvas->sortingOrder = kMessagesSortingOrder;
  engine::NewUIObject("Toasts", canvas->transform(), {540, 200}, {0, 200})->AddComponent<ToastHolder>();
  CommonPopupView::Build(canvas->transform());
}

// An addGameUI hook must return a GameUI, as its result is used at once without a check. Null
// hooks select the plain components.
GameUI* GameUIBuilder::Build(GameController& game, engine::Camera* camera, AddHealthBar addHealthBar,
                             AddGameUI addGameUI) {
  engine::Canvas* canvas = ScreenCanvas::NewInFrontOf(kCanvasName, camera, kSortingOrder);
  Transform* root = canvas->transform();
  GameUI* hud = addGameUI ? addGameUI(*canvas->gameObject()) : canvas->gameObject()->AddComponent<GameUI>();
  engine::Ref<GameController> controller(&game);

  BuildCountDown(*hud, root);
  hud->textInfo = engine::NewLabel("InfoText", root, {520, 56}, {0, 440}, "", 18);
  HealthBar* bar = BuildHealthBar(root, addHealthBar);
  game.healthBar = bar;
  // Membership in listStartGame is what lets the HUD hide these bars around stage animations and
  // bring them back by the settings.
  hud->listStartGame.emplace_back(bar->gameObject());
  hud->listStartGame.emplace_back(BuildTimeBar(root)->gameObject());

  engine::Button* skip = ActionButton("SkipButton", root, {120, 56}, {200, -370}, "Skip", [controller] {
    if (controller) controller->SkipAnimation();
  });
  skip->gameObject()->SetActive(false);
  hud->gButtonSkip = skip->gameObject();
  engine::Button* skipTutorial =
      ActionButton("SkipTutorialButton", root, {200, 56}, {150, 330}, "Skip tutorial", [controller] {
        if (controller) controller->NextLevel();
      });
  skipTutorial->gameObject()->SetActive(false);
  hud->gButtonSkipTutorial = skipTutorial->gameObject();
  // The button gets no action here; BuildPausePanel adds it, so this line has to stay ahead of
  // that call.
  hud->buttonPause = engine::NewButton("PauseButton", root, {64, 64}, {-226, 330}, kButtonColor, "II", 28)->gameObject();

  hud->gGameResult = ResultPanel("GameResult", "CLEAR", root, [controller] {
    if (controller) controller->OnBtnNextClick();
  });
  engine::GameObject* weekClear = Panel("WeekClear", root);
  WeekClearPanel::Build(*weekClear, [controller] {
    if (controller) controller->OnBtnClearWeekClick();
  });
  hud->gWeekClear = weekClear;
  BuildGameOver(*hud, root);
  BuildPausePanel(*hud, root);
  BuildPreGameOver(root);
  BuildReplayScreens(*hud, root);
  // Coming after the panels, the counter draws over them too.
  if (addFpsCounter) addFpsCounter(root);
  BuildMessages();

  // The controller gets its HUD last, when all the references are filled, so it cannot reach a
  // half-built one through gameUI.
  game.gameUI = hud;
  return hud;
}
