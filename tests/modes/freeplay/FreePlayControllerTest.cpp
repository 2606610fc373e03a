// The free-play screen on the real "LevelSelect2" builder: its start, its
// fixed tabs (on the screen with four tab buttons set), the search asked
// for by another screen, and the unlock-song panel.
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIFactory.h"
#include "FreePlayFixture.h"
#include "save/PlayerDataPrefs.h"
#include "select/SongUI.h"
#include "ui/TabHeader.h"

namespace {

using namespace free_play_test;

// Adds nothing to the fixture and just names the suite. Tests prepare the catalogue, level and
// stored keys before Open, since the screen's start reads them.
class FreePlayScreen : public FreePlayWorld {};

TEST_F(FreePlayScreen, StartLoadsAllSongsInTheScreensModeAndEndsTheOverlay) {
  // Made by hand because Open creates a play state only when level is null. Story mode and an
  // event id are set so that the start visibly has to replace both.
  level = play_state_test::MakePlayState(catalogue);
  level->SetGameMode(GameMode::StoryMode);
  level->eventId = "evt";
  Overlay().StartLoading();
  Open();
  EXPECT_EQ(level->gameMode, GameMode::FreePlay);
  EXPECT_EQ(level->eventId, "");
  EXPECT_EQ(Screen()->selectedTab, 1);
  EXPECT_EQ(List()->currentTab, ListSongController::ALL_SONGS);
  EXPECT_EQ(List()->listSongs.size(), 6u);
  app.RunFor(1.0);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(FreePlayScreen, TheFixedTabsSwitchTheirHighlightsAndLoadTheirKinds) {
  // Gives the new and favourite kinds one different song each, so the rows tell which kind was
  // loaded.
  catalogue->listNewSongsID = {"s2-1"};
  PlayerDataPrefs::SetFavoriteSong(GameMode::FreePlay, "s1-0", 1);
  Open();
  FreePlayController* screen = Screen();
  ListSongController* list = List();
  // Four plain tab buttons (no group), so the screen alone sets them.
  engine::Transform* root = list->transform()->parent();
  // Points at the screen's own fields, so the loop can fill them and the highlights lambda reads
  // them in the order all, favourite, video, new.
  engine::Ref<TabHeader>* fields[] = {&screen->tabAllSongs, &screen->tabFavoriteSongs, &screen->tabYoutubeSongs,
                                      &screen->tabNewsSongs};
  for (int i = 0; i < 4; ++i)
    *fields[i] = engine::NewUIObject("Fixed" + std::to_string(i), root, {10, 10})->AddComponent<TabHeader>();
  // The buttons were added after the screen's start, so the initial highlight is set by hand,
  // giving "1000" before the first step.
  screen->tabAllSongs->setActive(true);
  auto highlights = [&] {
    std::string on;
    for (auto* field : fields) on += (*field)->active ? '1' : '0';
    return on;
  };

  struct Step {
    int tab;
    std::string highlights;  // all, favourite, video, new
    std::vector<std::string> rows;
  };
  const std::vector<std::string> all{"s0-0", "s0-1", "s1-0", "s1-1", "s2-0", "s2-1"};
  // The steps build on one another. Tab 2 moves the highlight to "0100" and lists s1-0, and tab 5
  // leaves "0001" with s2-1. Tabs 3 and 9 change selectedTab but neither rows nor highlight, and
  // tab 1 then loads all six songs while the highlight stays on new.
  const Step steps[] = {
      {2, "0100", {"s1-0"}}, {4, "0010", {}}, {5, "0001", {"s2-1"}},
      {3, "0001", {"s2-1"}},  // only stored
      {9, "0001", {"s2-1"}},  // only stored
      {1, "0001", all},       // loads, no highlight change
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.tab);
    screen->selectListSong(step.tab);
    EXPECT_EQ(screen->selectedTab, step.tab);
    EXPECT_EQ(highlights(), step.highlights);
    EXPECT_EQ(Ids(list->listSongs), step.rows);
  }

  // The last step left tab 1 selected. Emptying the list by hand makes a reload visible, as it
  // would bring the six songs back.
  list->listSongs.clear();
  screen->selectListSong(1);
  EXPECT_TRUE(list->listSongs.empty()) << "the selected tab again reloads nothing";
}

TEST_F(FreePlayScreen, ARememberedSearchOpensTheListSearchedOnce) {
  // The text after "search_" is what gets searched, here a song's full name, so exactly one row
  // can match.
  Store().SetString("LevelSelect2subScene", "search_Song s1-1");
  Open();
  // The list's own start reloads its current kind after the screen's start:
  // only a search that waits for the fixed step after both stays.
  EXPECT_EQ(Ids(List()->listSongs), (std::vector<std::string>{"s1-1"})) << "the search replaced the default list";
  EXPECT_EQ(List()->searchInputField->text(), "Song s1-1");
  // The fallback "x" differs from the expected empty text, so this shows the key still exists with
  // its value used up.
  EXPECT_EQ(Store().GetString("LevelSelect2subScene", "x"), "");
  EXPECT_EQ(List()->currentTab, ListSongController::ALL_SONGS);
}

TEST_F(FreePlayScreen, OtherRememberedValuesStayAndChangeNothing) {
  struct Case {
    std::string stored, remembered, field;
  };
  // A bare "search_" is consumed but searches for nothing, so the six songs stay. In "xsearch_a"
  // the prefix is not at the start, so the value is left untouched, as is "other".
  const Case cases[] = {{"search_", "", ""}, {"xsearch_a", "xsearch_a", ""}, {"other", "other", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Store().SetString("LevelSelect2subScene", c.stored);
    Open();
    // Extra frames give a delayed search time to run, so an unwanted one would show up in the
    // list.
    app.RunFrames(3);
    EXPECT_EQ(List()->listSongs.size(), 6u) << "the current kind, ALL_SONGS";
    EXPECT_EQ(List()->searchInputField->text(), c.field);
    EXPECT_EQ(Store().GetString("LevelSelect2subScene", "?"), c.remembered);
  }
}

TEST_F(FreePlayScreen, AQueuedIdNamingNoSongIsDroppedWithThePanelHidden) {
  Open();
  FreePlayController* screen = Screen();
  screen->unlockSongList = {"missing", "s0-1"};
  // Hiding also advances the queue: it takes the front id and tries to show it. "missing" is
  // removed and the current id cleared, while "s0-1" waits for the next call instead of being
  // shown at once.
  screen->hideUnlockSongScreen();
  EXPECT_FALSE(Active(screen->unlockSongScreen.get()));
  EXPECT_EQ(screen->unlockSongList, (std::vector<std::string>{"s0-1"}));
  EXPECT_EQ(screen->unlockSongID, "");
}

TEST_F(FreePlayScreen, TheUnlockPanelPresentsTheQueueOneSongAtATime) {
  Open();
  FreePlayController* screen = Screen();
  engine::GameObject* panel = screen->unlockSongScreen.get();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());
  screen->unlockSongList = {"s0-0", "s1-0"};
  for (const char* id : {"s0-0", "s1-0"}) {
    SCOPED_TRACE(id);
    // The first call opens the panel for s0-0, and the second replaces that song with s1-0 without
    // the panel staying closed in between.
    screen->hideUnlockSongScreen();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(screen->unlockSongID, id);
    EXPECT_EQ(screen->unlockSongUI->songID, id);
    // The panel restarts from scale 0 for each song, is part grown after 0.25 s and has full size
    // by 0.55 s.
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0);
    app.RunFor(0.25);
    const float half = panel->transform()->localScale().x;
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 1);
    app.RunFor(0.3);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().y, 1);
  }
  // With the queue used up, the same call finally closes the panel and clears the current id.
  screen->hideUnlockSongScreen();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(screen->unlockSongID, "");
  EXPECT_TRUE(screen->unlockSongList.empty());
}

