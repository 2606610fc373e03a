// The Skipstone music controller's note queries over a tile list: the
// player's next note, the opponent's notes as the music passes them, the
// skip and the reset, the chart named by the difficulty and the note bonus
// of its notes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameplayTestSupport.h"
#include "modes/skipstone/SkipstoneLevelData.h"
#include "modes/skipstone/SkipstoneMusicController.h"
#include "util/ImageDownloader.h"

namespace {

using Skipstone::SkipstoneLevelData;
using Skipstone::SkipstoneMusicController;
using Skipstone::TileNote;

// Fixture for the note queries. Each call of Notes builds a new object holding a tile list and a
// controller that reads it, then moves both pointers there, so a note or list kept from an earlier
// call belongs to the earlier controller. The objects are held by raw pointers and live in the
// headless engine.
class SkipstoneMusic : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app;
  SkipstoneLevelData* tiles = nullptr;
  SkipstoneMusicController* music = nullptr;

  // Notes (time, player side) in time order.
  void Notes(const std::vector<std::pair<float, bool>>& notes) {
    engine::GameObject* object = engine::GameObject::New("MusicController");
    tiles = object->AddComponent<SkipstoneLevelData>();
    music = object->AddComponent<SkipstoneMusicController>();
    music->levelData = engine::Ref<LevelData>(tiles);
    // A note's index is the list's size before the push, so indexes run from 0 in list order; the
    // order test below relies on it. The callers must give the times in rising order, since
    // nothing here sorts them.
    for (const auto& [time, player] : notes)
      tiles->listNotesData.push_back(
          std::make_shared<TileNote>(int(tiles->listNotesData.size()), time, 1, player, 0, ""));
    // Comes after the list is filled and linked, so that every test starts with no note taken and
    // both cursors at their starting places.
    music->resetData();
  }
  // A missing note reads as -1, a time no test uses, so a query that wrongly finds nothing fails
  // its comparison instead of dereferencing null.
  float TimeOf(const std::shared_ptr<TileNote>& note) const { return note ? note->time : -1; }
};

TEST_F(SkipstoneMusic, AnEmptyListAnswersNoneToEveryQuery) {
  Notes({});
  EXPECT_EQ(music->GetNextNote(true), nullptr);
  EXPECT_EQ(music->GetNextNoteTemp(true), nullptr);
  EXPECT_EQ(music->GetOpNoteByTime(100, true), nullptr);
}

