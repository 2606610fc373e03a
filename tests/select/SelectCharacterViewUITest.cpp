// The customisation view on the mode-select screen: the character button
// shows it over the whole screen, which it keeps from every touch until its
// Close, after which every control of the screen is back and reached; its
// buttons stand apart; each of its five buttons shows the display
// controller's set and opens its list, lists stay open side by side, each
// list previews from its own folder whatever was open before, and a list's
// Close asks for the secondary interstitial.
#include <gtest/gtest.h>

#include "app/GameConstants.h"

#include <iterator>
#include <string>
#include <vector>

#include "SongCellFixture.h"
#include "cosmetics/CharacterResourceCollectionController.h"
#include "cosmetics/CustomObjectListController.h"
#include "cosmetics/ListNoteSelect.h"
#include "cosmetics/NoteThemeData.h"
#include "engine/core/Objects.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "select/ListSongSelectController.h"
#include "select/MapSelect.h"
#include "select/ModeSelectController.h"
#include "select/ModeSelectScene.h"
#include "select/SelectCharacterViewUI.h"
#include "ui/ObjectDisplayController.h"

using namespace select_test;

namespace {

// Loads the real mode-select scene and checks the customisation view from outside: presses go
// through each button's onClick, and a raycast at a control's centre then tells who would take a
// touch there. EnterModeSelect has to run first in a test, because it finds the view that the
// other helpers and the test bodies read. From there a test opens the view, opens and closes lists
// on it, and runs some frames wherever a result needs time to appear.
class CustomisationViewTest : public SongCellWorld {
 protected:
  void SetUp() override {
    SongCellWorld::SetUp();
    ModeSelectScene::Register();
  }
  // The search is passed true because the view starts out inactive and still has to be found.
  void EnterModeSelect() {
    ASSERT_TRUE(app.LoadScene("ModeSelect2"));
    app.RunFrames(2);
    view = engine::FindObjectOfType<SelectCharacterViewUI>(true);
    ASSERT_NE(view, nullptr);
  }
  // Asks for activeInHierarchy, so an object under a hidden parent does not count as shown even if
  // its own flag is on; null counts as not shown.
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static engine::Rect OnScreen(const engine::GameObject* object) {
    return engine::RectTransformUtility::ScreenRect(object->rectTransform());
  }
  // What a finger at the centre of `object`'s place reaches.
  engine::GameObject* TakerAt(const engine::GameObject* object) {
    // The point comes from the rect transform and not from the object's state, so this also works
    // for a control that is hidden at the time, which the covered checks rely on.
    const engine::RaycastResult hit = app.world().Service<engine::EventSystem>().Raycast(OnScreen(object).center());
    return hit.isValid() ? hit.gameObject.get() : nullptr;
  }
  // A null part is within nothing, so when TakerAt reaches no object the checks that use this fail
  // instead of passing by accident.
  static bool Within(const engine::GameObject* part, const engine::GameObject* whole) {
    return part && part->transform()->IsChildOf(whole->transform());
  }
  // The screen's own controls that show now, the view's aside.
  std::vector<engine::Button*> ShownScreenControls() const {
    std::vector<engine::Button*> controls;
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>())
      if (!Within(button->gameObject(), view->gameObject())) controls.push_back(button);
    return controls;
  }
  // Invokes onClick directly, which skips the raycast: the press works wherever the button lies,
  // and whether a finger could reach it is for TakerAt to check.
  void PressCustomise() {
    engine::Find("Canvas/Modes/Character")->GetComponent<engine::Button>()->onClick.Invoke();
    app.RunFrames(2);
  }
  void PressClose() {
    engine::Find("Canvas/CustomisationView/Buttons/Close")->GetComponent<engine::Button>()->onClick.Invoke();
    app.RunFrames(2);
  }
  // Leaves the maps list filled, previewed and closed, which is the state the notes test needs
  // before it opens a list with another folder.
  void OpenAndCloseMaps() {
    view->OpenListMaps();
    // The list fills one catalogue entry per fixed step, then previews.
    app.RunFor(1);
    view->listMaps->Close();
    app.RunFrames(2);
  }

  SelectCharacterViewUI* view = nullptr;
};

