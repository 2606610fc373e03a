// The song filter over a list of ten songs: the target by index (with its
// out-of-range error, also for a negative index or an empty list) and by
// id, what a finished game on it answers, and the texts and icon it gives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AchievementFixture.h"
#include "FilterEvents.h"
#include "ResultFilterRows.h"
#include "achievements/filters/SongFilter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using namespace achievement_test;

namespace {

// Checks song filters against a level whose list is rebuilt as s1 to s10, so index i holds the
// song with id s(i+1). Tests make a filter by id or by index through the two helpers, then ask it
// for its song, its answer to an event, its texts or its icon. The look-up goes to the world's own
// list, so a test changes the list or its songs before it asks. Error counts come from the world's
// log.
struct TenSongs : ::testing::Test {
  TenSongs() {
    // The world starts with songs of its own; left in place, they would shift every index the
    // tests use.
    w.level->listSong.clear();
    for (int i = 1; i <= 10; ++i) {
      auto song = std::make_shared<Song>("s" + std::to_string(i), "s" + std::to_string(i), "Song " + std::to_string(i),
                                         "Singer " + std::to_string(i), true, false, true, true);
      song->week = i;
      w.level->listSong.push_back(song);
    }
  }
  std::shared_ptr<Song> song(size_t i) const { return w.level->listSong[i]; }
  static std::shared_ptr<SongFilter> ById(const std::string& id) {
    auto filter = std::make_shared<SongFilter>();
    filter->name = "f";
    // This flag makes the look-up go by songId instead of by index.
    filter->targetSpecificSong = true;
    filter->songId = id;
    return filter;
  }
  static std::shared_ptr<SongFilter> ByIndex(int32_t index) {
    auto filter = SongFilter::Create(index);
    // The name turns up in the out-of-range message, so the expected log texts depend on it.
    filter->name = "f";
    return filter;
  }
  int Errors() { return w.app.logs().Count(engine::LogLevel::Error); }

  AchievementWorld w;
};

TEST_F(TenSongs, ByIndexTheSongAtItsPlaceAndTheLastOneWhenOutOfRange) {
  struct Case {
    int32_t index;
    size_t song;
    std::string error;  // "" when none is logged
  };
  const std::vector<Case> cases = {
      {0, 0, ""},
      {9, 9, ""},
      {10, 9, "Song filter f has index is out of range10"},
      {25, 9, "Song filter f has index is out of range25"},
      {-1, 9, "Song filter f has index is out of range-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // The log keeps growing over the cases, so each one compares the count before and after its
    // own look-up.
    const int before = Errors();
    EXPECT_EQ(ByIndex(c.index)->GetTargetSong(), song(c.song));
    EXPECT_EQ(Errors() - before, c.error.empty() ? 0 : 1);
    if (!c.error.empty()) {
      // Counting over the whole log still gives 1, because each message ends in its own index.
      EXPECT_EQ(w.app.logs().Count(engine::LogLevel::Error, c.error), 1);
    }
  }
}

TEST_F(TenSongs, ByIdTheEarlierOfTwoSongsSharingItAndNoneForAnUnknownId) {
  // The seventh song takes the id of the third, so indexes 2 and 6 now share s3 and the look-up
  // must stop at index 2.
  song(6)->id = "s3";
  EXPECT_EQ(ById("s3")->GetTargetSong(), song(2));
  EXPECT_EQ(ById("nope")->GetTargetSong(), nullptr);
  EXPECT_EQ(ById("")->GetTargetSong(), nullptr);
  // A miss by id is silent, unlike an index out of range.
  EXPECT_EQ(Errors(), 0);
}

TEST_F(TenSongs, AFinishedGameOnTheTargetSongOnly) {
  auto filter = ById("s4");
  EXPECT_TRUE(filter->Match(FinishedEvent(Record("s4"))));
  EXPECT_TRUE(filter->Match(LostEvent(Record("s4")))) << "a lost game is a finished game too";
  EXPECT_FALSE(filter->Match(FinishedEvent(Record("s5"))));
  EXPECT_FALSE(filter->Match(RunningEvent(Record("s4"))));
  // An action that carries the same text as the song id is still not a finished game.
  EXPECT_FALSE(filter->Match(Action("s4")->ToGameEvent()));
  EXPECT_FALSE(filter->Match(nullptr));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(TenSongs, TextsAndIconComeFromTheTargetSong) {
  song(2)->songName = "Alpha";
  song(2)->singer = "Beta";
  song(2)->week = 3;
  song(2)->opCharacterIcon = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
  auto filter = ByIndex(2);
  EXPECT_EQ(filter->ReplaceKeywords("~songName~ by ~singer~, week ~week~"), "Alpha by Beta, week 3");
  EXPECT_EQ(filter->ReplaceKeywords("~songName~ and ~songName~ ~mode~"), "Alpha and Alpha ~mode~")
      << "every occurrence, and keywords it does not know stay for the next filter";
  EXPECT_EQ(filter->Description(), "Play Alpha song");
  EXPECT_EQ(filter->Icon(), song(2)->opCharacterIcon);
  EXPECT_TRUE(filter->IsAvatarAchievementFilter());
  result_filter_test::ExpectEmptyProgress(*filter);
}

TEST_F(TenSongs, WithoutATargetSongNothingMatchesAndTheTextsStand) {
  struct Case {
    std::string label;
    std::function<std::shared_ptr<SongFilter>()> make;
    bool emptyList;
    int errorsPerCall;
  };
  const std::vector<Case> cases = {
      {"unknown id", [] { return ById("nope"); }, false, 0},
      {"index 0 of an empty list", [] { return ByIndex(0); }, true, 1},
      {"index 10 of an empty list", [] { return ByIndex(10); }, true, 1},
      {"index -1 of an empty list", [] { return ByIndex(-1); }, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The list stays empty for the cases that follow, so the one that needs a full list comes
    // first.
    if (c.emptyList) w.level->listSong.clear();
    auto filter = c.make();
    const int before = Errors();
    EXPECT_EQ(filter->GetTargetSong(), nullptr);
    EXPECT_FALSE(filter->Match(FinishedEvent(Record("s1"))));
    // A record with an empty song id must not count as equal to a missing target.
    EXPECT_FALSE(filter->Match(FinishedEvent(Record(""))));
    EXPECT_EQ(filter->ReplaceKeywords("Play ~songName~ by ~singer~"), "Play ~songName~ by ~singer~");
    EXPECT_EQ(filter->Icon(), nullptr);
    // The two spaces are what remains when the song name is empty.
    EXPECT_EQ(filter->Description(), "Play  song");
    // Six calls below the first count look the song up: GetTargetSong, two Match, ReplaceKeywords,
    // Icon and Description. An index filter so logs 6 errors and the id filter none.
    EXPECT_EQ(Errors() - before, 6 * c.errorsPerCall) << "each look-up of the song logs once";
  }
}

}  // namespace
