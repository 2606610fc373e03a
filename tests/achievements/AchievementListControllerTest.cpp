// The achievement center's list on the real "ModeSelect2" screen, over a
// collection file of the test's own: which achievements get a row and in
// what order, a rebuild that leaves one row each, the center's navigation
// event, and the list of the game's own collection.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../app/PlayStateFixture.h"
#include "../app/SceneFlowFixture.h"
#include "achievements/AchievementCenterController.h"
#include "achievements/AchievementCollection.h"
#include "achievements/AchievementItemController.h"
#include "achievements/AchievementListController.h"
#include "achievements/SongFinishedActivity.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/scene/Resources.h"
#include "save/IAchievementStore.h"
#include "save/StoreRegistry.h"
#include "select/ModeSelectController.h"
#include "select/ModeSelectScene.h"

using namespace scene_flow_test;

namespace {

// Builds one element of the collection's JSON array. Kind and id go in unescaped, so they must
// hold no quote or backslash. The title follows from the id, "A" giving "Title A", and show is
// written as a bare true or false because it is a JSON boolean.
std::string Entry(const std::string& kind, const std::string& id, bool show = true) {
  return R"({"kind": ")" + kind + R"(", "id": ")" + id + R"(", "icon": "", "title": "Title )" + id +
         R"(", "content": "", "show": )" + (show ? "true" : "false") +
         R"(, "usedSongOrWeekSprite": false, "rewards": [], "filters": []})";
}

// A test that wants its own achievements calls UseCollection before it opens the list; one that
// skips the call reads the game's collection from the content root already in place.
class AchievementList : public SceneFlowWorld {
 protected:
  // The play state is made before the scene loads, and one frame runs before the controllers are
  // looked up. The pointers taken here are borrowed from the loaded scene.
  void SetUp() override {
    SceneFlowWorld::SetUp();
    ModeSelectScene::Register();
    level = play_state_test::MakePlayState(play_state_test::MakeWeeks(2, 2));
    EXPECT_TRUE(app.LoadScene("ModeSelect2"));
    app.RunFrame();
    // The cast gives null when another kind of controller is current, and the assertion then
    // leaves SetUp before center is read through it.
    screen = dynamic_cast<ModeSelectController*>(SceneController::ins.get());
    ASSERT_NE(screen, nullptr);
    center = screen->achievement.get();
    list = center->achievementListController.get();
  }
  // The content root outlives a single test, so it is put back here; otherwise later tests in the
  // same process would read this test's folder.
  void TearDown() override {
    if (!previousRoot.empty()) engine::Resources::set_contentRoot(previousRoot);
  }

  // A content root of the test's own holding only the collection file.
  void UseCollection(const std::vector<std::string>& entries) {
    const std::filesystem::path root = app.dataFolder() / "content";
    std::filesystem::create_directories(root / "achievements");
    std::string all;
    // The separator is added only once something stands in the text: two entries give "first,
    // second", and no entries leave an empty but valid array.
    for (const std::string& entry : entries) all += (all.empty() ? "" : ", ") + entry;
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file, so it is complete before the root is switched to it.
    std::ofstream(root / "achievements" / "AchievementCollection.json")
        << R"({"filters": [], "allAchievements": [)" << all << "]}";
    // Saved before the switch, for TearDown. A second call in one test would save the test's own
    // root here, so call this once per test.
    previousRoot = engine::Resources::contentRoot();
    engine::Resources::set_contentRoot(root);
  }

  // The rows standing in the container, by name, once the old ones are gone.
  std::vector<std::string> Rows() {
    // Each call moves the world on by a frame, so a test that must see the state at once reads the
    // container itself.
    app.RunFrame();
    std::vector<std::string> names;
    engine::Transform* container = list->achievementContainer.get();
    // Child order is the order of the list on screen, and the tests expect each row's object to be
    // named by its achievement's id.
    for (int i = 0; i < container->childCount(); ++i) names.push_back(container->GetChild(i)->gameObject()->name());
    return names;
  }

