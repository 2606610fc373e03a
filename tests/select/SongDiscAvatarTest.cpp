// The disc pictures by song id: the first matching fragment wins, entry 0
// serves every other song, and a table without pictures gives none.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PlayStateFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "select/SongDiscAvatar.h"
#include "select/SongUI.h"

namespace {

// Checks which disc picture a song id gets from a SongDiscAvatar table, first on the table itself
// and then through a song cell that asks for it. Each picture is a fresh sprite, so comparing
// pointers tells exactly which entry was chosen. Tables are built in the current world, so a
// HeadlessEngine has to exist before one is made. Building a table also makes it the one that
// SongDiscAvatar::ins returns.
std::shared_ptr<engine::Sprite> Picture() { return engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4)); }

SongDiscAvatar* MakeTable(std::vector<std::string> ids, int pictures) {
  return engine::World::Current()->BuildWithHooksHeld([&] {
    auto* table = engine::GameObject::New("SongDiscAvatar")->AddComponent<SongDiscAvatar>();
    table->listId = std::move(ids);
    // The two lists are filled independently, so a count of 0 gives a table that has ids but no
    // pictures.
    for (int i = 0; i < pictures; ++i) table->listAvatar.push_back(Picture());
    return table;
  });
}

TEST(SongDiscAvatarTable, PicksTheFirstMatchingFragmentOrTheFirstPicture) {
  engine::testing::HeadlessEngine app;
  SongDiscAvatar* table = MakeTable({"rock", "ro", "jazz"}, 3);
  EXPECT_EQ(SongDiscAvatar::ins.get(), table);
  struct Case {
    const char* id;
    int picture;
  };
  // The order of the table decides, not the position inside the id: "jazz-rock" contains entries 0
  // and 2 and gets 0. "big-ro" lacks "rock" but contains "ro", so it gets 1, and "pop-1" matches
  // nothing and falls back to 0.
  for (const Case c : {Case{"pop-1", 0}, Case{"rock-2", 0}, Case{"big-ro", 1}, Case{"jazz-rock", 0},
                       Case{"jazzy", 2}, Case{"ROCK", 0}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(table->getAvatar(c.id), table->listAvatar[c.picture]);
  }
  // "anything" also contains "y", so getting picture 1 and not 2 shows that the search stops at
  // the first match.
  SongDiscAvatar* empty = MakeTable({"x", "", "y"}, 3);
  EXPECT_EQ(SongDiscAvatar::ins.get(), empty) << "the newest table serves";
  EXPECT_EQ(empty->getAvatar("anything"), empty->listAvatar[1]) << "an empty fragment matches every id";
}

TEST(SongDiscAvatarTable, NoPictureOrNoTableKeepsTheCellsImage) {
  engine::testing::HeadlessEngine app;
  auto song = play_state_test::MakeSong("rock-1", 0);
  song->songName = "Rock";
  std::shared_ptr<engine::Sprite> kept = Picture();
  SongUI* cell = engine::World::Current()->BuildWithHooksHeld([&] {
    engine::Canvas* canvas = engine::NewCanvas("Canvas");
    auto* made = engine::NewUIObject("Cell", canvas->transform(), {540, 300})->AddComponent<SongUI>();
    // The disc starts with a known sprite, so the later checks can tell an untouched image from a
    // replaced one.
    made->avatar = engine::NewUIObject("Disc", made->transform(), {90, 90})->AddComponent<engine::Image>(kept);
    made->songNameTxt = engine::NewLabel("Name", made->transform(), {300, 40}, {}, "", 20);
    return made;
  });
  // With no table built yet, the cell must still fill in its name and id and only skip the
  // picture.
  cell->updateInfo(song);
  EXPECT_EQ(cell->avatar->sprite, kept) << "no table in the scene";
  EXPECT_EQ(cell->songNameTxt->text, "Rock");
  EXPECT_EQ(cell->songID, "rock-1");

  // "rock" matches "rock-1" here, yet there is no picture to return, so the cell has to cope with
  // a null result.
  SongDiscAvatar* table = MakeTable({"rock"}, 0);
  EXPECT_EQ(table->getAvatar("rock-1"), nullptr);
  cell->updateInfo(song);
  EXPECT_EQ(cell->avatar->sprite, kept) << "a table without pictures";

  // The same table is refilled in place: "rock-1" misses "pop" and matches entry 1, so the cell
  // looks the picture up again on each update.
  table->listAvatar = {Picture(), Picture()};
  table->listId = {"pop", "rock"};
  cell->updateInfo(song);
  EXPECT_EQ(cell->avatar->sprite, table->listAvatar[1]);
}

}  // namespace
