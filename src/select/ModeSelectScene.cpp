#include "select/ModeSelectScene.h"

#include <array>
#include <string>
#include <utility>

#include "achievements/AchievementCenterController.h"
#include "achievements/AchievementSceneSet.h"
#include "achievements/AchievementCenterPanel.h"
#include "ads/BannerArea.h"
#include "app/GameStatic.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "modes/story/WeekSelect.h"
#include "online/conditional/ObjectEnableController.h"
#include "rewards/lockers/ModeLockerView.h"
#include "modes/story/WeekSelectPanel.h"
#include "select/CustomisationView.h"
#include "select/SelectCharacterViewUI.h"
#include "select/ModeSelectController.h"
#include "select/SelectMode.h"
#include "ui/CommonPopupView.h"
#include "ui/ObjectDisplayController.h"
#include "ui/PanelColours.h"
#include "ui/PanelParts.h"
#include "ui/ScreenCanvas.h"
#include "ui/ToastHolder.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

namespace {

constexpr Vec2 kModeButtonSize{240, 60};
// Screen x 144 to 536, y 4 to 136: right of Home, above the difficulty row.
constexpr AchievementNotificationPanel::Band kNotificationBand{{392, 132}, {70, 410}, 2};
constexpr std::string_view kEventScene = "EventWeek";

using Handler = void (ModeSelectController::*)();

engine::Button* NewHandlerButton(const std::string& name, Transform* parent, Vec2 size, Vec2 position,
                                 const std::string& caption, ModeSelectController* controller, const char* action,
                                 Handler handler) {
  engine::Button* button = engine::NewButton(name, parent, size, position, PanelColours::kButton, caption, 26);
  button->onClick.AddPersistentListener(action, controller, handler);
  return button;
}


struct ModeButton {
  const char* name;
  const char* caption;
  const char* action;
  Handler handler;
};

void BuildModes(Transform* root, ModeSelectController* controller, SelectCharacterViewUI* customisation) {
  GameObject* modes = engine::NewUIObject("Modes", root, {520, 420}, {0, 50});
  using C = ModeSelectController;
  const std::array<ModeButton, 11> buttons{{
      {"StoryMode", "Story", "ModeSelectController.OnClickStoryMode", &C::OnClickStoryMode},
      {"NoteUp", "Story note up", "ModeSelectController.OnClickStoryModeNoteUp", &C::OnClickStoryModeNoteUp},
      {"FreePlay", "Free play", "ModeSelectController.OnClickFreePlay", &C::OnClickFreePlay},
      {"Skipstone", "Skipstone", "ModeSelectController.OnClickFreePlaySkipstone", &C::OnClickFreePlaySkipstone},
      {"Shotting", "Shooting", "ModeSelectController.OnClickFreePlayShottingGame", &C::OnClickFreePlayShottingGame},
      {"TwoJiver", "Two players", "ModeSelectController.OnClickFreePlayTwoJiver", &C::OnClickFreePlayTwoJiver},
      {"Landscape", "Landscape", "ModeSelectController.OnClickFreePlayLandscape", &C::OnClickFreePlayLandscape},
      {"Food", "Food", "ModeSelectController.OnClickFoodMode", &C::OnClickFoodMode},
      {"Challenge", "Challenge", "ModeSelectController.OnChallengeMenuClicked", &C::OnChallengeMenuClicked},
      {"CharacterTestV2", "Character test V2", "ModeSelectController.OnClickCharacterTestV2Mode",
       &C::OnClickCharacterTestV2Mode},
      {"CharacterTest", "Character test", "ModeSelectController.OnClickCharacterTestMode",
       &C::OnClickCharacterTestMode},
  }};
  // Two columns, top to bottom; the character button closes the grid.
  // Seven rows of 60 fit between the difficulty row and the achievements.
  auto place = [](size_t i) { return Vec2{i % 2 == 0 ? -130.0f : 130.0f, 180.0f - 68.0f * static_cast<float>(i / 2)}; };
  for (size_t i = 0; i < buttons.size(); ++i)
    NewHandlerButton(buttons[i].name, modes->transform(), kModeButtonSize, place(i), buttons[i].caption, controller,
                     buttons[i].action, buttons[i].handler);
  // The character button shows the customisation view over the whole
  // screen, its display set with it (the screen's own controls hidden until
  // the view's Close).
  engine::Button* character = engine::NewButton("Character", modes->transform(), kModeButtonSize,
                                                place(buttons.size()), PanelColours::kButton, "Customise", 26);
  character->onClick.AddPersistentListener("GameObject.SetActive", customisation->gameObject(),
                                           &GameObject::SetActive, true);
  if (ObjectDisplayController* display = customisation->objectDisplayController.get())
    character->onClick.AddPersistentListener("ObjectDisplayController.Show", display, &ObjectDisplayController::Show);
  controller->gCharacterButton = character->gameObject();
  // The built-in week event, opened by its scene's name.
  engine::Button* event = engine::NewButton("Event", modes->transform(), kModeButtonSize, place(buttons.size() + 1),
                                            PanelColours::kButton, "Event week", 26);
  event->onClick.AddPersistentListener("ModeSelectController.OnClickEvent", controller,
                                       &ModeSelectController::OnClickEvent, std::string(kEventScene));
}

// Each mode button shows or hides by its remote switch; with no remote
// value every button shows.
void AttachRemoteSwitches(Transform* modes) {
  const std::array<std::pair<const char*, RemoteFeature>, 9> switches{{
      {"NoteUp", RemoteFeature::NOTE_UP_MODE},
      {"TwoJiver", RemoteFeature::TWO_JIVER_MODE},
      {"Challenge", RemoteFeature::CHALLENGE_MODE},
      {"Skipstone", RemoteFeature::SKIPSTONE_MODE},
      {"Shotting", RemoteFeature::SHOOTING_GAME_MODE},
      {"CharacterTest", RemoteFeature::CHARACTER_TEST_MODE},
      {"CharacterTestV2", RemoteFeature::CHARACTER_TEST_MODE2},
      {"Food", RemoteFeature::FOOD_MODE},
      {"Landscape", RemoteFeature::FREE_PLAY_LANDSCAPE_MODE},
  }};
  for (const auto& [button, feature] : switches) {
    auto* controller = modes->Find(button)->gameObject()->AddComponent<ObjectEnableController>();
    controller->DEFAULT = 1;
    controller->name = feature;
  }
}

// The "Achievements" button under the mode grid opens the achievement
// center, which lies over the whole screen (made after the button and the
// week panel, so it draws on top of them).
// The story sub-screen hides the button (it lies over the week map).
void BuildAchievements(Transform* root, ModeSelectController* controller) {
  engine::Button* button =
      engine::NewButton("Achievements", root, {300, 64}, {0, -320}, PanelColours::kButton, "Achievements", 28);
  GameObject* panel = engine::NewUIObject("AchievementCenter", root, {520, 900}, {0, -10});
  AchievementCenterController* center = AchievementCenterPanel::Build(*panel);
  button->onClick.AddPersistentListener("AchievementCenterController.ShowAchievementList", center,
                                        &AchievementCenterController::ShowAchievementList);
  controller->achievement = center;
  controller->gAchievementButton = button->gameObject();
}

WeekSelect* BuildWeekSelect(Transform* root, ModeSelectController* controller) {
  // Below the difficulty row, over the mode buttons: the story sub-screen
  // needs the height for its week item and its map.
  GameObject* panel = PanelParts::NewPanel("WeekSelect", root, WeekSelectPanel::kSize, {0, -115}, PanelColours::kPanel);
  engine::Button* start =
      NewHandlerButton("Start", panel->transform(), {200, 70}, {}, "Start", controller,
                       "ModeSelectController.OnClickStartStoryMode", &ModeSelectController::OnClickStartStoryMode);
  engine::Button* tryWeek =
      NewHandlerButton("TryWeek", panel->transform(), {200, 60}, {}, "Try week", controller,
                       "ModeSelectController.OnClickTryWeekWithAds", &ModeSelectController::OnClickTryWeekWithAds);
  WeekSelect* weeks = WeekSelectPanel::Build(*panel, start, tryWeek);
  weeks->selectMode = controller->selectMode;
  // The way back to the mode buttons.
  NewHandlerButton("Back", panel->transform(), WeekSelectPanel::kCornerControlSize, WeekSelectPanel::kCornerControlAt,
                   "Back", controller, "ModeSelectController.OnClickCloseSubScreen",
                   &ModeSelectController::OnClickCloseSubScreen);
  panel->SetActive(false);
  return weeks;
}

}  // namespace