TEST_F(FreePlayScreen, TheCurrentIdIsLookedUpByTheListAndStaysWhenItNamesNoSong) {
  Open();
  FreePlayController* screen = Screen();
  // An id set directly is treated differently from a queued one: when no song matches, it is kept
  // and the queue is not touched.
  screen->unlockSongID = "nowhere";
  screen->unlockSongList = {"s0-0"};
  screen->checkAndShowUnlockSong();
  EXPECT_FALSE(Active(screen->unlockSongScreen.get()));
  EXPECT_EQ(screen->unlockSongID, "nowhere");
  EXPECT_EQ(screen->unlockSongList.size(), 1u) << "the queue waits while an id is set";
  // Once the id names a real song, the same check opens the panel for it, ahead of the queued
  // s0-0.
  screen->unlockSongID = "s2-0";
  screen->checkAndShowUnlockSong();
  EXPECT_TRUE(Active(screen->unlockSongScreen.get()));
  EXPECT_EQ(screen->unlockSongUI->songID, "s2-0");
}

TEST_F(FreePlayScreen, TheUnlockPanelsCloseButtonHidesIt) {
  Open();
  FreePlayController* screen = Screen();
  screen->unlockSongID = "s0-0";
  screen->checkAndShowUnlockSong();
  // Lets the panel finish growing before the press.
  app.RunFor(0.6);
  engine::GameObject* close = engine::Find("UnlockSong/Close");
  ASSERT_NE(close, nullptr);
  // The queue is empty here, so closing hides the panel rather than moving on to another song.
  close->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(Active(screen->unlockSongScreen.get()));
}

}  // namespace