TEST_F(CustomisationViewTest, TheOpenViewKeepsEveryTouchFromTheScreenUntilItsCloseAfterWhichAllOfItIsBack) {
  EnterModeSelect();
  // Collected before the first press, since the open view deactivates these controls and a later
  // search for shown buttons would leave them out.
  const std::vector<engine::Button*> controls = ShownScreenControls();
  // Also guards the loops below, which would pass without checking anything if the list were
  // empty.
  ASSERT_GE(controls.size(), 14u) << "Home, the difficulty's two, the mode buttons, Achievements";
  // Needs two things of each control: it is inactive, and something of the view lies over its
  // place. The first alone would still hold if the view left a gap there.
  auto expectCovered = [&](const char* when) {
    SCOPED_TRACE(when);
    for (engine::Button* control : controls) {
      EXPECT_FALSE(control->gameObject()->activeInHierarchy()) << control->gameObject()->name();
      EXPECT_TRUE(Within(TakerAt(control->gameObject()), view->gameObject())) << control->gameObject()->name();
    }
  };
  // Being active is not enough: a control must also accept input and be what the raycast reaches
  // at its own centre, so an invisible leftover on top of it would fail here.
  auto expectAllBack = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    for (engine::Button* control : controls) {
      EXPECT_TRUE(control->gameObject()->activeInHierarchy()) << control->gameObject()->name();
      EXPECT_TRUE(control->IsInteractable()) << control->gameObject()->name();
      EXPECT_TRUE(Within(TakerAt(control->gameObject()), control->gameObject())) << control->gameObject()->name();
    }
  };
  PressCustomise();
  expectCovered("first open");
  view->OpenListMaps();
  app.RunFor(1);
  expectCovered("the map list open, its stage showing above it");
  view->listMaps->Close();
  app.RunFrames(2);
  expectCovered("the map list closed");
  PressClose();
  expectAllBack("closed after the map list");
  // A second round without any list shows that the view can be opened again after a close, and
  // that the controls come back that time too.
  PressCustomise();
  expectCovered("open again");
  PressClose();
  expectAllBack("closed again");
}

TEST_F(CustomisationViewTest, TheViewsButtonsStandApart) {
  EnterModeSelect();
  PressCustomise();
  std::vector<engine::GameObject*> buttons;
  const engine::GameObject* panel = engine::Find("Canvas/CustomisationView/Buttons");
  for (engine::Button* button : engine::FindObjectsOfType<engine::Button>())
    if (Within(button->gameObject(), panel)) buttons.push_back(button->gameObject());
  ASSERT_EQ(buttons.size(), 9u) << "the eight lists' and Close";
  // Compares each pair once: j starts after i, so nine buttons give 36 comparisons and none is
  // compared with itself, which would count as an overlap.
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(OnScreen(buttons[i]).Overlaps(OnScreen(buttons[j])))
          << buttons[i]->name() << " over " << buttons[j]->name();
}

TEST_F(CustomisationViewTest, TheNotesListAfterTheMapsListPreviewsTheDefaultTheme) {
  EnterModeSelect();
  PressCustomise();
  // The maps list goes first so that a folder left over from it would show up as a wrong or
  // missing preview in the notes list.
  OpenAndCloseMaps();
  view->OpenListNotes();
  app.RunFrames(10);
  engine::Transform* holder = view->listNotes->tCharacterShow.get();
  ASSERT_NE(holder, nullptr) << "the notes' own holder is still there";
  EXPECT_TRUE(holder->gameObject()->activeInHierarchy());
  // The theme's preview and its sample note over each of the four lanes.
  int themes = 0, samples = 0;
  for (int i = 0; i < holder->childCount(); ++i) {
    const engine::GameObject* child = holder->GetChild(i)->gameObject();
    if (child->GetComponent<NoteThemeData>()) ++themes;
    // rfind with position 0 can match only at the start, so this is a prefix test: "SampleNote2"
    // counts, "MySampleNote" does not.
    if (child->name().rfind("SampleNote", 0) == 0) ++samples;
  }
  // Exactly one: zero would mean the theme was not found, two that an earlier preview was left in
  // the holder.
  EXPECT_EQ(themes, 1);
  EXPECT_EQ(samples, 4);
  EXPECT_EQ(view->listNotes->currentCell->characterModel, "default-note");
  EXPECT_FALSE(app.logs().Contains("no template"));
}

