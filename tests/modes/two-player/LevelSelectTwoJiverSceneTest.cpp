// The two-player song list as the game registers it: the list in the
// TwoJiver mode with two-player rows, and the side popup registered at the
// start with its visible part hidden until a row's Play.
#include <gtest/gtest.h>

#include <string>

#include "app/PlayStateFixture.h"
#include "app/SceneFlowFixture.h"
#include "main/GameScenes.h"
#include "engine/core/Objects.h"
#include "modes/two-player/TwoJiverSongUI.h"
#include "modes/two-player/TwoJiverSongUIDetail.h"
#include "select/ListSongController.h"

namespace {

TEST(LevelSelectTwoJiverScene, ListsTwoPlayerRowsAndOpensTheSidePopupFromOne) {
  engine::testing::HeadlessEngine app{scene_flow_test::kFrame};
  RegisterGameScenes();
  LevelController* level = play_state_test::MakePlayState(play_state_test::MakeCatalogue(
      {play_state_test::MakeSong("song1", 0), play_state_test::MakeSong("song2", 0)}));
  level->gameMode = GameMode::TwoJiver;
  ASSERT_TRUE(app.LoadScene(std::string(SceneController::SCENE_LEVEL_SELECT_TWO_JIVER)));
  app.RunFrames(3);

  auto* list = engine::FindObjectOfType<ListSongController>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->gameMode, GameMode::TwoJiver);
  const auto rows = engine::FindObjectsOfType<TwoJiverSongUI>();
  ASSERT_GE(rows.size(), 2u);
  for (const TwoJiverSongUI* row : rows) EXPECT_EQ(row->gameMode, GameMode::TwoJiver);

  TwoJiverSongUIDetail* popup = TwoJiverSongUIDetail::ins.get();
  ASSERT_NE(popup, nullptr) << "the popup registers itself at the start";
  EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
  EXPECT_FALSE(popup->container->activeSelf());

  TwoJiverSongUI* row = rows.front();
  ASSERT_TRUE(row->song);
  row->Play();
  EXPECT_TRUE(popup->container->activeSelf());
  EXPECT_EQ(popup->currentSongUI.get(), row);
}

}  // namespace
