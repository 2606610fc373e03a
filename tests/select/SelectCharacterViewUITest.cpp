// The customisation view on the mode-select screen: the character button
// shows it, each of its five buttons shows the display controller's set and
// opens its list, lists stay open side by side, and a list's Close asks for
// the secondary interstitial.
#include <gtest/gtest.h>

#include "app/GameConstants.h"

#include <iterator>
#include <string>
#include <vector>

#include "SongCellFixture.h"
#include "cosmetics/CharacterResourceCollectionController.h"
#include "cosmetics/CustomObjectListController.h"
#include "cosmetics/ListNoteSelect.h"
#include "engine/core/Objects.h"
#include "select/ListSongSelectController.h"
#include "select/MapSelect.h"
#include "select/ModeSelectController.h"
#include "select/ModeSelectScene.h"
#include "select/SelectCharacterViewUI.h"
#include "ui/ObjectDisplayController.h"

using namespace select_test;

namespace {

class CustomisationViewTest : public SongCellWorld {
 protected:
  void SetUp() override {
    SongCellWorld::SetUp();
    ModeSelectScene::Register();
  }
  void EnterModeSelect() {
    ASSERT_TRUE(app.LoadScene("ModeSelect2"));
    app.RunFrames(2);
    view = engine::FindObjectOfType<SelectCharacterViewUI>(true);
    ASSERT_NE(view, nullptr);
  }
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

  SelectCharacterViewUI* view = nullptr;
};

TEST_F(CustomisationViewTest, TheCharacterButtonShowsTheHiddenView) {
  EnterModeSelect();
  EXPECT_FALSE(view->gameObject()->activeSelf());
  auto* screen = engine::FindObjectOfType<ModeSelectController>();
  screen->gCharacterButton->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(view->gameObject()->activeSelf());
  engine::Find("Canvas/CustomisationView/Buttons/Close")->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(view->gameObject()->activeSelf());
}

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
    display->gameObject()->SetActive(false);
    EXPECT_FALSE(list->isInitialized);
    pressed[i]->onClick.Invoke();
    EXPECT_TRUE(display->gameObject()->activeSelf()) << "the display set is shown";
    EXPECT_TRUE(Shown(list));
    EXPECT_TRUE(list->isInitialized);
    opened.push_back(list);
    for (CharacterSelect* earlier : opened) EXPECT_TRUE(earlier->gameObject()->activeSelf());
    app.RunFrames(2);
  }
}

TEST_F(CustomisationViewTest, CloseAsksForTheSecondaryInterstitial) {
  GameConstants::TBTAVIDEO2 = 0;  // the secondary flow's own gap would refuse in the first minute
  StartAds();
  EnterModeSelect();
  view->gameObject()->SetActive(true);
  engine::GameObject* buttons = engine::Find("Canvas/CustomisationView/Buttons");
  ASSERT_NE(buttons, nullptr);
  view->OpenListNotes();
  EXPECT_FALSE(buttons->activeSelf()) << "an open list hides the view's buttons";
  view->listNotes->Close();
  EXPECT_FALSE(view->listNotes->gameObject()->activeSelf());
  EXPECT_TRUE(buttons->activeSelf());
  EXPECT_TRUE(app.RunUntil([] { return Count(DesignEvents(), "Ads:ShowAds:NotMain") == 1; }, 120));
}

}  // namespace
