/*
 * Builds the settings screen in code and hands out hidden copies of it through the template
 * registry. Register stores Build under kPath, and PlaceHidden later loads that template by the
 * same path and instantiates it. Build puts the SettingController on the root first, because the
 * controls made after it take that pointer as the target of their clicks. Two tables drive the
 * check boxes and steppers: each row names the controller field that receives the finished
 * control, so clicks run from control to controller and shown values run back through those
 * fields.
 */
#include "save/SettingsPanel.h"

#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "save/SettingController.h"
#include "ui/CheckBoxAnimation.h"
#include "ui/ImageAnimate.h"

namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Transform;
using engine::Vec2;

using Handler = void (SettingController::*)();

// The positions below are offsets from the centre of this area with y upwards, so its edges lie at
// x = -270 and 270 and y = -480 and 480.
constexpr Vec2 kPanelSize{540, 960};
constexpr Vec2 kBoxSize{250, 50};
constexpr Vec2 kStepButtonSize{60, 44};
constexpr Vec2 kWideButtonSize{300, 44};
// Must stay above the tallest control stacked with it: check boxes 50 high leave a gap of 10,
// steppers and wide buttons 44 high leave 16.
constexpr float kRowStep = 60;
// Rows from the top of the 960-unit screen down: the title row, six rows
// of check boxes, five steppers, the two buttons and the developer row.
constexpr float kTitleY = 430;
// Six rows from here have their centres at 360, 300, 240, 180, 120 and 60, so the last one ends at
// 35.
constexpr float kFirstBoxY = 360;
// A first stepper centred here reaches up to 12, which clears the last check box row by 23 units.
// Another row of check boxes would need this moved down.
constexpr float kFirstStepperY = -10;

// Labels are drawn, never tapped: a tap on one reaches the control below.
Text* Label(std::string name, Transform* parent, Vec2 size, Vec2 at, std::string text) {
  // Returns the Text so that a caller can override the defaults set here, as the title and the
  // step buttons do with the font size.
  GameObject* go = engine::NewUIObject(std::move(name), parent, size, at);
  auto* label = go->AddComponent<Text>(std::move(text));
  label->raycastTarget = false;
  label->fontSize = 20;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->color = Color::White();
  return label;
}

// The handler is given twice, as text for the listener's name and as a member pointer for the
// call. Nothing checks that the two agree, so rename them together.
Button* MakeButton(std::string name, Transform* parent, Vec2 size, Vec2 at, SettingController* controller,
                   std::string_view handlerName, Handler handler) {
  GameObject* go = engine::NewUIObject(std::move(name), parent, size, at);
  go->AddComponent<Image>()->color = Color(0.2f, 0.2f, 0.3f, 0.9f);
  auto* button = go->AddComponent<Button>();
  button->onClick.AddPersistentListener("SettingController." + std::string(handlerName), controller, handler);
  return button;
}

// One of the two pictures of a check box's state. Both are placed at the same spot by CheckBox, so
// they are meant to be seen one at a time.
ImageAnimate* StateLook(std::string name, Transform* parent, Vec2 at, Color colour) {
  GameObject* go = engine::NewUIObject(std::move(name), parent, {40, 40}, at);
  go->AddComponent<Image>()->color = colour;
  auto* look = go->AddComponent<ImageAnimate>();
  look->image = go->GetComponent<Image>();
  look->autoPlay = false;  // the check box decides when a look plays (Init shows its last frame)
  return look;
}

// A check box: tapping it toggles the box and calls the handler.
CheckBoxAnimation* CheckBox(std::string_view name, std::string caption, Transform* parent, Vec2 at,
                            SettingController* controller, std::string_view handlerName, Handler handler) {
  // This already attaches the SettingController handler to the click; Toggle is added to the same
  // button further down. The box and the stored value thus change separately on one tap, and agree
  // afterwards only if they agreed before it.
  Button* button = MakeButton(std::string(name), parent, kBoxSize, at, controller, handlerName, handler);
  Transform* box = button->transform();
  // The caption covers x from -120 to 60 and the state picture 75 to 115, both inside the box's
  // half width of 125. A wider caption would run under the picture.
  Label("Label", box, {180, 44}, {-30, 0}, std::move(caption));
  auto* checkBox = button->gameObject()->AddComponent<CheckBoxAnimation>();
  checkBox->enable = StateLook("On", box, {95, 0}, Color(0.3f, 0.9f, 0.4f, 1));
  checkBox->disable = StateLook("Off", box, {95, 0}, Color(0.5f, 0.5f, 0.5f, 1));
  button->onClick.AddPersistentListener("CheckBoxAnimation.Toggle", checkBox, &CheckBoxAnimation::Toggle);
  return checkBox;
}

