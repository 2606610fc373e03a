// The free-play song-list scene "LevelSelect2": what its builder wires
// (the free-play controller's start, the list over the play state's songs
// with the song cells, the search box, the back button).
#include <gtest/gtest.h>

#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "app/PlayStateFixture.h"
#include "app/SceneFlowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingListView.h"
#include "modes/freeplay/FreePlayController.h"
#include "modes/freeplay/SongOptionPopup.h"
#include "save/PlayerDataPrefs.h"
#include "select/ListSongController.h"
#include "select/SongCellTemplates.h"
#include "select/SongDiscAvatar.h"
#include "select/SongListScene.h"
#include "select/SongUI.h"

namespace {

using play_state_test::MakePlayState;
using play_state_test::MakeWeeks;

// Loads the real song-list scene on a small catalogue and checks what the builder connected: the
// controller, the list, its cells, the search box and the back button. SetUp registers the list
// scene and a target for the back button, then hands the catalogue to the play state, so a test
// can still change modes or constants before it calls Open. Open loads the scene and returns the
// list controller that the scene published in GameStatic. The tests then compare the list with the
// songs held by the play state.
class SongListSceneWorld : public scene_flow_test::SceneFlowWorld {
 protected:
  LevelController* level = nullptr;

  void SetUp() override {
    SceneFlowWorld::SetUp();
    SongListScene::Register();
    scene_flow_test::RegisterFlowScene(std::string(SceneController::SCENE_MODE_SELECT));
    auto catalogue = MakeWeeks(2, 3);
    // Each name gets the same prefix, and then index 4 is renamed, so a search for the new name
    // can match a single song.
    for (const auto& song : catalogue->listSong) song->songName = "Song " + song->id;
    catalogue->listSong[4]->songName = "Bonus";
    // This song explains the two sizes used below: 2 weeks of 3 songs give 6 in free play, but 5
    // in story mode.
    catalogue->listSong[5]->isFreePlayOnly = true;  // in the free-play list only
    level = MakePlayState(catalogue);
  }
  ListSongController* Open() {
    EXPECT_TRUE(app.LoadScene(std::string(SceneController::SCENE_LEVEL_SELECT)));
    app.RunFrames(3);
    // The result is null when the scene set no GameStatic, so callers assert on it before using
    // the list.
    return GameStatic::ins ? GameStatic::ins->listSongController.get() : nullptr;
  }
  // The scroller can hold inactive cells as well, and those are skipped. An entry is null if a
  // cell has no SongUI, which the first test checks for.
  static std::vector<SongUI*> ShownCells(ListSongController* list) {
    std::vector<SongUI*> cells;
    for (engine::GameObject* c : list->scroller->cells())
      if (c->activeSelf()) cells.push_back(c->GetComponent<SongUI>());
    return cells;
  }
};

TEST_F(SongListSceneWorld, TheFreePlayListOpensInFreePlayOverThePlayStatesSongs) {
  // Starting from story mode with an event id set means that the free-play values seen after Open
  // must come from the scene itself.
  level->SetGameMode(GameMode::StoryMode);
  ASSERT_EQ(level->listSong.size(), 5u);
  level->eventId = "evt";
  Overlay().StartLoading();
  ListSongController* list = Open();
  ASSERT_NE(list, nullptr);

  EXPECT_EQ(level->gameMode, GameMode::FreePlay);
  EXPECT_EQ(level->eventId, "");
  app.RunFor(1.0);
  EXPECT_FALSE(OverlayShown()) << "the controller's start ends the loading overlay";
  auto* controller = dynamic_cast<FreePlayController*>(SceneController::ins.get());
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->listSongController.get(), list);
  EXPECT_EQ(controller->gameMode, GameMode::FreePlay);

  EXPECT_EQ(list->gameMode, GameMode::FreePlay);
  EXPECT_EQ(list->currentTab, ListSongController::ALL_SONGS);
  EXPECT_EQ(play_state_test::Ids(list->listSongs), play_state_test::Ids(level->listSong));
  EXPECT_EQ(list->listSongs.size(), 6u) << "the list reads the songs of free play, set before it starts";
  EXPECT_FLOAT_EQ(list->scroller->containerLocalZ(), 220);
  const auto cells = ShownCells(list);
  ASSERT_FALSE(cells.empty());
  for (SongUI* cell : cells) {
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->gameMode, GameMode::FreePlay);
    // Cells are matched to songs through dataIndex, because a cell's place in the scroller need
    // not be its place in the list.
    EXPECT_EQ(cell->songID, list->listSongs[cell->dataIndex]->id);
    EXPECT_EQ(cell->transform()->Find("Options"), nullptr) << "no song options by default";
  }
  EXPECT_TRUE(SongOptionPopup::ins);
  EXPECT_TRUE(SongDiscAvatar::ins);
}

TEST_F(SongListSceneWorld, CustomSongOptionsShowTheCellWithTheOptionButton) {
  // The option has to be set before Open, since the cells are already built when it returns. The
  // check is for the button object being present in each shown cell, whether or not it is visible.
  GameConstants::CUSTOM_SONG_OPTION_ENABLE = 1;
  PlayerDataPrefs::SetSongUnlocked(GameMode::FreePlay, level->listSong[1]->id, 1);
  ListSongController* list = Open();
  ASSERT_NE(list, nullptr);
  ASSERT_FALSE(ShownCells(list).empty());
  for (SongUI* cell : ShownCells(list)) EXPECT_NE(cell->transform()->Find("Options"), nullptr);
}

TEST_F(SongListSceneWorld, TypingInTheSearchBoxSearchesTheList) {
  ListSongController* list = Open();
  ASSERT_NE(list, nullptr);
  // The list is filtered inside set_text, with no frame run in between. Lower-case "bonus" finds
  // "Bonus", so case is ignored, and "s1-1" is the id of index 4, the second song of the second
  // week.
  list->searchInputField->set_text("bonus");
  EXPECT_EQ(play_state_test::Ids(list->listSongs), (std::vector<std::string>{"s1-1"}));
  list->searchInputField->set_text("");
  EXPECT_EQ(list->listSongs.size(), 6u);
}

TEST_F(SongListSceneWorld, BackOpensTheModeSelectScreen) {
  ASSERT_NE(Open(), nullptr);
  // The overlay is given the same second to end as in the first test, so that it does not take the
  // tap. The tap goes to screen point (60, 900) and therefore also checks the button's position.
  app.RunFor(1.0);
  engine::GameObject* back = engine::Find("Canvas/Back");
  ASSERT_NE(back, nullptr);
  app.Tap({270 - 210, 480 + 420});
  EXPECT_TRUE(RunUntilActive(std::string(SceneController::SCENE_MODE_SELECT)));
}

}  // namespace
