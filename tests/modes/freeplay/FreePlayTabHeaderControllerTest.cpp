// The free-play tab row on the real "LevelSelect2" builder, over the
// built-in catalogue and small fixture catalogues: which tabs it makes, in
// which order, what a week tab carries, and what a tap loads.
#include <gtest/gtest.h>

#include "catalogue/CatalogueContent.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "FreePlayFixture.h"
#include "modes/freeplay/FreePlayScene.h"
#include "save/PlayerDataPrefs.h"

namespace {

using namespace free_play_test;

// Adds nothing to the shared fixture; it gives the tests below a suite name of their own.
class TabRow : public FreePlayWorld {};

TEST_F(TabRow, TheBuiltInCatalogueGivesAllNewItsWeeksAndTheSearchBoxLast) {
  // The catalogue is swapped before Open, because the row is made from it when the screen opens.
  catalogue = engine::Resources::Load<SongData>(CatalogueContent::kMainCatalogue);
  ASSERT_TRUE(catalogue);
  Open();
  EXPECT_EQ(RowLabels(), (std::vector<std::string>{"ALL", "NEW", "Guide", "Second Singer", "<search>"}));
  EXPECT_EQ(Highlighted(), (std::vector<std::string>{"ALL"}));
  // The catalogue's weeks 1 and 2 are the play state's weeks 0 and 1; a
  // week tab is named after its week's place, from 1.
  ASSERT_NE(Tab("TabWeek1"), nullptr);
  ASSERT_NE(Tab("TabWeek2"), nullptr);
  // The name counts from 1 and the field from 0, so "TabWeek2" carries week 1.
  EXPECT_EQ(Tab("TabWeek1")->week, 0);
  EXPECT_EQ(Tab("TabWeek2")->week, 1);
  Press(Tab("TabWeek2"));
  // The free-play-only "encore" is listed with the last week, after its songs.
  EXPECT_EQ(Ids(List()->listSongs), (std::vector<std::string>{"song2", "song3", "encore"}));
  EXPECT_FLOAT_EQ(List()->searchInputField->transform()->localScale().x, 1);
  // Four headers stand against five labels: ALL, NEW and two weeks. The search box has a place in
  // the row but no entry in headers.
  EXPECT_EQ(Row()->headers.size(), 4u) << "the search box is no tab";
}

// An empty id list gives no NEW tab. An id that matches no song still gives the tab, with an empty
// list behind it. Matching ids are listed in the order of the id list, so "s1-1" comes before
// "s0-0" although its week is later.
TEST_F(TabRow, TheNewTabFollowsTheCataloguesNewSongIds) {
  struct Case {
    std::vector<std::string> ids;
    bool tab;
    std::vector<std::string> rows;
  };
  const Case cases[] = {{{}, false, {}}, {{"nothing"}, true, {}}, {{"s1-1", "s0-0"}, true, {"s1-1", "s0-0"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ids.size());
    catalogue->listNewSongsID = c.ids;
    // Each round opens the screen again, since the tabs are decided at opening and not when the
    // catalogue changes.
    Open();
    EXPECT_EQ(Tab("TabNew") != nullptr, c.tab);
    if (!c.tab) continue;
    Press(Tab("TabNew"));
    EXPECT_EQ(List()->currentTab, ListSongController::NEWS_SONGS);
    EXPECT_EQ(Ids(List()->listSongs), c.rows);
  }
}

TEST_F(TabRow, TheFavoriteTabIsDecidedWhenTheScreenOpens) {
  Open();
  EXPECT_EQ(Tab("TabFavorite"), nullptr);
  PlayerDataPrefs::SetFavoriteSong(GameMode::FreePlay, "s2-0", 1);
  // A few frames give the open row the chance to react to the new favorite, so the missing tab is
  // no matter of timing.
  app.RunFrames(3);
  EXPECT_EQ(Tab("TabFavorite"), nullptr) << "the row is never rebuilt while open";
  Open();
  ASSERT_NE(Tab("TabFavorite"), nullptr);
  EXPECT_EQ(RowLabels(), (std::vector<std::string>{"ALL", "Favorite", "singer of w0", "singer of w1",
                                                    "singer of w2", "<search>"}));
  Press(Tab("TabFavorite"));
  EXPECT_EQ(Ids(List()->listSongs), (std::vector<std::string>{"s2-0"}));
}

TEST_F(TabRow, WeekTabsSkipWeeksWithoutSongsInTheListsModeAndAboveTheHighestListed) {
  using play_state_test::MakeSong;
  // Songs a to f fill weeks 0, 1, 1, 2, 2 and 3. The steps below then make week 1 a week without
  // vocals, give week 2 two singers and an icon, and put week 3 above the limit.
  catalogue = play_state_test::MakeCatalogue(
      {MakeSong("a", 0), MakeSong("b", 1), MakeSong("c", 1), MakeSong("d", 2), MakeSong("e", 2), MakeSong("f", 3)});
  for (const auto& song : catalogue->listSong) song->hasVocal = song->id != "b" && song->id != "c";
  // The two songs of week 2 get different singers to show which one names the tab: the week's
  // first song does.
  catalogue->listSong[3]->singer = "First of week 2";
  catalogue->listSong[4]->singer = "Second of week 2";
  catalogue->listSong[3]->opCharacterIcon = engine::Sprite::Create(std::make_shared<engine::Texture2D>(20, 40));
  // The limit is inclusive: with 2, weeks 0 to 2 get tabs and week 3 gets none.
  GameConstants::MAXWSIGAME = 2;
  Open();
  EXPECT_EQ(RowLabels(), (std::vector<std::string>{"ALL", "singer of w0", "singer of w1", "First of week 2",
                                                    "<search>"}))
      << "week 3 lies above the highest week listed";
  FreePlayTabHeader* week = Tab("TabWeek3");
  ASSERT_NE(week, nullptr);
  EXPECT_EQ(week->week, 2);
  ASSERT_TRUE(week->icon);
  EXPECT_EQ(week->icon->sprite, catalogue->listSong[3]->opCharacterIcon);
  const engine::Vec2 size = week->icon->rectTransform()->sizeDelta();
  // The width is kept and the height follows the sprite: 40 / 20 = 2, so the icon is twice as high
  // as wide.
  EXPECT_FLOAT_EQ(size.y, size.x * 2) << "the height fitted to the 20 x 40 sprite";
  EXPECT_EQ(Tab("TabWeek1")->icon->sprite, nullptr) << "a week without an icon keeps the template's none";

  // A row over a list of a mode in which week 1 has no songs (the
  // simulator lists only songs with vocals) skips it.
  ListSongController* vocals = app.world().BuildWithHooksHeld([&] {
    auto* list = engine::GameObject::NewUI("Vocals", List()->transform()->parent())->AddComponent<ListSongController>();
    // The mode is set inside the build callback, so it is in place before the row is built over
    // this list.
    list->gameMode = GameMode::CharacterTestV2;
    return list;
  });
  FreePlayTabHeaderController* row = app.world().BuildWithHooksHeld(
      [&] { return FreePlayScene::BuildTabRow(List()->transform()->parent(), vocals); });
  app.RunFrames(2);
  std::vector<int> weeks;
  // The cast is unchecked, so it relies on the row holding nothing but FreePlayTabHeader objects.
  for (const auto& tab : row->headers) weeks.push_back(static_cast<FreePlayTabHeader*>(tab.get())->week);
  // Songs b and c have no vocals, which empties week 1, and f lies above the limit. That leaves a
  // for week 0 and d and e for week 2, plus ALL.
  EXPECT_EQ(row->headers.size(), 3u) << "ALL, week 0 and week 2";
  EXPECT_EQ(weeks.back(), 2);
}

TEST_F(TabRow, ATapHighlightsItsTabAloneAndLoadsItsList) {
  catalogue->listNewSongsID = {"s2-1"};
  Open();
  Press(Tab("TabNew"));
  EXPECT_EQ(Highlighted(), (std::vector<std::string>{"NEW"}));
  EXPECT_EQ(Ids(List()->listSongs), (std::vector<std::string>{"s2-1"}));

  Press(Tab("TabWeek2"));
  EXPECT_EQ(Highlighted(), (std::vector<std::string>{"singer of w1"}));
  EXPECT_EQ(List()->currentTab, ListSongController::WEEK_SONGS);
  EXPECT_EQ(Ids(List()->listSongs), (std::vector<std::string>{"s1-0", "s1-1"}));

  // The list is emptied by hand, so finding the two songs again proves that the second tap on the
  // same tab loaded them and did not return early.
  List()->listSongs.clear();
  Press(Tab("TabWeek2"));
  EXPECT_EQ(Highlighted(), (std::vector<std::string>{"singer of w1"}));
  EXPECT_EQ(Ids(List()->listSongs), (std::vector<std::string>{"s1-0", "s1-1"})) << "the highlighted tab loads again";

  Press(Tab("TabAll"));
  EXPECT_EQ(Highlighted(), (std::vector<std::string>{"ALL"}));
  EXPECT_EQ(List()->currentTab, ListSongController::ALL_SONGS);
  // The fixture catalogue has three weeks of two songs each, so ALL lists 3 x 2 = 6.
  EXPECT_EQ(List()->listSongs.size(), 6u);
}

// The catalogue exists but holds no songs, so no week, NEW or Favorite tab appears, and ALL is
// still made and highlighted.
TEST_F(TabRow, AnEmptyCatalogueGivesAllAndTheSearchBox) {
  catalogue = play_state_test::MakeCatalogue({});
  Open();
  EXPECT_EQ(RowLabels(), (std::vector<std::string>{"ALL", "<search>"}));
  EXPECT_EQ(Highlighted(), (std::vector<std::string>{"ALL"}));
}

}  // namespace