// A stepper row: title, minus, value label, plus. Returns the value label.
Text* Stepper(std::string_view name, std::string title, Transform* parent, float y, SettingController* controller,
              std::string_view minusName, Handler minus, std::string_view plusName, Handler plus) {
  // The parts share one line without touching: title -260 to -80, minus -20 to 40, value 50 to
  // 150, plus 160 to 220. Changing one width means checking its neighbours.
  GameObject* row = engine::NewUIObject(std::string(name), parent, {kPanelSize.x, kStepButtonSize.y}, {0, y});
  Transform* t = row->transform();
  Label("Title", t, {180, 44}, {-170, 0}, std::move(title));
  Button* less = MakeButton("Minus", t, kStepButtonSize, {10, 0}, controller, minusName, minus);
  Label("Label", less->transform(), kStepButtonSize, {}, "-")->fontSize = 28;
  // Left empty here; the text comes from the controller, through the field in which Build stores
  // this pointer.
  Text* value = Label("Value", t, {100, 44}, {100, 0}, "");
  Button* more = MakeButton("Plus", t, kStepButtonSize, {190, 0}, controller, plusName, plus);
  Label("Label", more->transform(), kStepButtonSize, {}, "+")->fontSize = 28;
  return value;
}

// One row of the check box table. The pointer to member lets a single loop fill a different
// controller field for each row.
struct BoxSpec {
  engine::Ref<CheckBoxAnimation> SettingController::*field;
  const char* caption;
  const char* handlerName;
  Handler handler;
};

// The same idea for a stepper, with a handler and its name for each direction; the field receives
// the value label, not the row.
struct StepperSpec {
  engine::Ref<Text> SettingController::*field;
  const char* title;
  const char* minusName;
  Handler minus;
  const char* plusName;
  Handler plus;
};

}  // namespace

void SettingsPanel::Register() { engine::Template::Register(std::string(kPath), &SettingsPanel::Build); }

// Gives null both when the template is missing and when instantiating it fails, and only the first
// case logs, so callers must test the result.
GameObject* SettingsPanel::PlaceHidden(Transform* parent) {
  const auto tmpl = engine::Resources::Load<engine::Template>(std::string(kPath));
  if (!tmpl) {
    engine::Log::Warning("SettingsPanel: the template \"" + std::string(kPath) + "\" is not registered");
    return nullptr;
  }
  GameObject* panel = engine::Instantiate(*tmpl, parent);
  if (!panel) return nullptr;
  panel->set_name(std::string(kPath));  // its screen's scripts address it by this name
  panel->SetActive(false);
  return panel;
}

