// A character's detail popup on the character list and its song rows: the
// lock state, ad counts and best score of each (song, character) pair, the
// rewarded-ad unlock, the game each row starts, and how the popup builds,
// keeps and replaces its rows.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/SceneLoading.h"
#include "engine/core/Objects.h"
#include "engine/ui/Text.h"
#include "modes/charactertest/CharacterDetailUI.h"
#include "modes/charactertest/CharacterTestSongUI.h"
#include "save/PlayerDataPrefs.h"
#include "select/CharacterSelectScene.h"
#include "select/SongCellFixture.h"
#include "ui/TabHeader.h"

namespace {

using play_state_test::Store;
using select_test::Active;
using select_test::Count;
using select_test::DesignEvents;
using select_test::TextShown;

// The name may be left out and is then empty, which the popup shows as an empty title and does not
// replace with the id.
CharacterData Character(const std::string& id, std::vector<std::string> songs, std::string name = "") {
  CharacterData data;
  data.characterID = id;
  data.characterName = std::move(name);
  data.songIds = std::move(songs);
  return data;
}

// The real character list with its popup, over the fixture catalogue: song1
// (built in), plain (built in) and remote (online).
class CharacterSongCells : public select_test::SongCellWorld {
 protected:
  // The base builds the catalogue world first. The game scene is registered too, because a row's
  // Play and a watched ad both end in it, and the tests wait for it to become active.
  void SetUp() override {
    SongCellWorld::SetUp();
    CharacterSelectScene::Register();
    scene_flow_test::RegisterFlowScene("GameCharTestSimulator");
  }
  // Loads the list scene afresh and finds its popup again, so it can be called once per round
  // after a game has replaced the scene. The search includes inactive objects.
  void OpenList() {
    ASSERT_TRUE(app.LoadScene("CharacterSelect"));
    app.RunFrames(2);
    // The catalogue the rows look their songs up in.
    level->listSong = {built, plain, remote};
    popup = engine::FindObjectOfType<CharacterDetailUI>(true);
    ASSERT_NE(popup, nullptr);
  }
  // Rows are named after their song id, which makes the lookup independent of their order. It
  // gives null when the popup built no row for that song.
  CharacterTestSongUI* Row(const std::string& songId) const {
    engine::Transform* row = popup->listSongContainer->Find(songId);
    return row ? row->gameObject()->GetComponent<CharacterTestSongUI>() : nullptr;
  }
  int Rows() const { return popup->listSongContainer->childCount(); }
  std::string AdsText(const CharacterTestSongUI& row) const { return row.numAdsRemainText->text; }

  CharacterDetailUI* popup = nullptr;
};

// An online song takes its total from costAds, an offline one from NATUSONG. In these cases the
// unlocked group shows only where the total is 0, and the number left is the total minus the ads
// watched for that character.
TEST_F(CharacterSongCells, EachPairHasItsOwnLockStateAndAdCount) {
  struct Case {
    const char* what;
    int natusong;
    bool online;
    int costAds;
    bool unlockFlag;
    int watched;  // ads watched for the pair
    bool unlocked;
    int total;
    std::optional<int> adsLeft;
  };
  // Traced: 3 ads with 1 watched leaves 2; the unlock flag leaves 0 whatever the total; 5 watched
  // of 3 gives -2, since the count is not clamped.
  const Case cases[] = {
      {"no ads needed offline", 0, false, 0, false, 0, true, 0, std::nullopt},
      {"online, 3 ads, 1 watched", 1, true, 3, false, 1, false, 3, 2},
      {"online without price", 2, true, 0, false, 0, true, 0, std::nullopt},
      {"offline: the remote count", 2, false, 5, false, 0, false, 2, 2},
      {"the unlock flag", 2, false, 0, true, 0, false, 2, 0},
      {"more watched than needed", 3, false, 0, false, 5, false, 3, -2},
  };
  OpenList();
  built->unlockType = SongUnlockType::BY_ADS;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameConstants::NATUSONG = c.natusong;
    built->IsOnline = c.online;
    built->costAds = c.costAds;
    built->unlock = c.unlockFlag;
    Store().SetInt("ads_song_CharacterTest_hero_song1", c.watched);
    Store().SetInt("ads_song_CharacterTest_rival_song1", 0);
    for (const char* id : {"hero", "rival"}) {
      // Both characters are shown at position 0, and the popup keeps its rows for a position it
      // already shows. Without this reset the checks would read the rows of the case before.
      popup->index = -1;  // built anew for each case
      popup->Show(0, Character(id, {"song1"}));
      CharacterTestSongUI* row = Row("song1");
      ASSERT_NE(row, nullptr);
      const bool counted = std::string(id) == "hero";
      EXPECT_EQ(Active(row->unlockGroup), c.unlocked) << id;
      EXPECT_EQ(row->totalNumAdsToUnlock, c.total) << id;
      if (c.adsLeft) {
        // No ads are stored for the rival, so its row shows the full total, 3 where the hero's
        // shows 2. The unlock flag belongs to the song and brings both to 0.
        const int left = counted || c.unlockFlag ? *c.adsLeft : c.total;
        EXPECT_EQ(AdsText(*row), "x" + std::to_string(left)) << id << ": the pair's own count";
      }
      EXPECT_FALSE(row->favoriteStar->gameObject()->activeSelf()) << "no favourite toggle";
      EXPECT_EQ(row->indexTxt->text, "1");
    }
  }
}