SelectMode* ModeSelectScene::BuildDifficulty(Transform* parent, Vec2 position) {
  GameObject* row = engine::NewUIObject("Difficulty", parent, {500, 80}, position);
  auto* selector = row->AddComponent<SelectMode>();
  static constexpr std::array<const char*, SelectMode::kDifficultyCount> kNames{"Easy", "Normal", "Hard", "Hell"};
  static constexpr std::array<const char*, SelectMode::kDifficultyCount> kCaptions{"EASY", "NORMAL", "HARD", "HELL"};
  for (size_t i = 0; i < kNames.size(); ++i) {
    engine::Text* label = engine::NewLabel(kNames[i], row->transform(), {240, 70}, {}, kCaptions[i], 34);
    selector->listDifficultMode.emplace_back(label->gameObject());
  }
  engine::Button* previous =
      engine::NewButton("Previous", row->transform(), {80, 70}, {-190, 0}, PanelColours::kButton, "<", 34);
  previous->onClick.AddPersistentListener("SelectMode.PreviousMode", selector, &SelectMode::PreviousMode);
  engine::Button* next =
      engine::NewButton("Next", row->transform(), {80, 70}, {190, 0}, PanelColours::kButton, ">", 34);
  next->onClick.AddPersistentListener("SelectMode.NextMode", selector, &SelectMode::NextMode);
  return selector;
}