// Takes the button from the controller's own field, and runs no frames between press and check, so
// showing and hiding must both happen within the press itself.
TEST_F(CustomisationViewTest, TheCharacterButtonShowsTheHiddenView) {
  EnterModeSelect();
  EXPECT_FALSE(view->gameObject()->activeSelf());
  auto* screen = engine::FindObjectOfType<ModeSelectController>();
  screen->gCharacterButton->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(view->gameObject()->activeSelf());
  engine::Find("Canvas/CustomisationView/Buttons/Close")->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(view->gameObject()->activeSelf());
}

// Pairs a button's object name with a function that fetches its list. A function is used because
// the table is filled before the scene is loaded, when there is no view to take a pointer from.
// The lambdas capture nothing and spell out their return type, so each converts to this pointer
// type.
struct ViewButton {
  const char* name;
  CharacterSelect* (*list)(SelectCharacterViewUI&);
};

TEST_F(CustomisationViewTest, EachButtonShowsTheDisplaySetThenOpensItsListAndListsStayOpen) {
  const ViewButton buttons[] = {
      {"Songs", [](SelectCharacterViewUI& v) -> CharacterSelect* { return v.listSongs.get(); }},
      {"Maps", [](SelectCharacterViewUI& v) -> CharacterSelect* { return v.listMaps.get(); }},
      {"Notes", [](SelectCharacterViewUI& v) -> CharacterSelect* { return v.listNotes.get(); }},
      {"Heroes", [](SelectCharacterViewUI& v) -> CharacterSelect* { return v.listHeroes.get(); }},
      {"HealthBars", [](SelectCharacterViewUI& v) -> CharacterSelect* { return v.listHealthBars.get(); }},
  };
  EnterModeSelect();
  // Activated directly, as the way in through the character button has its own test.
  view->gameObject()->SetActive(true);
  ObjectDisplayController* display = view->objectDisplayController.get();
  ASSERT_NE(display, nullptr);
  // An open list hides the view's buttons: take them while they are shown.
  std::vector<engine::Button*> pressed;
  for (const ViewButton& button : buttons) {
    engine::GameObject* object = engine::Find(std::string("Canvas/CustomisationView/Buttons/") + button.name);
    ASSERT_NE(object, nullptr) << button.name;
    pressed.push_back(object->GetComponent<engine::Button>());
  }
  std::vector<CharacterSelect*> opened;
  for (size_t i = 0; i < std::size(buttons); ++i) {
    const ViewButton& button = buttons[i];
    SCOPED_TRACE(button.name);
    CharacterSelect* list = button.list(*view);
    ASSERT_NE(list, nullptr);
    // Hidden again before each press, so that every button has to show the display set itself;
    // otherwise only the first one would be tested.
    display->gameObject()->SetActive(false);
    // Still uninitialised here, which shows that the presses before this one did not open this
    // list as well.
    EXPECT_FALSE(list->isInitialized);
    // From the second round on the button is hidden by the lists already open; invoking onClick on
    // the kept pointer works all the same.
    pressed[i]->onClick.Invoke();
    EXPECT_TRUE(display->gameObject()->activeSelf()) << "the display set is shown";
    EXPECT_TRUE(Shown(list));
    EXPECT_TRUE(list->isInitialized);
    opened.push_back(list);
    // The list just opened is already in the vector, so the last round checks all five at once.
    for (CharacterSelect* earlier : opened) EXPECT_TRUE(earlier->gameObject()->activeSelf());
    app.RunFrames(2);
  }
}

TEST_F(CustomisationViewTest, CloseAsksForTheSecondaryInterstitial) {
  GameConstants::TBTAVIDEO2 = 0;  // the secondary flow's own gap would refuse in the first minute
  // Runs before the scene is entered, so the preloads are done by the time Close asks for an ad.
  StartAds();
  EnterModeSelect();
  view->gameObject()->SetActive(true);
  // Kept from before the list opens, because the panel is inactive afterwards and its state is
  // read through this pointer.
  engine::GameObject* buttons = engine::Find("Canvas/CustomisationView/Buttons");
  ASSERT_NE(buttons, nullptr);
  view->OpenListNotes();
  EXPECT_FALSE(buttons->activeSelf()) << "an open list hides the view's buttons";
  view->listNotes->Close();
  EXPECT_FALSE(view->listNotes->gameObject()->activeSelf());
  EXPECT_TRUE(buttons->activeSelf());
  // The event need not come in the same frame as Close, so this waits for it, and stops as soon as
  // it has been logged once.
  EXPECT_TRUE(app.RunUntil([] { return Count(DesignEvents(), "Ads:ShowAds:NotMain") == 1; }, 120));
}

}  // namespace