TEST_F(CharacterSongCells, TheBestScoreIsThePairsAndShowsOnlyAboveZero) {
  GameConstants::NATUSONG = 0;
  Store().SetInt("high_score_CharacterTest_hero_song1", 2500);
  // A higher score under the key without a character. The row must show 2,500, so this key is not
  // the one it reads.
  Store().SetInt("high_score_CharacterTest_song1", 9000);
  OpenList();
  popup->Show(0, Character("hero", {"song1"}));
  EXPECT_TRUE(TextShown("Highscore: 2,500"));
  // A new position makes the popup build its rows again, now for the pair that has no score.
  popup->Show(1, Character("rival", {"song1"}));
  engine::Transform* label = Row("song1")->transform()->Find(std::string(SongUI::kHighScorePath));
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->gameObject()->activeSelf()) << "nothing stored for this pair";
}

// Two ads are needed. The first round goes from x2 to x1 and unlocks nothing; the second brings
// the count to 2, stores the unlock for the pair and shows the toast. Each round also starts a
// game, so the list has to be opened again.
TEST_F(CharacterSongCells, EveryWatchedAdCountsForThePairAndPlaysAndTheLastUnlocksIt) {
  GameConstants::NATUSONG = 2;
  built->unlockType = SongUnlockType::BY_ADS;
  // Two earlier unlocks fill the list, so adding song1 pushes out the oldest: "a,b" becomes
  // "b,song1".
  Store().SetString("last_songs_unlock", "a,b");
  StartAds();
  for (int watched = 1; watched <= 2; ++watched) {
    SCOPED_TRACE(watched);
    OpenList();
    popup->Show(0, Character("hero", {"song1"}));
    CharacterTestSongUI* row = Row("song1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(AdsText(*row), "x" + std::to_string(3 - watched));
    row->viewAdsToUnlock();
    // The reward arrives some frames after the call, so the stored count is polled before anything
    // else is checked.
    ASSERT_TRUE(app.RunUntil([&] { return Store().GetInt("ads_song_CharacterTest_hero_song1", 0) == watched; }, 60));
    EXPECT_FALSE(Store().HasKey("ads_song_CharacterTest_rival_song1"));
    if (watched == 1) {
      EXPECT_EQ(AdsText(*row), "x1");
      EXPECT_FALSE(Store().HasKey("unlock_song_CharacterTest_hero_song1"));
    } else {
      EXPECT_EQ(Store().GetInt("unlock_song_CharacterTest_hero_song1", 0), 1);
      EXPECT_TRUE(Active(row->unlockGroup));
      EXPECT_TRUE(TextShown(std::string(SongUI::kUnlockSuccessToast)));
      EXPECT_EQ(Store().GetString("last_songs_unlock"), "b,song1");
      EXPECT_EQ(Store().GetInt("total_number_song_unlock", 0), 1);
    }
    EXPECT_EQ(Count(DesignEvents(), "CharacterTest:WatchAds:hero:song1"), watched);
    EXPECT_EQ(Count(DesignEvents(), "CharacterTestFreePlay:PlaySong:song1"), watched) << "every ad starts a game";
    EXPECT_EQ(level->gameMode, GameMode::CharacterTest);
    // The started game has to be reached before the next round opens the list, or two scene
    // changes would overlap.
    ASSERT_TRUE(RunUntilActive("GameCharTestSimulator"));
  }
  EXPECT_FALSE(PlayerDataPrefs::IsSongUnlocked(GameMode::CharacterTest, "song1")) << "the mode's own key stays";
}

// Play fixes the mode when it is pressed and again when the scene is entered, while the difficulty
// and the character index are left as they were chosen.
TEST_F(CharacterSongCells, PlayStartsTheFirstGenerationSceneInTheCellsMode) {
  GameConstants::NATUSONG = 0;
  StartAds();
  OpenList();
  popup->Show(2, Character("hero", {"song1"}));
  level->gameDifficultMode = Difficulty::easy;
  level->currentCharacterIndex = 2;
  Row("song1")->Play();
  EXPECT_EQ(level->gameMode, GameMode::CharacterTest);
  EXPECT_EQ(level->GetCurrentSong()->id, "song1");
  EXPECT_EQ(level->gameDifficultMode, Difficulty::easy) << "the difficulty chosen on mode select";
  EXPECT_TRUE(SceneLoading::Instance()->isLoading());
  // The final check expects CharacterTest again, so the waiting entry must carry its own mode and
  // not read the play state's.
  level->gameMode = GameMode::FreePlay;  // changed while the entry waits
  ASSERT_TRUE(RunUntilActive("GameCharTestSimulator"));
  EXPECT_EQ(level->gameMode, GameMode::CharacterTest);
  EXPECT_EQ(level->currentCharacterIndex, 2) << "the character stays the play state's";
}

// Two ways for an ad to give no reward: none is available, or one is shown and closed early. Only
// the first logs a line and shows a message.
struct RefusedAd {
  const char* name;
  bool noAd;
};

// The fixture already derives from the test base, so the parameter comes in through the interface
// class; TestWithParam would bring in that base a second time.
class CharacterSongRefusedAd : public CharacterSongCells, public ::testing::WithParamInterface<RefusedAd> {};

TEST_P(CharacterSongRefusedAd, CountsNothingAndEndsTheOverlayADownloadLeftUp) {
  GameConstants::NATUSONG = 3;
  built->unlockType = SongUnlockType::BY_ADS;
  if (GetParam().noAd) {
    NoAds();
  } else {
    engine::LocalAdBehaviour skipped;
    skipped.closeEarly = true;
    ads->Configure(engine::AdKind::Rewarded, skipped);
  }
  StartAds();
  OpenList();
  popup->Show(0, Character("hero", {"song1"}));
  // The overlay is up before the row is pressed, as a download would leave it. The refused ad has
  // to take it down, or it would keep covering the list.
  Overlay().StartLoading();
  Row("song1")->viewAdsToUnlock();
  ASSERT_TRUE(app.RunUntil([&] { return !Overlay().isLoading(); }, 60 * 3));
  EXPECT_EQ(app.logs().Contains("No ads avaiable now"), GetParam().noAd);
  EXPECT_EQ(TextShown("No ads! Please try again later!"), GetParam().noAd);
  // Two more seconds give a late reward time to arrive, so the checks for no count and no event
  // mean something.
  app.RunFor(2);
  EXPECT_FALSE(Store().HasKey("ads_song_CharacterTest_hero_song1"));
  EXPECT_EQ(AdsText(*Row("song1")), "x3");
  EXPECT_EQ(Count(DesignEvents(), "CharacterTest:WatchAds:hero:song1"), 0);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "CharacterSelect");
}

