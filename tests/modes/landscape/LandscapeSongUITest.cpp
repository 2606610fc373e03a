// The landscape song cell and the tap-area layout chooser it opens: the
// chooser in place of a start (after a download too), the layout's
// highlight and how long the choice lasts, and the chooser's play, which
// starts the landscape game of the cell's direction.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/SceneLoading.h"
#include "catalogue/CatalogueFixture.h"
#include "engine/assets/AssetPackService.h"
#include "modes/landscape/GameLandscapeSongUI.h"
#include "modes/landscape/LevelSelectLandscapeScene.h"
#include "modes/landscape/SelectTapAreaControlMode.h"
#include "select/SelectGameNoteDirection.h"
#include "select/SelectMode.h"
#include "select/SongCellFixture.h"
#include "select/SwapCharacterSelect.h"

namespace {

using select_test::Count;
using select_test::DesignEvents;

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kDim = SelectTapAreaControlMode::kDimColor;
constexpr engine::Color kGreen = SelectTapAreaControlMode::kSelectedButtonColor;

// Runs in a hand-built list scene with two song cells and one chooser. OpenList fills the pointers
// below, and they belong to the scene it last entered, so a test calls it before it touches a cell
// or the chooser, and again after it has left for a game.
class LandscapeSongUITest : public select_test::SongCellWorld {
 protected:
  void SetUp() override {
    SongCellWorld::SetUp();
    for (const auto scene : {SceneController::SCENE_GAME_LANDSCAPE, SceneController::SCENE_GAME_NOTE_UP_LANDSCAPE})
      scene_flow_test::RegisterFlowScene(std::string(scene));
    // The cells and the chooser come from the real scene's own builders, so the tests run on the
    // same object tree as the list. Two cells are the number OpenList asserts, and the layout test
    // needs the second to show that the choice is not tied to one cell.
    engine::SceneRegistry::Register(std::string(SceneController::SCENE_LEVEL_SELECT_LANDSCAPE), [] {
      engine::GameObject::New("Controller")->AddComponent<scene_flow_test::FlowController>();
      engine::GameObject::New("GameStatic")->AddComponent<GameStatic>();
      engine::Canvas* canvas = engine::NewCanvas("Canvas");
      LevelSelectLandscapeScene::BuildCell(canvas->transform(), false);
      LevelSelectLandscapeScene::BuildCell(canvas->transform(), false);
      engine::NewUIObject("Toasts", canvas->transform(), {540, 200})->AddComponent<ToastHolder>();
      LevelSelectLandscapeScene::BuildChooser(canvas->transform());
    });
  }
  // Looks every object up again after one frame in the entered scene. A second call in the same
  // test therefore gives the new scene's cells and chooser, while `level` stays the same across
  // both.
  void OpenList() {
    screen = Enter(std::string(SceneController::SCENE_LEVEL_SELECT_LANDSCAPE));
    app.RunFrame();
    const auto cells = engine::FindObjectsOfType<GameLandscapeSongUI>();
    ASSERT_EQ(cells.size(), 2u);
    first = cells[0];
    second = cells[1];
    cell = first;
    chooser = SelectTapAreaControlMode::ins.get();
    ASSERT_NE(chooser, nullptr);
  }
  void List(GameLandscapeSongUI* c, const std::shared_ptr<Song>& song) { c->SetInfo("1", song, 2, 99, false, false, 99); }
  bool ChooserShown() const { return chooser->container && chooser->container->activeSelf(); }
  // The colours of the eight arrows and the two buttons, in that order.
  std::vector<engine::Color> Highlight() const {
    // The order has to match Painted, since the two lists are compared element by element.
    std::vector<engine::Color> colours;
    for (const auto* image : {&chooser->left1, &chooser->down1, &chooser->up1, &chooser->right1, &chooser->left2,
                              &chooser->down2, &chooser->up2, &chooser->right2, &chooser->imageButtonControl1,
                              &chooser->imageButtonControl2})
      colours.push_back((*image)->color);
    return colours;
  }
  // The expected counterpart of Highlight. For layout 1 it gives four white arrows, four dim ones,
  // then a green and a white button; for layout 2 the arrows are four dim then four white, and the
  // buttons white then green.
  static std::vector<engine::Color> Painted(bool layout1) {
    const engine::Color one = layout1 ? kWhite : kDim, two = layout1 ? kDim : kWhite;
    return {one, one, one, one, two, two, two, two, layout1 ? kGreen : kWhite, layout1 ? kWhite : kGreen};
  }

  GameLandscapeSongUI* first = nullptr;
  GameLandscapeSongUI* second = nullptr;
  SelectTapAreaControlMode* chooser = nullptr;
};

TEST_F(LandscapeSongUITest, PlayOnASongInTheBuildOpensTheChooserWithoutTheOverlay) {
  StartAds();
  OpenList();
  List(first, built);
  ASSERT_FALSE(ChooserShown());
  // The chooser has to be up as soon as this call returns, as no frame runs before the checks.
  first->Play();
  EXPECT_TRUE(ChooserShown());
  EXPECT_EQ(chooser->currentSongUI.get(), first);
  EXPECT_FALSE(SceneLoading::Instance()->isLoading());
  // Gives a start that was wrongly set off two seconds to show itself, either as a change of scene
  // or as a play event.
  app.RunFor(2);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::SCENE_LEVEL_SELECT_LANDSCAPE)
      << "the chooser, not the cell, starts the game";
  EXPECT_EQ(Count(DesignEvents(), "FreePlayLandscape:PlaySong:song1"), 0);
}

