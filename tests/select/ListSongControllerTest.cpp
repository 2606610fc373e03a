// The song list: its kinds, the search, the notice row, the filled cells,
// the new-songs flag, the jumps and the catalogue queries, over the
// six-song fixture.
#include "ListSongFixture.h"

#include <optional>

#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "engine/ui/Slider.h"
#include "save/PlayerDataPrefs.h"

using namespace list_song_test;

namespace {

using Names = std::vector<std::string>;

TEST_F(ListSongWorld, SearchFoldsAccentsAndCaseAndListsNameMatchesFirst) {
  Build();
  struct Case {
    const char* text;
    Names rows;
  };
  // The name matches keep catalogue order and the singer matches follow in theirs. For "Viet", s1
  // and s2 match by name, then s3 (Viet Band) and s6 (Việt) by singer.
  const Case cases[] = {
      {"Viet", {"s1", "s2", "s3", "s6"}},  // s2 matches both ways and is listed once, by its name
      {"việt", {"s1", "s2", "s3", "s6"}},
      {"VIỆT", {"s1", "s2", "s3", "s6"}},
      {"ab", {"s3", "s6", "s4"}},  // names first (s3, s6), then the singer match
      {"zzz", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The toggle drops the remembered search, so each case scans the whole catalogue instead of
    // narrowing the rows of the case before.
    list->onToggleSearchBySongName();
    Search(c.text);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(inform->activeSelf(), c.rows.empty());
    EXPECT_EQ(list->currentTab, ListSongController::ALL_SONGS) << "a search is never the current tab";
  }
  Search("");
  EXPECT_EQ(Rows().size(), 6u) << "an empty box loads the current tab";
  EXPECT_FALSE(inform->activeSelf());
}

TEST_F(ListSongWorld, ALongerTextScansOnlyTheLastResultsAndAnyOtherTextScansEverything) {
  Build();
  Song& s5 = *catalogue->listSong[4];
  EXPECT_EQ(Ids(list->SearchSongs("v")), (Names{"s1", "s2", "s3", "s6"}));
  // The edit comes after "v" has stored its results, so s5 can turn up only in a full scan. Its
  // absence from the "vi" results shows that those were filtered from the four songs found for
  // "v".
  s5.songNameUnicode = "Vib";  // now s5 matches "vi" and "b", but was not among the results of "v"
  EXPECT_EQ(Ids(list->SearchSongs("vi")), (Names{"s1", "s2", "s3", "s6"}));
  EXPECT_EQ(Ids(list->SearchSongs("b")), (Names{"s2", "s3", "s5", "s6", "s4"})) << "\"b\" does not extend \"vi\"";
  list->SearchSongs("v");
  list->onToggleSearchBySinger();
  EXPECT_EQ(Ids(list->SearchSongs("vi")), (Names{"s1", "s2", "s5", "s3", "s6"})) << "a toggle forgets the last search";
  list->SearchSongs("v");
  list->onToggleSearchBySongName();
  EXPECT_EQ(Ids(list->SearchSongs("vi")), (Names{"s1", "s2", "s5", "s3", "s6"}));
}

TEST_F(ListSongWorld, AnEmptySearchBoxLoadsTheCurrentTabInstead) {
  Build([](ListSongController& l) { l.currentTab = ListSongController::FAVOURITE_SONGS; });
  // The favourite is stored after Build has already run the first load, so the row can come only
  // from the load below, which reads the stored keys again.
  PlayerDataPrefs::SetFavoriteSong(GameMode::FreePlay, "s4", 1);
  list->loadListSong(ListSongController::SEARCH_SONGS, false);
  EXPECT_EQ(Rows(), (Names{"s4"}));
  EXPECT_EQ(list->currentTab, ListSongController::FAVOURITE_SONGS);
  Search("zzz");
  EXPECT_TRUE(inform->activeSelf());
  list->loadListSong(ListSongController::ALL_SONGS, false);
  EXPECT_FALSE(inform->activeSelf()) << "every load hides the label first";
}

TEST_F(ListSongWorld, ListKindsAndTheirCurrentTab) {
  // The new-songs list follows the order of these ids, not the catalogue's. The unknown id is
  // skipped and the repeated one gives two rows: s5, s2, s2.
  catalogue->listNewSongsID = {"s5", "missing", "s2", "s2"};
  Build([](ListSongController& l) { l.gameMode = GameMode::SkipstoneFreePlay; });
  PlayerDataPrefs::SetFavoriteSong(GameMode::SkipstoneFreePlay, "s3", 1);
  PlayerDataPrefs::SetFavoriteSong(GameMode::FreePlay, "s1", 1);  // another mode's favourite
  struct Case {
    int kind;
    Names rows;
    int tab;
  };
  // The order matters for the last two cases. Kinds 0 and 7 empty the list but leave currentTab
  // alone, so they expect the tab set by the video case just before them. Moving them would change
  // the expected tab.
  const Case cases[] = {
      {ListSongController::ALL_SONGS, {"s1", "s2", "s3", "s4", "s5", "s6"}, ListSongController::ALL_SONGS},
      {ListSongController::FAVOURITE_SONGS, {"s3"}, ListSongController::FAVOURITE_SONGS},
      {ListSongController::NEWS_SONGS, {"s5", "s2", "s2"}, ListSongController::NEWS_SONGS},
      {ListSongController::YOUTUBE_SONGS, {}, ListSongController::YOUTUBE_SONGS},
      {0, {}, ListSongController::YOUTUBE_SONGS},
      {7, {}, ListSongController::YOUTUBE_SONGS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    list->loadListSong(c.kind, false);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(list->currentTab, c.tab);
    EXPECT_EQ(view->count(), static_cast<int>(c.rows.size()));
  }
  // Weeks are matched by number: s3 and s4 are the songs with week 1. The call also records the
  // chosen week in selectedWeek.
  list->LoadListSongWeek(1);
  EXPECT_EQ(Rows(), (Names{"s3", "s4"}));
  EXPECT_EQ(list->currentTab, ListSongController::WEEK_SONGS);
  EXPECT_EQ(list->selectedWeek, 1);
}

TEST_F(ListSongWorld, TheVideoListAlwaysShowsItsToast) {
  Build();
  list->loadListSong(ListSongController::YOUTUBE_SONGS, false);
  list->loadListSong(ListSongController::YOUTUBE_SONGS, false);
  EXPECT_EQ(ToastTexts(), (Names{std::string(ListSongController::kVideoSongsToast),
                               std::string(ListSongController::kVideoSongsToast)}));
}

TEST_F(ListSongWorld, TheListedSongsStopAtTheLastWeekAndNeedAVocalForTheVoiceTest) {
  // The default mode still lists s2 without a vocal, so the first expectation loses only s5 and
  // s6, whose week 2 is past the limit of 1. The second list lifts that limit and drops s2
  // instead.
  catalogue->listSong[1]->hasVocal = false;
  GameConstants::MAXWSIGAME = 1;
  Build();
  EXPECT_EQ(Ids(ListSongController::listSongsAvailable), (Names{"s1", "s2", "s3", "s4"}));
  GameConstants::MAXWSIGAME = 100000;
  // listSongsAvailable is static, so this second controller replaces what the first one put there.
  // Its mode is set before the frame in which the list is rebuilt.
  auto* other = engine::GameObject::New("Other list")->AddComponent<ListSongController>();
  other->gameMode = GameMode::CharacterTestV2;
  app.RunFrame();
  EXPECT_EQ(Ids(ListSongController::listSongsAvailable), (Names{"s1", "s3", "s4", "s5", "s6"}))
      << "every screen rebuilds the shared list";
}

// The notice row goes before the first locked song that still needs ads
// and that, with the song before it, has fewer stars than "NSTUSONG".
TEST(ListSongNotice, TheNoticeRowGoesOnceBeforeTheFirstQualifyingLockedSong) {
  struct Case {
    const char* name;
    int cuswpsm;
    Names unlocked;
    std::vector<std::pair<std::string, int>> stars, adsWatched;
    int notice;  // its row, or -1
  };
  // With 3 ads per song, 3 watched leave none, so s2 is passed over and the notice lands at row 2.
  // Three stars on s2 rule out both s2 and s3, its follower, which moves the notice to s4 at row
  // 3. In the last case s1 is still locked, but row 0 never takes a notice.
  const Case cases[] = {
      {"off by default", 0, {}, {}, {}, -1},
      {"never at row 0", 1, {}, {}, {}, 1},
      {"after the unlocked songs", 1, {"s1", "s2", "s3"}, {}, {}, 3},
      {"enough stars on the song", 1, {"s1"}, {{"s2", 3}}, {}, 3},
      {"enough stars on the song before", 1, {"s1"}, {{"s1", 3}}, {}, 2},
      {"no ads left to watch", 1, {"s1"}, {}, {{"s2", 3}}, 2},
      {"none qualifies", 1, {"s2", "s3", "s4", "s5", "s6"}, {}, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own scene, and its constants and keys are set before Build, because the
    // load that places the notice happens there.
    ListSongScene scene;
    GameConstants::CUSWPSM = c.cuswpsm;
    GameConstants::NATUSONG = 3;
    for (const auto& id : c.unlocked) PlayerDataPrefs::SetSongUnlocked(GameMode::FreePlay, id, 1);
    for (const auto& [id, n] : c.stars) Store().SetInt("high_score_star_" + id, n);
    for (const auto& [id, n] : c.adsWatched) PlayerDataPrefs::SetSongAdsWatched(GameMode::FreePlay, id, n);
    scene.Build();
    ListSongController* list = scene.list;
    const int rows = static_cast<int>(list->listSongs.size());
    // The notice is an extra entry in listSongs with its own id, so the six songs make seven rows
    // and every song after it moves down by one.
    EXPECT_EQ(rows, c.notice < 0 ? 6 : 7);
    EXPECT_EQ(list->noticeIndex, c.notice < 0 ? ListSongController::kNoNotice : c.notice);
    for (int i = 0; i < rows; ++i) {
      const bool isNotice = i == c.notice;
      EXPECT_EQ(list->listSongs[i]->id == ListSongController::kNoticeId, isNotice) << i;
      EXPECT_FLOAT_EQ(list->GetCellViewSize(scene.view, i), isNotice ? 120 : 300) << i;
    }
  }
}

TEST_F(ListSongWorld, RowNumbersSkipTheNoticeRowWhichIsLeftAsItsTemplateMadeIt) {
  GameConstants::CUSWPSM = 1;
  GameConstants::NATUSONG = 3;
  for (const char* id : {"s1", "s2", "s3"}) PlayerDataPrefs::SetSongUnlocked(GameMode::FreePlay, id, 1);
  Build();
  ASSERT_EQ(list->noticeIndex, 3);
  // Before the notice the number is the row plus one. After it the number equals the row, so row 4
  // shows "4". The empty string is the recording cell's initial value, which stays because SetInfo
  // is not called for the notice.
  const Names numbers{"1", "2", "3", "", "4", "5", "6"};
  for (int row = 0; row < 7; ++row) {
    RecordingCell* cell = Cell(row);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->kind, row == 3 ? 'N' : 'R');
    EXPECT_EQ(cell->index, numbers[row]) << "the notice is never filled";
  }
}

TEST_F(ListSongWorld, ACellShowsTheSongsLockAdsStarsAndFavouriteForTheListsMode) {
  GameConstants::NATUSONG = 3;
  Build([](ListSongController& l) { l.gameMode = GameMode::SkipstoneFreePlay; });
  // These edits come after Build and still count, because the lock, ads, stars and favourite are
  // worked out when a cell is requested, not when the list is loaded.
  auto& songs = catalogue->listSong;
  songs[0]->IsOnline = true;  // online, free: unlocked whatever is stored
  songs[1]->IsOnline = true;
  songs[1]->costAds = 2;
  songs[2]->unlock = true;  // nothing left to pay
  PlayerDataPrefs::SetSongUnlocked(GameMode::FreePlay, "s4", 1);  // unlocked in another mode only
  PlayerDataPrefs::SetSongAdsWatched(GameMode::SkipstoneFreePlay, "s5", 1);
  PlayerDataPrefs::SetSongUnlocked(GameMode::SkipstoneFreePlay, "s6", 1);
  PlayerDataPrefs::SetFavoriteSong(GameMode::SkipstoneFreePlay, "s6", 1);
  Store().SetInt("high_score_star_s6", 2);
  struct Expected {
    bool unlocked;
    int adsLeft, totalAds, stars;
    bool favourite;
  };
  // Ads left are the total minus those watched in this mode: s5 has 3 - 1 = 2. s3 owes nothing yet
  // still shows as locked, since no unlock is stored for it. s6 is unlocked but keeps 3 left, as
  // none were watched. The star key carries no mode, so its 2 stars show here too.
  const Expected expected[] = {
      {true, 0, 0, 0, false}, {false, 2, 2, 0, false}, {false, 0, 3, 0, false},
      {false, 3, 3, 0, false}, {false, 2, 3, 0, false}, {true, 3, 3, 2, true},
  };
  for (int row = 0; row < 6; ++row) {
    SCOPED_TRACE(row);
    RecordingCell* cell = Cell(row);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->songID, "s" + std::to_string(row + 1));
    EXPECT_EQ(cell->unlocked, expected[row].unlocked);
    EXPECT_EQ(cell->adsLeft, expected[row].adsLeft);
    EXPECT_EQ(cell->totalAds, expected[row].totalAds);
    EXPECT_EQ(cell->stars, expected[row].stars);
    EXPECT_EQ(cell->favourite, expected[row].favourite);
  }
}

TEST_F(ListSongWorld, CustomSongOptionsPickTheSecondTemplateAndItDefaultsToTheFirst) {
  Build([this](ListSongController& l) {
    l.songPrefabNew = Template('O', view->transform());
  });
  EXPECT_EQ(Cell(0)->kind, 'R');
  // The option is read again for each cell, so switching it on changes the next cell without a
  // reload.
  GameConstants::CUSTOM_SONG_OPTION_ENABLE = 1;
  EXPECT_EQ(Cell(1)->kind, 'O');

  auto* bare = engine::GameObject::New("Bare")->AddComponent<ListSongController>();
  EXPECT_FALSE(bare->songPrefabNew);
  // songPrefab has to be set while the hooks are held, because the fallback copies it into
  // songPrefabNew when they run. The bare list above has no first template to copy, so its second
  // stays null.
  auto* withOne = app.world().BuildWithHooksHeld([this] {
    auto* l = engine::GameObject::New("With one")->AddComponent<ListSongController>();
    l->songPrefab = Template('X', view->transform());
    return l;
  });
  EXPECT_EQ(withOne->songPrefabNew, withOne->songPrefab);
}

TEST_F(ListSongWorld, TheRowsShownComeFromTheListViewAndTheContainerSitsAtDepth220) {
  Build();
  app.RunFrame();
  EXPECT_EQ(view->count(), 6);
  EXPECT_FLOAT_EQ(view->containerLocalZ(), 220);
  int shown = 0;
  for (engine::GameObject* c : view->cells()) {
    // The view also keeps inactive cells, which must not be counted or compared with a row.
    if (!c->activeSelf()) continue;
    ++shown;
    auto* cell = c->GetComponent<RecordingCell>();
    EXPECT_EQ(cell->songID, list->listSongs[cell->dataIndex]->id);
  }
  EXPECT_EQ(shown, 3) << "700 units of rows of 300";
}

TEST_F(ListSongWorld, TheNewSongsFlagIsDeletedByAnyLoadAndOnlyAnAllSongsLoadJumpsToTheTop) {
  GameConstants::NATUSONG = 1;
  for (const char* id : {"s1", "s2", "s3", "s4"}) PlayerDataPrefs::SetSongUnlocked(GameMode::FreePlay, id, 1);
  Build();
  // The second argument asks for the jump. s5 is at row 4, so the target is row 4 - 2 = 2, after
  // which the view reports row 1 as the first visible.
  list->loadListSong(ListSongController::ALL_SONGS, true);
  EXPECT_EQ(view->firstVisibleIndex(), 1) << "scrolled to two rows before the first locked song (s5)";
  EXPECT_TRUE(ToastTexts().empty());

  Store().SetInt("recent_add_new_songs", 1);
  list->loadListSong(ListSongController::FAVOURITE_SONGS, true);
  EXPECT_FALSE(Store().HasKey("recent_add_new_songs"));
  EXPECT_TRUE(ToastTexts().empty());

  // The flag has to be set again because the favourites load consumed it without a toast. This
  // time it overrides the locked-song jump: the list goes to the top and one toast appears.
  Store().SetInt("recent_add_new_songs", 1);
  list->loadListSong(ListSongController::ALL_SONGS, true);
  EXPECT_FALSE(Store().HasKey("recent_add_new_songs"));
  EXPECT_EQ(view->firstVisibleIndex(), 0);
  EXPECT_EQ(ToastTexts(), (Names{"New songs update!!!"}));
}

// The first locked song is looked up in the whole catalogue, while the week limit shortens the
// rows shown. The target can therefore lie past the end of the list and must be clamped.
TEST_F(ListSongWorld, TheLockedSongJumpIsClampedToTheRowsShown) {
  GameConstants::NATUSONG = 1;
  GameConstants::MAXWSIGAME = 0;  // only s1 and s2 are listed
  for (const char* id : {"s1", "s2", "s3", "s4", "s5"}) PlayerDataPrefs::SetSongUnlocked(GameMode::FreePlay, id, 1);
  Build();
  list->loadListSong(ListSongController::ALL_SONGS, true);  // catalogue row 5 locked: jump to 3 of 2 rows
  app.RunFrame();
  EXPECT_EQ(Rows(), (Names{"s1", "s2"}));
  EXPECT_EQ(view->firstVisibleIndex(), 0);
  EXPECT_EQ(view->lastVisibleIndex(), 1);
  EXPECT_NE(view->CellAt(1), nullptr);
}

TEST_F(ListSongWorld, ReloadingGoesBackToWhereTheListWasLeftUnlessNewSongsCame) {
  Build();
  // The restore follows a reload that starts from the top, and goes ahead
  // only when the row after the saved one is then in view.
  view->JumpToDataIndex(1);
  // OnDisable is called directly because it is what saves the position. From the top, the 700-unit
  // view reaches rows 0 to 2, so a saved row 1 passes the check on row 2, while a saved row 3
  // fails on row 4.
  list->OnDisable();
  EXPECT_EQ(list->savedStartIndex, 1);
  list->reloadData();
  EXPECT_EQ(view->firstVisibleIndex(), 1 + 1);
  view->JumpToDataIndex(3);
  list->OnDisable();
  list->reloadData();
  EXPECT_EQ(view->firstVisibleIndex(), 0) << "row 4 is not in view from the top";

  Store().SetInt("recent_add_new_songs", 1);
  list->reloadData();
  EXPECT_EQ(view->firstVisibleIndex(), 0) << "the new songs are shown from the top";
}

TEST_F(ListSongWorld, UnlockingAllWritesTheFreePlayKeysWhateverTheListsMode) {
  GameConstants::NATUSONG = 1;
  Build([](ListSongController& l) { l.gameMode = GameMode::SkipstoneFreePlay; });
  // Without a catalogue the call must only log and return, leaving every key unwritten.
  list->songData = nullptr;
  list->unlockAllSong();
  EXPECT_TRUE(app.logs().Contains("Song Data is null"));
  EXPECT_FALSE(PlayerDataPrefs::IsSongUnlocked(GameMode::FreePlay, "s1"));

  list->songData = catalogue;
  list->unlockAllSong();
  for (const auto& song : catalogue->listSong) {
    EXPECT_EQ(Store().GetInt("unlock_song_FreePlay_" + song->id), 1);
    EXPECT_FALSE(PlayerDataPrefs::IsSongUnlocked(GameMode::SkipstoneFreePlay, *song));
  }
  EXPECT_EQ(list->currentTab, ListSongController::ALL_SONGS);
}

TEST_F(ListSongWorld, CatalogueQueries) {
  Build();
  // Both ends of the catalogue and unknown ids give null rather than wrapping round, and the star
  // queries further down give 0 when there is no such neighbour.
  EXPECT_EQ(list->getPreviousSong("s1"), nullptr);
  EXPECT_EQ(list->getNextSong("s6"), nullptr);
  EXPECT_EQ(list->getNextSong("nope"), nullptr);
  EXPECT_EQ(list->getPreviousSong("nope"), nullptr);
  EXPECT_EQ(list->getNextSong("s2")->id, "s3");
  EXPECT_EQ(list->getPreviousSong("s2")->id, "s1");
  EXPECT_EQ(ListSongController::GetSongIndex("s4"), 3);
  EXPECT_EQ(ListSongController::GetSongIndex("nope"), -1);
  Store().SetInt("high_score_star_s3", 2);
  Store().SetInt("high_score_star_s1", 1);
  EXPECT_EQ(list->getStarOfNextSong("s2"), 2);
  EXPECT_EQ(list->getStarOfLastSong("s2"), 1);
  EXPECT_EQ(list->getStarOfNextSong("s6"), 0);
  EXPECT_EQ(list->getStarOfLastSong("s1"), 0);
  EXPECT_EQ(list->getSongByID("s5")->id, "s5");
  auto video = MakeSong("v1", "Video", "", 0);
  // The video list is static and separate from the catalogue. getSongByID searches it as well, and
  // returns the same shared object rather than a copy.
  ListSongController::listSongsVideo.push_back(video);
  EXPECT_EQ(list->getSongByID("v1"), video);
  EXPECT_EQ(list->getSongByID("nope"), nullptr);
}

TEST_F(ListSongWorld, TheSliderAndTheScrollPositionFollowEachOther) {
  engine::Slider* slider = nullptr;
  // The slider is created inside configure so that the list already holds it when its hooks run.
  Build([&](ListSongController& l) {
    slider = engine::NewUIObject("Slider", nullptr, {20, 600})->AddComponent<engine::Slider>();
    l.verticalSlider = slider;
  });
  // The last row cannot reach the top edge of a 700-unit view, so this jump stops at the end of
  // the scroll range. The slider runs from 1 at the top to 0 at the bottom, and each side catches
  // up with the other after a frame.
  view->JumpToDataIndex(5);
  app.RunFrame();
  EXPECT_FLOAT_EQ(slider->value(), 0) << "the bottom of the list";
  slider->set_value(1);
  app.RunFrame();
  EXPECT_EQ(view->firstVisibleIndex(), 0);
  EXPECT_FLOAT_EQ(slider->value(), 1);
}

}  // namespace