INSTANTIATE_TEST_SUITE_P(Ads, CharacterSongRefusedAd,
                         ::testing::Values(RefusedAd{"NoAd", true}, RefusedAd{"Skipped", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows are tied to the popup's position in the list: a new position builds them, the same one
// keeps them, and hiding does not clear them.
TEST_F(CharacterSongCells, ThePopupBuildsItsRowsForANewCharacterAndKeepsThemOtherwise) {
  GameConstants::NATUSONG = 2;
  built->unlockType = plain->unlockType = SongUnlockType::BY_ADS;
  OpenList();
  EXPECT_EQ(popup->index, -1);
  // One id is not in the catalogue. It gets a log line and no row, but still uses up its number,
  // so plain is the second row and is labelled 3.
  const CharacterData hero = Character("hero", {"song1", "missing", "plain", "remote"}, "Hero of the test");
  popup->Show(0, hero);
  EXPECT_TRUE(popup->panel->activeSelf());
  EXPECT_EQ(popup->tName->text, "Hero of the test") << "the name the player knows, not the id";
  ASSERT_EQ(Rows(), 3) << "one row per song the list holds";
  EXPECT_TRUE(app.logs().Contains("Character test: no song missing for hero"));
  EXPECT_EQ(Row("song1")->indexTxt->text, "1");
  EXPECT_EQ(Row("plain")->indexTxt->text, "3") << "the third song id";
  EXPECT_EQ(Row("remote")->indexTxt->text, "4");
  EXPECT_EQ(popup->listSongContainer->GetChild(1)->gameObject()->name(), "plain") << "in list order";

  CharacterTestSongUI* first = Row("song1");
  popup->Hide();
  EXPECT_FALSE(popup->panel->activeSelf());
  EXPECT_EQ(Rows(), 3) << "hiding keeps the rows";
  // Changed while the popup is hidden. The kept row still reads x2 and not x1, because counts are
  // read when rows are built and not when the popup is shown again.
  Store().SetInt("ads_song_CharacterTest_hero_song1", 1);
  popup->Show(0, hero);
  EXPECT_TRUE(popup->panel->activeSelf());
  EXPECT_EQ(Row("song1"), first) << "the same position keeps its rows";
  EXPECT_EQ(AdsText(*first), "x2") << "as they were built";

  popup->Show(1, Character("quiet", {}));
  // The old rows are gone only after a frame, so counting the children at once could still find
  // them.
  app.RunFrame();
  EXPECT_EQ(Rows(), 0) << "a character without songs shows an empty list";
  EXPECT_EQ(popup->tName->text, "") << "a character without a name shows none rather than its id";
  EXPECT_EQ(popup->index, 1);
}

}  // namespace
