// The Skipstone HUD panel on a small fixture: the star marks and their pop,
// the progress fill, the score, the rating popup and the loading text; and
// the panel held inactive in the real "SkipstoneGame".
#include <gtest/gtest.h>

#include <string>

#include "../../hud/PopupProbe.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/UIFactory.h"
#include "hud/RatingPopupTemplate.h"
#include "hud/TextScoreBonusEffect.h"
#include "modes/skipstone/GameUI.h"
#include "modes/skipstone/SkipstoneGameScene.h"

namespace {

using engine::GameObject;

// Fixture with a hand-built panel: every reference the tests read is filled in by SetUp, in place
// of the scene's wiring. Frames are a sixtieth of a second, which the pop's timing below depends
// on.
class SkipstonePanel : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app{1.0 / 60};
  Skipstone::GameUI* panel = nullptr;
  GameObject* marks[3] = {};

  void SetUp() override {
    GameObject* root = GameObject::NewUI("Panel");
    panel = root->AddComponent<Skipstone::GameUI>();
    // Pointers to the three fields in star order, so that marks[0] to marks[2] are the objects
    // behind star1 to star3 and a case can name a mark by its index.
    engine::Ref<GameObject>* fields[] = {&panel->star1, &panel->star2, &panel->star3};
    for (int i = 0; i < 3; ++i) {
      marks[i] = GameObject::NewUI("Star" + std::to_string(i + 1), root->transform());
      *fields[i] = engine::Ref<GameObject>(marks[i]);
    }
    panel->scoreText = engine::Ref<engine::Text>(engine::NewLabel("Score", root->transform(), {200, 40}, {}, "", 20));
    // The height of 16 matters later: the progress test expects only the width to change.
    GameObject* fill = engine::NewUIObject("Fill", root->transform(), {10, 16});
    panel->progressStar = engine::Ref<engine::RectTransform>(fill->rectTransform());
    GameObject* loading = GameObject::NewUI("Loading", root->transform());
    panel->loadingTextObj = engine::Ref<GameObject>(loading);
    GameObject* popup = GameObject::New("Popup");
    panel->scoreBonusText = engine::Ref<TextScoreBonusEffect>(RatingPopupTemplate::Dress(*popup));
    app.RunFrame();
  }
  float Scale(int mark) const { return marks[mark]->transform()->localScale().x; }
};

TEST_F(SkipstonePanel, StarMarksShowUpToTheCountAndOnlyTheNewOnePops) {
  struct Case {
    int star;
    bool shown[3];
    int pops;  // -1: none
  };
  // The popping mark is the star count less one, so 2 stars pop mark 1. A count of 5 is beyond the
  // three marks: all show and none pops. A count of -1 shows none, as 0 does.
  const Case cases[] = {
      {0, {false, false, false}, -1}, {1, {true, false, false}, 0}, {2, {true, true, false}, 1},
      {3, {true, true, true}, 2},     {5, {true, true, true}, -1},  {-1, {false, false, false}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.star);
    // Every scale goes back to 1 first, so a scale of 0 right after the update can only come from
    // a pop begun by this call.
    for (GameObject* mark : marks) mark->transform()->set_localScale({1, 1, 1});
    panel->UpdateStarUI(c.star);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(marks[i]->activeSelf(), c.shown[i]) << "mark " << i + 1;
      // The pop drops the mark to 0 within the call itself, before a frame has run, so the
      // full-size mark is not seen first.
      EXPECT_FLOAT_EQ(Scale(i), i == c.pops ? 0 : 1) << "mark " << i + 1;
    }
    if (c.pops < 0) continue;
    app.RunFor(0.15);
    EXPECT_NEAR(Scale(c.pops), 3, 0.05f) << "up to 3 in 0.15 s";
    // A little more than the 0.15 s of the way back: 0.32 s in all against a pop of 0.3 s, so the
    // exact comparison with 1 is made after the tween has ended.
    app.RunFor(0.17);
    EXPECT_FLOAT_EQ(Scale(c.pops), 1) << "back to 1 in another 0.15 s";
  }
}

TEST_F(SkipstonePanel, TheProgressFillScoreAndRatingShowWhatTheyAreGiven) {
  struct Case {
    float progress;
    float width;
  };
  // The full width is 1165, so half the progress gives 582.5. Progress above 1 is not clamped: 1.2
  // gives 1398, wider than the full bar.
  for (const Case& c : {Case{0, 0}, Case{0.5f, 582.5f}, Case{1, 1165}, Case{1.2f, 1398}}) {
    panel->UpdateProgressStar(c.progress);
    EXPECT_FLOAT_EQ(panel->progressStar->sizeDelta().x, c.width) << c.progress;
    EXPECT_FLOAT_EQ(panel->progressStar->sizeDelta().y, 16) << "the height stays";
  }
  panel->UpdateScoreUI(1234);
  EXPECT_EQ(panel->scoreText->text, "1234");

  // The text "7" is padded to three digits and shown by the popup's digits, which is why mainText
  // stays empty.
  panel->PlayScoreBonusTextEffect(HitRating::GOOD, "7");
  const TextScoreBonusEffect& popup = *panel->scoreBonusText;
  EXPECT_EQ(popup.shownRating(), popup.gTextGood.get());
  EXPECT_EQ(hud_test::ShownDigits(popup), "007-") << "the text is the popup's number";
  EXPECT_EQ(popup.mainText->text, "");
  EXPECT_EQ(hud_test::RatingOrder(popup), 25);
}

TEST_F(SkipstonePanel, ShowHideAndTheLoadingTextOutliveTheirObjects) {
  panel->Hide();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  panel->Show();
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  panel->ShowLoadingText();
  EXPECT_TRUE(panel->loadingTextObj->activeSelf());
  panel->HideLoadingText();
  EXPECT_FALSE(panel->loadingTextObj->activeSelf());
  // The object goes at once and the panel's Ref to it turns empty. Both loading calls must then do
  // nothing, since the panel can outlive its text.
  engine::DestroyImmediate(panel->loadingTextObj.get());
  panel->HideLoadingText();
  panel->ShowLoadingText();
  EXPECT_FALSE(panel->loadingTextObj);
}

// Runs without the fixture, because the wiring under test is the real scene's. The scenes are
// registered before one is loaded by name, and the game is started in a Skipstone mode before its
// scene loads.
TEST(SkipstonePanelInGame, TheGameHoldsThePanelInactiveUnderItsOwnTypeName) {
  engine::testing::HeadlessEngine app;
  RegisterGameScenes();
  GameProcessObject::Create(true);
  LevelController::ins->StartGame(GameMode::SkipstoneFreePlay, "song1", false);
  ASSERT_TRUE(app.LoadScene(Skipstone::SkipstoneGameScene::kName));
  app.RunFrame();
  // The argument true takes inactive objects into the search; the panel is one, as the check on
  // activeInHierarchy shows.
  auto* panel = engine::FindObjectOfType<Skipstone::GameUI>(true);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->TypeName(), "Skipstone.GameUI");
  EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
  // The references are filled in although the panel is inactive, so it could be shown without
  // further wiring.
  EXPECT_TRUE(panel->scoreText && panel->progressStar && panel->star1 && panel->star2 && panel->star3 &&
              panel->loadingTextObj && panel->scoreBonusText);
}

}  // namespace
