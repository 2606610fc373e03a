/*
 * Creates the popup's objects in code, binds their events to SongOptionPopup and stores the
 * objects in its references. Build makes the holder, the body and the difficulty selector, adds
 * the component, and then lays out the controls from top to bottom. NewAction, NewMark and
 * NewTimeField hold what the controls have in common. The result is left in its default look, and
 * the popup's own methods take over from there.
 */
#include "modes/freeplay/SongOptionPopupView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "modes/freeplay/SongOptionPopup.h"
#include "select/ModeSelectScene.h"
#include "select/SelectMode.h"
#include "ui/PanelColours.h"
#include "ui/PanelParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

namespace {

const Color kMarkColour{0.95f, 0.75f, 0.2f, 1};

using Handler = void (SongOptionPopup::*)();

// The name serves twice, as the object's name and as the end of the listener's name: "Reset" is
// registered as "SongOptionPopup.Reset". It need not match the method, since `handler` decides
// what runs; "Reset" calls OnResetAll.
engine::Button* NewAction(const std::string& name, Transform* parent, Vec2 size, Vec2 position,
                          const std::string& caption, SongOptionPopup* popup, Handler handler) {
  engine::Button* button = engine::NewButton(name, parent, size, position, PanelColours::kButton, caption, 24);
  button->onClick.AddPersistentListener("SongOptionPopup." + name, popup, handler);
  return button;
}

// A bar along the bottom edge of a control `height` high, hidden until the
// popup shows it.
GameObject* NewMark(const std::string& name, Transform* parent, float width, float height) {
  // Positions count from the parent's centre. For a height of 56 the bar's centre is at -28 + 4 =
  // -24, so its 8 units cover -28 to -20, flush with the bottom edge.
  GameObject* mark = PanelParts::NewPicture(name, parent, {width, 8}, {0, -height / 2 + 4}, kMarkColour)->gameObject();
  mark->SetActive(false);
  return mark;
}

engine::InputField* NewTimeField(const std::string& name, Transform* parent, Vec2 position, const std::string& hint,
                                 SongOptionPopup* popup) {
  engine::InputField* field =
      PanelParts::NewInputField(name, parent, {180, 56}, position, 170, 26, engine::TextAnchor::MiddleCenter);
  field->contentType = engine::InputField::ContentType::IntegerNumber;
  // Ten digits are enough for the largest time ReadTime accepts, 2147483647. A larger entry such
  // as 9999999999 still fits the field and is turned into 0 there.
  field->characterLimit = SongOptionPopupView::kTimeDigits;
  PanelParts::AddPlaceholder(*field, hint, 22);
  // The new text is dropped because the popup reads both fields itself. The cast relies on
  // `target` being the popup passed in the argument before.
  field->onValueChanged.AddPersistentListener(
      "SongOptionPopup.OnStartEndTimeValueChanged", popup,
      [](engine::Object* target, std::string) { static_cast<SongOptionPopup*>(target)->OnStartEndTimeValueChanged(); });
  return field;
}

}  // namespace