  LevelController* level = nullptr;
  ModeSelectController* screen = nullptr;
  AchievementCenterController* center = nullptr;
  AchievementListController* list = nullptr;
  // Empty means the content root was not replaced and TearDown has nothing to restore.
  std::filesystem::path previousRoot;
};

// Collected entries move ahead without being reordered among themselves: of A, B, C, D with B and
// D collected, the list reads B, D and then A, C.
TEST_F(AchievementList, CollectedRowsFirstEachInCollectionOrder) {
  UseCollection({Entry("GeneralAchievement", "A"), Entry("GeneralAchievement", "B"),
                 Entry("LostGameAchievement", "C"), Entry("GeneralAchievement", "D")});
  StoreRegistry::Instance().GetAchievementStore().SetCollected("B");
  StoreRegistry::Instance().GetAchievementStore().SetCollected("D");
  center->ShowAchievementList();
  EXPECT_TRUE(center->gameObject()->activeSelf());
  // The parentheses around the vector keep the commas inside its braces from splitting the macro's
  // arguments.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"B", "D", "A", "C"}));
}

// The container is read straight after the call and not through Rows, whose frame would hide rows
// that were still being added.
TEST_F(AchievementList, EveryRowStandsWhenShowReturns) {
  UseCollection({Entry("GeneralAchievement", "A"), Entry("LostGameAchievement", "B"), Entry("GeneralAchievement", "C")});
  center->ShowAchievementList();  // the list's Show, on the center made visible
  std::vector<std::string> rows;
  engine::Transform* container = list->achievementContainer.get();
  for (int i = 0; i < container->childCount(); ++i) {
    engine::GameObject* row = container->GetChild(i)->gameObject();
    // Inactive children and children without an item controller are not counted as rows.
    if (row->activeSelf() && row->GetComponent<AchievementItemController>()) rows.push_back(row->name());
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"A", "B", "C"})) << "not spread over later frames";
  EXPECT_EQ(Rows(), (std::vector<std::string>{"A", "B", "C"}));
}

// One entry for each case: "shown" is listed, "unlisted" has show set to false, "secret" is hidden
// and not collected, and "found" is hidden but collected, which both lists it and puts it first.
TEST_F(AchievementList, OnlyShownAchievementsGetARowAndARebuildLeavesOneEach) {
  UseCollection({Entry("GeneralAchievement", "shown"), Entry("GeneralAchievement", "unlisted", false),
                 Entry("HiddenAchievement", "secret"), Entry("HiddenAchievement", "found")});
  StoreRegistry::Instance().GetAchievementStore().SetCollected("found");
  // The mode-unlock presets never show, collected or not.
  StoreRegistry::Instance().GetAchievementStore().SetCollected("TwoJiverModeAchievement");
  center->ShowAchievementList();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"found", "shown"}));
  // Opening again must replace the rows: a rebuild that only appended would give four names
  // instead of two.
  center->ShowAchievementList();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"found", "shown"}));
  int opened = 0;
  // The comparison adds 1 for a match and 0 otherwise, so two openings must have sent the event
  // twice.
  for (const std::string& event : DesignEvents()) opened += event == "INavigationMenu:click:Achievement";
  EXPECT_EQ(opened, 2);
}

// With no entries in the file the container must stay empty, which also shows that the mode-unlock
// presets bring no rows of their own.
TEST_F(AchievementList, AnEmptyCollectionListsNothing) {
  UseCollection({});
  center->ShowAchievementList();
  EXPECT_TRUE(Rows().empty());
}

// Nothing is collected here, so the expected names are in plain collection order, without
// "hidden_song_one". Adding, removing or moving a shipped entry means changing this list.
TEST_F(AchievementList, TheGamesOwnCollectionListsItsAuthoredAchievementsButTheHiddenOne) {
  center->ShowAchievementList();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"first_win", "song_one_three", "first_loss", "clear_song1_normal",
                                              "win_song1_thrice", "flawless_song1"}));
}