void ModeSelectScene::Build() {
  GameObject::New("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = Color{0.08f, 0.06f, 0.16f, 1};
  GameObject::New("GameStatic")->AddComponent<GameStatic>()->currentScreen = ScreenKind::MAIN_MENU_SCREEN;
  auto* controller = GameObject::New("ModeSelectController")->AddComponent<ModeSelectController>();

  engine::Canvas* canvas = ScreenCanvas::New();
  Transform* root = canvas->transform();

  engine::NewLabel("Title", root, {360, 80}, {40, 410}, "Select a mode", 38);
  NewHandlerButton("Home", root, {110, 64}, {-200, 410}, "Home", controller, "ModeSelectController.OnClickHome",
                   &ModeSelectController::OnClickHome);

  controller->selectMode = BuildDifficulty(root, {0, 300});
  SelectCharacterViewUI* customisation = CustomisationView::Build(root);
  GameObject* view = customisation->gameObject();
  BuildModes(root, controller, customisation);
  AttachRemoteSwitches(root->Find("Modes"));
  controller->weekSelect = BuildWeekSelect(root, controller);
  BuildAchievements(root, controller);
  // From the view's opening to its Close the screen's own controls are
  // hidden: the view alone shows and takes the touches, and a list's world
  // preview shows through above the list. Close brings them all back. (The
  // achievement center itself stays as it is: it is hidden until its button
  // opens it.)
  if (ObjectDisplayController* display = customisation->objectDisplayController.get())
    display->listObjectsDisable = {root->Find("Title")->gameObject(), root->Find("Home")->gameObject(),
                                   controller->selectMode->gameObject(), root->Find("Modes")->gameObject(),
                                   root->Find("Achievements")->gameObject()};

  // Over the screen's panels while it is shown, under the toasts and the popup.
  view->transform()->SetAsLastSibling();
  // Stage actions and activities still pending from earlier scenes, shown
  // over the title beside Home: the one band that no control of the screen,
  // its story sub-screen or the customisation view lies in.
  AchievementSceneSet::Build(root, kNotificationBand);
  GameObject* toasts = engine::NewUIObject("Toasts", root, {540, 200}, {0, 200});
  toasts->AddComponent<ToastHolder>();
  CommonPopupView::Build(root);
  ModeLockerView::Attach(root, root->Find("Modes"));
  BannerArea::AddToScreen(root);  // the bottom banner's strip
}

void ModeSelectScene::Register() { engine::SceneRegistry::Register(std::string(kName), &ModeSelectScene::Build); }