// The component sits on the holder and not on the body, so hiding the body leaves the popup's own
// object active.
SongOptionPopup* SongOptionPopupView::Build(Transform* root) {
  GameObject* holder = engine::NewUIObject("SongOptionPopup", root, {0, 0});
  holder->rectTransform()->StretchToParent();
  GameObject* body = engine::NewUIObject("SongOption", holder->transform(), {0, 0});
  body->rectTransform()->StretchToParent();
  body->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0.6f};
  Transform* panel = body->transform();
  // Despite its name, `panel` is the full-screen body: the controls below are siblings of this
  // picture, which is made before them and so lies behind them. It spans 250 to each side of the
  // centre and 360 up and down, the room the positions below must keep to.
  PanelParts::NewPanel("Panel", panel, {500, 720}, {}, PanelColours::kPanel);
  // The difficulty selector is made before the popup's component, so it
  // starts (taking the play state's difficulty) before the popup hides its
  // body; every opening then sets its own default.
  SelectMode* selector = ModeSelectScene::BuildDifficulty(panel, SongOptionPopupView::kDifficultyPosition);
  auto* popup = holder->AddComponent<SongOptionPopup>();
  // Left unset, Show and Hide would switch the holder itself, and the component with it.
  popup->container = body;
  popup->selectMode = selector;

  engine::NewLabel("Title", panel, {440, 50}, {0, 320}, "Song options", 30);

  const Vec2 iconSize{110, 110};
  engine::Button* char1 = NewAction("Character1", panel, {120, 120}, {-110, 225}, "", popup,
                                    &SongOptionPopup::OnSelectCharacter1);
  // Made before "Enable" and at the same size, so that the later sibling covers it completely
  // while shown.
  popup->character1Disable =
      PanelParts::NewPicture("Disable", char1->transform(), iconSize, {}, Color{0.4f, 0.4f, 0.45f, 1});
  popup->character1Enable = PanelParts::NewPicture("Enable", char1->transform(), iconSize, {}, Color{0.3f, 0.6f, 1, 1});
  // The button's lower edge is at -60, so this 30-high caption at -75 runs from -90 to -60,
  // directly beneath it. It is no raycast target and takes no taps of its own.
  engine::NewLabel("Caption", char1->transform(), {120, 30}, {0, -75}, "Player 1", 20)->raycastTarget = false;
  engine::Button* char2 = NewAction("Character2", panel, {120, 120}, {110, 225}, "", popup,
                                    &SongOptionPopup::OnSelectCharacter2);
  popup->character2Disable =
      PanelParts::NewPicture("Disable", char2->transform(), iconSize, {}, Color{0.4f, 0.4f, 0.45f, 1});
  popup->character2Enable = PanelParts::NewPicture("Enable", char2->transform(), iconSize, {}, Color{1, 0.4f, 0.4f, 1});
  engine::NewLabel("Caption", char2->transform(), {120, 30}, {0, -75}, "Player 2", 20)->raycastTarget = false;

  engine::Button* down = NewAction("NoteDown", panel, {180, 56}, {-110, 95}, "Notes down", popup,
                                   &SongOptionPopup::OnSelectNoteDown);
  // The mark is given the button's own width and height; resizing one means changing the other, or
  // the bar leaves the bottom edge.
  popup->noteDownEnable = NewMark("Selected", down->transform(), 180, 56);
  engine::Button* up = NewAction("NoteUp", panel, {180, 56}, {110, 95}, "Notes up", popup,
                                 &SongOptionPopup::OnSelectNoteUp);
  popup->noteUpEnable = NewMark("Selected", up->transform(), 180, 56);
  engine::Button* bot = NewAction("BotPlay", panel, {200, 56}, {0, 25}, "Bot play", popup,
                                  &SongOptionPopup::OnSelectBotPlay);
  popup->botPlayEnable = NewMark("Mark", bot->transform(), 200, 56);

  popup->startTime = NewTimeField("StartTime", panel, {-110, -135}, "Start (s)", popup);
  popup->endTime = NewTimeField("EndTime", panel, {110, -135}, "End (s)", popup);

  // Starts empty; UpdatePlayButtons fills and clears it together with the button choice. At 36
  // high it covers -208 to -172, between the time fields, which end at -163, and the play buttons,
  // which begin at -218.
  engine::Text* guide = engine::NewLabel("Guide", panel, {460, 36}, {0, -190}, "", 22);
  guide->color = kMarkColour;
  popup->guideText = guide;

  popup->buttonPlay =
      NewAction("Play", panel, {220, 64}, kPlayPosition, "Play", popup, &SongOptionPopup::Play)->gameObject();
  popup->buttonPlayByAds = NewAction("PlayByAds", panel, {260, 64}, kPlayPosition, "Play with an ad", popup,
                                     &SongOptionPopup::PlayWithAds)
                               ->gameObject();
  // Both buttons share one position, so one has to be hidden from the start. "Play" is left up,
  // which matches the default options.
  popup->buttonPlayByAds->SetActive(false);

  // The bottom row fits the 500-wide panel: this button covers x -235 to -85, "Reset" -65 to 65
  // and "Close" 95 to 225. Its top edge at -287 leaves 5 units below the play buttons.
  NewAction("OpenStoryMode", panel, {150, 56}, {-160, -315}, "Story week", popup, &SongOptionPopup::OpenStoryMode);
  NewAction("Reset", panel, {130, 56}, {0, -315}, "Reset", popup, &SongOptionPopup::OnResetAll);
  NewAction("Close", panel, {130, 56}, {160, -315}, "Close", popup, &SongOptionPopup::Hide);
  return popup;
}