TEST_F(SkipstoneMusic, OpponentNotesComeStrictlyAfterTheirTimeOnePerCall) {
  Notes({{1, false}, {2, false}, {2, false}, {2, false}, {2.5f, true}});
  EXPECT_FLOAT_EQ(TimeOf(music->GetOpNoteByTime(1.5f, true)), 1);
  // Due exactly at 2: not yet.
  EXPECT_EQ(music->GetOpNoteByTime(2, true), nullptr);
  std::vector<int> order;
  // Three notes share the time 2, so 2.01 passes them all at once, yet each call hands over just
  // one. A caller that wants every note due must ask again until it gets null.
  for (int i = 0; i < 3; ++i) {
    auto note = music->GetOpNoteByTime(2.01f, true);
    ASSERT_NE(note, nullptr);
    order.push_back(note->index);
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(music->GetOpNoteByTime(3, true), nullptr);  // the player's note is not the opponent's
}

TEST_F(SkipstoneMusic, ThePlayersNextNoteIsTakenAndNoneOnceTheCursorIsLast) {
  Notes({{1, true}, {1.5f, false}, {2, true}});
  // The Temp query only looks: it answers 1 and the taking query still answers 1 after it. The
  // next look gives 2, passing over the opponent's note at 1.5.
  EXPECT_FLOAT_EQ(TimeOf(music->GetNextNoteTemp(true)), 1);
  EXPECT_FLOAT_EQ(TimeOf(music->GetNextNote(true)), 1);
  EXPECT_FLOAT_EQ(TimeOf(music->GetNextNoteTemp(true)), 2);
  EXPECT_FLOAT_EQ(TimeOf(music->GetNextNote(true)), 2);
  // The cursor is an index into the whole list, both sides counted, so 2 is the last of three
  // notes. From there either side gets null.
  EXPECT_EQ(music->currentNoteIndex, 2);
  EXPECT_EQ(music->GetNextNote(true), nullptr);
  EXPECT_EQ(music->GetNextNote(false), nullptr);
}

TEST_F(SkipstoneMusic, SkippingTakesBothSidesBeforeTheTimeAndResetGivesThemBack) {
  Notes({{1, true}, {2, false}, {3, true}, {4, false}});
  // The limit is exclusive: the notes at 1 and 2 are taken whatever their side, while the one at 3
  // stays and is the player's next.
  music->SkipNoteToTime(3);
  std::vector<bool> taken;
  for (const auto& n : tiles->listNotesData) taken.push_back(n->isTaken);
  EXPECT_EQ(taken, (std::vector<bool>{true, true, false, false}));
  EXPECT_FLOAT_EQ(TimeOf(music->GetNextNote(true)), 3);
  music->resetData();
  // The two cursors rest at different values after a reset: -1 for the main one, which is before
  // the first index, and 0 for the opponent's.
  EXPECT_EQ(music->currentNoteIndex, -1);
  EXPECT_EQ(music->currentOpNoteIndex, 0);
  for (const auto& n : tiles->listNotesData) EXPECT_FALSE(n->isTaken);
}

TEST_F(SkipstoneMusic, TheChartIsTheSongsFileWithTheDifficultysSuffixAndItsNotesSetTheBonus) {
  LevelController* level = gameplay_test::MakePlayState();
  // A compact chart of `count` notes a second apart, which says how many it has.
  auto chart = [](int count) {
    std::string notes;
    // The inner parentheses build a std::string first; without them two plain character strings
    // would be added, which does not compile.
    for (int i = 0; i < count; ++i) notes += (i ? ", " : "") + (R"({"start_time": )" + std::to_string(i + 1)) + "}";
    return R"({"bpm": 120, "num_note": )" + std::to_string(count) + R"(, "track_1": [{"notes": [[)" + notes + "]]}]}";
  };
  // Each file has its own note count, so the count alone tells which chart was read. Hell gets no
  // file here and is expected to read the hard one, with 6 notes.
  ASSERT_TRUE(ImageDownloader::writeText("/skipstone-bonus-easy.json", chart(10)));
  ASSERT_TRUE(ImageDownloader::writeText("/skipstone-bonus.json", chart(3)));
  ASSERT_TRUE(ImageDownloader::writeText("/skipstone-bonus-hard.json", chart(6)));
  auto song = std::make_shared<Song>();
  song->id = "bonus";
  song->fileId = "skipstone-bonus";
  struct Case {
    Difficulty difficulty;
    size_t notes;
    int bonus;  // notes x 150 / 400, truncated
  };
  // Worked through: 10 notes give 3.75 and so 3, 3 notes give 1.125 and so 1, 6 notes give 2.25
  // and so 2.
  for (const Case& c : std::vector<Case>{{Difficulty::easy, 10, 3},
                                         {Difficulty::normal, 3, 1},
                                         {Difficulty::hard, 6, 2},
                                         {Difficulty::hell, 6, 2}}) {
    // Set before Init, which picks the chart's file by it. The empty Notes call then gives each
    // case a new list, so no notes of the previous chart are counted.
    level->gameDifficultMode = c.difficulty;
    Notes({});
    music->Init(song, nullptr);
    EXPECT_EQ(tiles->loadReport.source, "download");
    EXPECT_EQ(tiles->listNotesData.size(), c.notes) << int(c.difficulty);
    EXPECT_EQ(music->maxNoteBonus, c.bonus) << int(c.difficulty);
  }
}

TEST_F(SkipstoneMusic, ALandingsWindowCountsOneSideOnly) {
  // Within one second the player has the notes at 1, 1.2 and 1.4 and the answer is 4; the opponent
  // has the one at 1.1 and the answer is 2. Both answers are one above that side's notes in the
  // window.
  Notes({{1, true}, {1.1f, false}, {1.2f, true}, {1.4f, true}, {3, true}});
  EXPECT_EQ(music->GetMaxTilesWithin(1, true), 4);
  EXPECT_EQ(music->GetMaxTilesWithin(1, false), 2);
}

}  // namespace