GameObject* SettingsPanel::Build(Transform* parent) {
  GameObject* root = engine::NewUIObject(std::string(kPath), parent, kPanelSize);
  // Without a parent the root keeps the fixed 540 x 960 size.
  if (parent) root->rectTransform()->StretchToParent();
  root->AddComponent<Image>()->color = Color(0.05f, 0.05f, 0.1f, 1);
  auto* controller = root->AddComponent<SettingController>();
  // The order is the stored tap-area setting used as index: 0 low, 1 medium, 2 high. It has to
  // match the cases of TapAreaPosition().
  controller->tapAreaLabels = {"LOW", "MEDIUM", "HIGH"};
  Transform* t = root->transform();

  Label("Title", t, {260, 50}, {0, kTitleY}, "Settings")->fontSize = 30;
  GameObject* close = engine::NewUIObject(std::string(kCloseButton), t, {110, 50}, {200, kTitleY});
  close->AddComponent<Image>()->color = Color(0.35f, 0.2f, 0.25f, 1);
  // The click handler captures a Ref and tests it before use, instead of keeping a raw pointer to
  // the root. Closing only deactivates the panel, so the same copy can be shown again.
  engine::Ref<GameObject> rootRef(root);
  close->AddComponent<Button>()->onClick.AddListener([rootRef] {
    if (rootRef) rootRef->SetActive(false);
  });
  Label("Label", close->transform(), {110, 50}, {}, "Close");

  const BoxSpec boxes[] = {
      {&SettingController::settingSFX, "Sound effects", "OnSfxClick", &SettingController::OnSfxClick},
      {&SettingController::settingMusic, "Music", "OnBgMusicClick", &SettingController::OnBgMusicClick},
      {&SettingController::settingVibration, "Vibration", "OnVibrationClick", &SettingController::OnVibrationClick},
      {&SettingController::settingOpponentNote, "Opponent notes", "OnDisPlayOpNoteClick",
       &SettingController::OnDisPlayOpNoteClick},
      {&SettingController::settingShowRating, "Ratings", "OnShowRatingClick", &SettingController::OnShowRatingClick},
      {&SettingController::settingShowCombo, "Combo", "OnShowComboClick", &SettingController::OnShowComboClick},
      {&SettingController::settingShowNoteSplash, "Note splash", "OnShowNoteSplashClick",
       &SettingController::OnShowNoteSplashClick},
      {&SettingController::settingShowFlashLight, "Flash light", "OnShowFlashLightClick",
       &SettingController::OnShowFlashLightClick},
      {&SettingController::settingShowFPS, "FPS counter", "OnShowFPSClick", &SettingController::OnShowFPSClick},
      {&SettingController::settingShowSongLength, "Song length", "OnShowSongLengthClick",
       &SettingController::OnShowSongLengthClick},
      {&SettingController::settingShowHUD, "HUD", "OnShowHUDClick", &SettingController::OnShowHUDClick},
      {&SettingController::settingGunSFX, "Gun sounds", "OnGunSFXClick", &SettingController::OnGunSFXClick},
  };
  // Row i of the table takes its object name from kCheckBoxNames[i]. This compares the lengths
  // only: swapping two rows in one list alone still compiles and gives both boxes the wrong names.
  static_assert(std::size(boxes) == kCheckBoxNames.size());
  for (size_t i = 0; i < std::size(boxes); ++i) {
    // Even indices go left and odd ones right, and i / 2 is the row. Index 5, "Combo", lands at x
    // = 135, y = 360 - 60 * 2 = 240.
    const float x = i % 2 == 0 ? -135.0f : 135.0f;
    const float y = kFirstBoxY - kRowStep * static_cast<float>(i / 2);
    controller->*boxes[i].field =
        CheckBox(kCheckBoxNames[i], boxes[i].caption, t, {x, y}, controller, boxes[i].handlerName, boxes[i].handler);
  }

  const StepperSpec steppers[] = {
      {&SettingController::txtDelayTime, "Note delay", "OnMinusDelayTime", &SettingController::OnMinusDelayTime,
       "OnAddDelayTime", &SettingController::OnAddDelayTime},
      {&SettingController::txtSkipstonePlayerSensitivity, "Sensitivity", "OnMinusSkipstonePlayerSensitivity",
       &SettingController::OnMinusSkipstonePlayerSensitivity, "OnAddSkipstoneePlayerSensitivity",
       &SettingController::OnAddSkipstoneePlayerSensitivity},
      {&SettingController::txtFPSSetting, "Frame rate", "OnDecreaseFPS", &SettingController::OnDecreaseFPS,
       "OnIncreaseFPS", &SettingController::OnIncreaseFPS},
      {&SettingController::txtQualitySetting, "Quality", "OnMinusQuality", &SettingController::OnMinusQuality,
       "OnAddQuality", &SettingController::OnAddQuality},
      {&SettingController::txtTapAreaPositionSetting, "Tap area", "OnMinusTapAreaPosition",
       &SettingController::OnMinusTapAreaPosition, "OnAddTapAreaPosition", &SettingController::OnAddTapAreaPosition},
  };
  // As with the check boxes, only the count is checked; the order must match kStepperNames by
  // hand.
  static_assert(std::size(steppers) == kStepperNames.size());
  // A running position that goes on after the loop: the steppers take -10 to -250, leaving -310
  // for the direction button and -370 for the cache button. An added stepper pushes everything
  // below it down by 60.
  float y = kFirstStepperY;
  for (size_t i = 0; i < std::size(steppers); ++i) {
    const StepperSpec& row = steppers[i];
    controller->*row.field =
        Stepper(kStepperNames[i], row.title, t, y, controller, row.minusName, row.minus, row.plusName, row.plus);
    y -= kRowStep;
  }

  Button* direction = MakeButton(std::string(kNoteDirectionButton), t, kWideButtonSize, {0, y}, controller,
                                 "OnNoteDirectionClick", &SettingController::OnNoteDirectionClick);
  Label("Label", direction->transform(), kWideButtonSize, {}, "Note direction");
  y -= kRowStep;
  Button* clearCache = MakeButton(std::string(kClearCacheButton), t, kWideButtonSize, {0, y}, controller,
                                  "OClearCachedDataButtonClicked", &SettingController::OClearCachedDataButtonClicked);
  Label("Label", clearCache->transform(), kWideButtonSize, {}, "Clear cached songs");
  y -= kRowStep;

  // Here y is -430, so the row is centred at -440 and covers -470 to -410, just inside the lower
  // edge at -480. There is no room for another row above it.
  GameObject* debug = engine::NewUIObject(std::string(kDebugPanel), t, {kPanelSize.x, 60}, {0, y - 10});
  // This name and the panel's make up the path in kClearDataButton, so a change to one needs the
  // other.
  Button* clearData = MakeButton("ClearData", debug->transform(), kWideButtonSize, {}, controller, "OnClearData",
                                 &SettingController::OnClearData);
  Label("Label", clearData->transform(), kWideButtonSize, {}, "Delete all saved data");
  // Build leaves the debug panel active; the controller hides it when it starts, and needs this
  // reference to do so.
  controller->debugPanel = debug;
  return root;
}