TEST_F(LandscapeSongUITest, AFetchedSongOpensTheChooserWithTheOverlayEnded) {
  auto packed = PackedSong();
  StartAds();
  OpenList();
  List(first, packed);
  // Unlike a song in the build, a packed one is not ready at once: the overlay covers the fetch,
  // and the chooser appears some frames later with the overlay already gone.
  first->Play();
  EXPECT_TRUE(SceneLoading::Instance()->isLoading()) << "the fetch runs behind the overlay";
  ASSERT_TRUE(app.RunUntil([&] { return ChooserShown(); }, 200));
  EXPECT_FALSE(SceneLoading::Instance()->isLoading());
}

TEST_F(LandscapeSongUITest, TheLayoutButtonsRepaintOnlyOnAChangeAndTheChoiceLasts) {
  StartAds();
  OpenList();
  EXPECT_TRUE(level->isSelectTapArea1) << "a new world starts with layout 1";
  EXPECT_EQ(Highlight(), Painted(true));

  // The chosen layout's button repaints nothing (a marked arrow stays marked).
  chooser->left1->color = {0.5f, 0, 0, 1};
  // Layout 1 is already chosen, so a repaint here would overwrite the marked colour with one of
  // the painted ones. The same trick is used on button 2 further down.
  chooser->OnSelectControlMode1();
  EXPECT_EQ(chooser->left1->color, (engine::Color{0.5f, 0, 0, 1}));
  EXPECT_TRUE(level->isSelectTapArea1);
  chooser->OnSelectControlMode2();
  EXPECT_FALSE(level->isSelectTapArea1);
  EXPECT_EQ(Highlight(), Painted(false));
  chooser->imageButtonControl2->color = {0, 0, 0.5f, 1};
  chooser->OnSelectControlMode2();
  EXPECT_EQ(chooser->imageButtonControl2->color, (engine::Color{0, 0, 0.5f, 1}));
  chooser->OnSelectControlMode1();
  EXPECT_EQ(Highlight(), Painted(true));
  // Leaves layout 2 chosen, which is not the default, so the checks below can tell a kept choice
  // from one reset to layout 1.
  chooser->OnSelectControlMode2();

  // Another cell keeps it; so does a new list scene, after a game.
  List(first, built);
  List(second, built);
  first->Play();
  chooser->Hide();
  // The chooser now has to serve the second cell: its current cell is replaced, while the
  // highlight still shows layout 2.
  second->Play();
  EXPECT_EQ(chooser->currentSongUI.get(), second);
  EXPECT_EQ(Highlight(), Painted(false));
  chooser->OnPlaySong();
  ASSERT_TRUE(RunUntilActive(std::string(SceneController::SCENE_GAME_LANDSCAPE)));
  // Builds a new chooser after the game. Its highlight can only match layout 2 if it is painted
  // from the flag in `level`, since the old images went with the old scene.
  OpenList();
  EXPECT_FALSE(level->isSelectTapArea1);
  EXPECT_EQ(Highlight(), Painted(false));
}

TEST_F(LandscapeSongUITest, PlayWithoutACellDoesNothing) {
  StartAds();
  OpenList();
  // No cell has been played, so the chooser has no current cell to start. The call must neither
  // fail nor bring up the overlay.
  chooser->OnPlaySong();
  app.RunFor(2);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneController::SCENE_LEVEL_SELECT_LANDSCAPE);
  EXPECT_FALSE(SceneLoading::Instance()->isLoading());
}

TEST_F(LandscapeSongUITest, TheChoosersPlayStartsTheGameOfTheCellsDirection) {
  struct Case {
    NoteDirection direction;
    GameMode mode;
    std::string_view scene;
  };
  for (const Case c : {Case{NoteDirection::UP_TO_DOWN, GameMode::FreePlayLandscape, SceneController::SCENE_GAME_LANDSCAPE},
                       Case{NoteDirection::DOWN_TO_UP, GameMode::FreePlayNoteUpLandscape,
                            SceneController::SCENE_GAME_NOTE_UP_LANDSCAPE}}) {
    SCOPED_TRACE(std::string(c.scene));
    // The ads are started in the first round only, as the world lives through both rounds; the
    // list scene and its cells are made anew each time.
    if (!ads) StartAds();
    OpenList();
    List(first, built);
    // The list's difficulty selector (the cell template carries the other two).
    if (!first->selectMode) first->selectMode = engine::GameObject::New("Difficulty")->AddComponent<SelectMode>();
    ASSERT_TRUE(first->selectGameNoteDirection && first->swapCharacterSelect);
    // The choices are set on the cell's own selectors, away from the values a fresh list would
    // give, and before Play. The checks on `level` below thus show that the chooser reads them
    // from the cell it was opened by.
    first->selectGameNoteDirection->noteDirection = c.direction;
    first->selectMode->currentDifficultMode = Difficulty::hard;
    first->swapCharacterSelect->isSwapCharacter = true;
    // The count before the play is the base for the check below, so an event left from the first
    // round does not disturb the second. The event keeps the name FreePlayLandscape in both
    // rounds, even when the mode started is FreePlayNoteUpLandscape.
    const int events = Count(DesignEvents(), "FreePlayLandscape:PlaySong:song1");
    first->Play();
    chooser->OnPlaySong();
    EXPECT_EQ(level->gameMode, c.mode);
    EXPECT_EQ(level->GetCurrentSong()->id, "song1");
    EXPECT_EQ(level->gameDifficultMode, Difficulty::hard);
    EXPECT_TRUE(level->isSwapCharacter);
    EXPECT_TRUE(SceneLoading::Instance()->isLoading());
    EXPECT_EQ(Count(DesignEvents(), "FreePlayLandscape:PlaySong:song1"), events + 1);
    // Waiting for the game scene also finishes the load before the next round enters the list
    // again.
    ASSERT_TRUE(RunUntilActive(std::string(c.scene)));
  }
}

}  // namespace