TEST_F(AchievementList, TheGamesOwnCollectionAfterAWonSongOne) {
  // What a won "song1" leaves in the store.
  IAchievementStore& store = StoreRegistry::Instance().GetAchievementStore();
  store.SetCollected("first_win");
  store.SetCollected("hidden_song_one");
  store.SetCollected("clear_song1_normal");
  store.SetCollected("flawless_song1");
  store.IncrementCounter("song_one_three");
  store.IncrementCounter("win_song1_thrice");
  // The first song takes the id that the shipped filters look for and the name that their titles
  // show. Both are set before the song data is prepared and the list opened.
  level->songData->listSong.front()->id = "song1";
  level->songData->listSong.front()->songName = "Song One";
  level->PrepareListSong(level->songData);
  center->ShowAchievementList();
  // Four collected rows come first, then the three open ones. The checks below address rows by
  // index, so a wrong order has to stop the test here.
  ASSERT_EQ(Rows(), (std::vector<std::string>{"first_win", "hidden_song_one", "clear_song1_normal", "flawless_song1",
                                              "song_one_three", "first_loss", "win_song1_thrice"}));
  auto row = [&](int i) {
    return list->achievementContainer->GetChild(i)->gameObject()->GetComponent<AchievementItemController>();
  };
  EXPECT_EQ(row(0)->txtReward->text, "Reward:\nA new note theme");
  EXPECT_EQ(row(1)->txtReward->text, "Reward:\nBackground: night stage");
  EXPECT_EQ(row(2)->txtTitle->text, "Clear Song One");
  EXPECT_EQ(row(2)->txtReward->text, "") << "no rewards";
  // A collected row shows no lock, no blur and no progress bar.
  for (int i : {0, 1, 2, 3}) {
    EXPECT_FALSE(row(i)->locked->activeSelf());
    EXPECT_FALSE(row(i)->blur->activeSelf());
    EXPECT_FALSE(row(i)->progressContainer->activeSelf());
  }
  EXPECT_EQ(row(4)->txtTitle->text, "Song One three times");
  EXPECT_TRUE(row(4)->progressContainer->activeSelf());
  EXPECT_EQ(row(4)->txtProgressDetail->text, "1 / 3");
  // One win of three fills a third of the bar; the small tolerance allows for float rounding.
  EXPECT_NEAR(row(4)->progress->fillAmount(), 1.0f / 3, 1e-6);
  // "first_loss" is locked but counts nothing, so it has no progress bar.
  EXPECT_TRUE(row(5)->locked->activeSelf());
  EXPECT_FALSE(row(5)->progressContainer->activeSelf());
  // The stored win counter of "win_song1_thrice" (3 EQUALS: the third win).
  EXPECT_EQ(row(6)->txtTitle->text, "Win Song One three times");
  EXPECT_EQ(row(6)->txtProgressDetail->text, "1 / 3");
}

// "Win Song One three times" over the game's own collection: its bar is not
// full while it is still locked, and the third win completes it.
TEST_F(AchievementList, WinSongOneThreeTimesReadsTwoOfThreeAfterTwoWins) {
  level->songData->listSong.front()->id = "song1";
  level->PrepareListSong(level->songData);
  const auto collection = engine::Resources::Load<AchievementCollection>(AchievementCollection::kResourcePath);
  ASSERT_NE(collection, nullptr);
  // Each win is a new record matched directly against the loaded collection, with no event handler
  // or result scene in between.
  auto win = [&] {
    auto record = std::make_shared<GameResultRecord>();
    record->SetSongId("song1");
    collection->Match(SongFinishedActivity(record));
  };
  win();
  win();
  center->ShowAchievementList();
  // Called only for the frame it runs; the names are not used.
  Rows();
  engine::Transform* shown = list->achievementContainer->Find("win_song1_thrice");
  ASSERT_NE(shown, nullptr);
  auto* row = shown->gameObject()->GetComponent<AchievementItemController>();
  EXPECT_EQ(row->txtProgressDetail->text, "2 / 3");
  EXPECT_NEAR(row->progress->fillAmount(), 2.0f / 3, 1e-6);
  EXPECT_TRUE(row->locked->activeSelf());
  // The row on screen was built after two wins, so the third is checked in the store and not on
  // the row.
  win();
  EXPECT_TRUE(StoreRegistry::Instance().GetAchievementStore().IsCollected("win_song1_thrice"));
}

}  // namespace
