// The mode song cells (Skipstone, shooting) as one table over their modes:
// the lock state of each mode's own keys, the ad count and unlock, the start
// in the mode's own game scene, and the mode lists the game registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/PlaceholderSceneController.h"
#include "app/SceneLoading.h"
#include "main/GameScenes.h"
#include "app/scenes/PlaceholderScene.h"
#include "engine/core/Objects.h"
#include "engine/ui/Text.h"
#include "modes/charactertest/CharacterTestSongUIV2.h"
#include "ui/TabHeader.h"
#include "modes/freeplay/FreePlayController.h"
#include "save/PlayerDataPrefs.h"
#include "select/ListSongController.h"
#include "select/ShottingGameSongUI.h"
#include "select/SkipstoneSongUI.h"
#include "select/SongCellFixture.h"

namespace {

using play_state_test::Store;
using select_test::Active;
using select_test::Count;
using select_test::DesignEvents;
using select_test::TextShown;

// One row of the table that drives the parameterised tests. modeName and legacy become parts of
// preference keys, the scene and event texts are compared with what the cell really does, and
// otherMode names a mode whose unlock must neither affect this one nor be affected by it.
struct ModeCase {
  const char* name;
  GameMode mode;
  const char* modeName;
  const char* legacy;  // the legacy key part of "song1"
  const char* listScene;
  const char* gameScene;
  const char* playEvent;
  const char* watchAdsEvent;
  SongCellTemplates::CellFactory addCell;
  GameMode otherMode;
};

// The event texts are written out for each row because they cannot be derived from modeName: the
// shooting mode plays under "ShootingGameFreePlay" and counts ads under "ShottingGameFreePlay".
// The order matters too, as kCharacterTestV2 takes its row by index.
const ModeCase kModes[] = {
    {"Skipstone", GameMode::SkipstoneFreePlay, "SkipstoneFreePlay", "-2jiversong1", "LevelSelectSkipstone",
     "SkipstoneGame", "SkipstoneFreePlay:PlaySong:", "SkipstoneFreePlay:WatchAds:",
     [](engine::GameObject& root) -> SongUI* { return root.AddComponent<SkipstoneSongUI>(); },
     GameMode::FreePlayShottingGame},
    {"Shooting", GameMode::FreePlayShottingGame, "FreePlayShottingGame", "shotting-song1", "LevelSelectShottingGame",
     "ShottingGame", "ShootingGameFreePlay:PlaySong:", "ShottingGameFreePlay:WatchAds:",
     [](engine::GameObject& root) -> SongUI* { return root.AddComponent<ShottingGameSongUI>(); },
     GameMode::SkipstoneFreePlay},
    {"CharacterTestV2", GameMode::CharacterTestV2, "CharacterTestV2", "song1", "LevelSelectCharTestSimulatorV2",
     "GameCharTestSimulatorV2", "CharacterTestFreePlay:PlaySong:", "CharacterTest:WatchAds:",
     [](engine::GameObject& root) -> SongUI* { return root.AddComponent<CharacterTestSongUIV2>(); },
     GameMode::FreePlayShottingGame},
};
// Bound by position, so a row inserted before the third one would silently hand CharacterTestV2Row
// another mode.
const ModeCase& kCharacterTestV2 = kModes[2];

// GoogleTest finds this overload by its name and prints the row's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const ModeCase& m, std::ostream* os) { *os << m.name; }

// For Skipstone, Key("ads_song_", m) gives "ads_song_SkipstoneFreePlay_song1".
std::string Key(const char* prefix, const ModeCase& m) { return std::string(prefix) + m.modeName + "_song1"; }
// For Skipstone, LegacyKey("ads_song_", m) gives "ads_song_-2jiversong1". The CharacterTestV2 row
// has no mode part in its legacy keys, so the same call gives "ads_song_song1" there.
std::string LegacyKey(const char* prefix, const ModeCase& m) { return std::string(prefix) + m.legacy; }

// The song-cell world with one mode cell on "ModeList" and the mode's game
// scene as the game registers it until the mode comes: its placeholder.
class ModeSongUITest : public select_test::SongCellWorld, public ::testing::WithParamInterface<ModeCase> {
 protected:
  void SetUp() override {
    SongCellWorld::SetUp();
    const ModeCase& m = GetParam();
    // The builder runs when the scene loads, after SetUp has returned, and again on each later
    // visit. It therefore holds its own copy of the row.
    engine::SceneRegistry::Register("ModeList", [m] {
      engine::GameObject::New("Controller")->AddComponent<scene_flow_test::FlowController>();
      engine::GameObject::New("GameStatic")->AddComponent<GameStatic>();
      engine::Canvas* canvas = engine::NewCanvas("Canvas");
      SongCellTemplates::BuildSongCell(canvas->transform(), m.mode, false, m.addCell);
      engine::NewUIObject("Toasts", canvas->transform(), {540, 200})->AddComponent<ToastHolder>();
    });
    // Copied into a string for the lambda below, which also outlives SetUp.
    const std::string game = m.gameScene;
    engine::SceneRegistry::Register(game, [game] { PlaceholderScene::Build(game); });
  }
  // Needed again after every start of a game, since loading the game scene leaves "ModeList" and
  // its cell behind. The inherited cell and the typed modeCell are set to the same object, so
  // helpers of the fixture and the tests look at one cell.
  void OpenMode() {
    screen = Enter("ModeList");
    app.RunFrame();
    modeCell = engine::FindObjectOfType<ModeSongUI>();
    cell = modeCell;
    ASSERT_NE(modeCell, nullptr);
  }
  // Fills the cell the way the list does, with lock values the cell must replace.
  void List() { modeCell->SetInfo("7", built, 2, 99, true, false, 99); }
  // The mode's game scene came, and its placeholder said so once more.
  bool ReachedGame() {
    const std::string game = GetParam().gameScene;
    const std::string line = PlaceholderSceneController::LogLine(game);
    // The count is taken before waiting because a test may reach the same game twice. On the
    // second pass the line is already in the log once, so only a rise from 1 to 2 proves a new
    // arrival.
    const int before = app.logs().Count(engine::LogLevel::Info, line);
    return RunUntilActive(game) &&
           app.RunUntil([&] { return app.logs().Count(engine::LogLevel::Info, line) == before + 1; }, 60);
  }

  ModeSongUI* modeCell = nullptr;
};

// Runs one cell through all the lock cases by changing the song, the constant and the stored keys
// and then listing it again. The expected ads come from costAds for an online song and from
// NATUSONG for the others.
TEST_P(ModeSongUITest, TheLockStateIsTheModesOwn) {
  const ModeCase& m = GetParam();
  // One set of inputs and the state the cell must show for it. An empty adsLeft means that the
  // count is not checked, not that the button must be hidden.
  struct Case {
    const char* name;
    bool online;
    int costAds;
    int natusong;
    SongUnlockType type;
    bool unlockFlag;
    std::vector<std::pair<std::string, int>> keys;
    bool unlocked;
    int adsNeeded;
    std::optional<int> adsLeft;  // the ad button's count while it shows
  };
  // The unlock key of the other mode, in the same form as Key builds it, to show that an unlock
  // there does not open this cell.
  const std::string other = std::string("unlock_song_") + ToString(m.otherMode) + "_song1";
  // With no ads needed, ALL and BY_ADS open the song while BY_COIN and BY_EVENT stay locked. The
  // second row needs 4 ads by its price and is open all the same, with NATUSONG at 0 and type ALL.
  // Stored counts are not added up: with 3 needed and counts of 1 and 2, the larger one leaves 3 -
  // 2 = 1.
  const Case cases[] = {
      {"online without price", true, 0, 3, SongUnlockType::BY_ADS, false, {}, true, 0, std::nullopt},
      {"online priced, no ads needed offline", true, 4, 0, SongUnlockType::ALL, false, {}, true, 4, std::nullopt},
      {"ALL with no ads needed", false, 0, 0, SongUnlockType::ALL, false, {}, true, 0, std::nullopt},
      {"BY_ADS with no ads needed", false, 0, 0, SongUnlockType::BY_ADS, false, {}, true, 0, std::nullopt},
      {"BY_COIN with no ads needed", false, 0, 0, SongUnlockType::BY_COIN, false, {}, false, 0, std::nullopt},
      {"BY_EVENT with no ads needed", false, 0, 0, SongUnlockType::BY_EVENT, false, {}, false, 0, std::nullopt},
      {"legacy unlock", false, 0, 0, SongUnlockType::BY_COIN, false, {{LegacyKey("unlock_song_", m), 1}}, true, 0,
       std::nullopt},
      {"mode unlock", false, 0, 3, SongUnlockType::BY_ADS, false, {{Key("unlock_song_", m), 1}}, true, 3,
       std::nullopt},
      {"free-play unlock", false, 0, 3, SongUnlockType::BY_ADS, false, {{"unlock_song_FreePlay_song1", 1}}, false,
       3, 3},
      {"the other mode's unlock", false, 0, 3, SongUnlockType::BY_ADS, false, {{other, 1}}, false, 3, 3},
      {"the larger count: legacy", true, 3, 1, SongUnlockType::BY_ADS, false,
       {{Key("ads_song_", m), 1}, {LegacyKey("ads_song_", m), 2}}, false, 3, 1},
      {"the larger count: mode", true, 3, 1, SongUnlockType::BY_ADS, false,
       {{Key("ads_song_", m), 2}, {LegacyKey("ads_song_", m), 1}}, false, 3, 1},
      {"free-play ads do not count", false, 0, 3, SongUnlockType::BY_ADS, false, {{"ads_song_FreePlay_song1", 2}},
       false, 3, 3},
      {"the unlock flag leaves no ads", false, 0, 3, SongUnlockType::BY_ADS, true, {}, false, 3, 0},
  };
  StartAds();
  OpenMode();
  for (const Case& c : cases) {
    // The store outlives each case, so the keys of all cases are removed and not just those of the
    // current one. A leftover "mode unlock" key would open every case after it.
    for (const Case& any : cases)
      for (const auto& [key, value] : any.keys) Store().DeleteKey(key);
    GameConstants::NATUSONG = c.natusong;
    built->IsOnline = c.online;
    built->costAds = c.costAds;
    built->unlockType = c.type;
    built->unlock = c.unlockFlag;
    for (const auto& [key, value] : c.keys) Store().SetInt(key, value);
    // The inputs above must be in place first, as the checks below read what this call puts on the
    // cell.
    List();
    EXPECT_EQ(Active(modeCell->unlockGroup), c.unlocked) << c.name;
    EXPECT_EQ(modeCell->totalNumAdsToUnlock, c.adsNeeded) << c.name;
    // Cases without an expected count skip the button here; the coin and event cases get their own
    // check below.
    if (c.adsLeft) {
      EXPECT_TRUE(Active(modeCell->unlockButton)) << c.name;
      EXPECT_EQ(AdsText(), "x" + std::to_string(*c.adsLeft)) << c.name;
    }
    if (c.type == SongUnlockType::BY_COIN || c.type == SongUnlockType::BY_EVENT) {
      EXPECT_FALSE(Active(modeCell->unlockButton)) << c.name << ": no ad button for its unlock type";
    }
    // "7" is the index text that List passes in. It must survive although the lock values passed
    // beside it are replaced.
    EXPECT_EQ(modeCell->indexTxt->text, "7") << c.name << ": the list's own texts stay";
  }
}

// The mode's key holds 1200 and the legacy key 3400, so the label must read 3,400 and not their
// sum of 4,600. The 9000 stored for free play is higher than both and must not leak in.
TEST_P(ModeSongUITest, TheBestScoreIsTheLargerOfTheModesTwoKeys) {
  const ModeCase& m = GetParam();
  Store().SetInt(Key("high_score_", m), 1200);
  Store().SetInt(LegacyKey("high_score_", m), 3400);
  Store().SetInt("high_score_FreePlay_song1", 9000);
  StartAds();
  OpenMode();
  List();
  engine::Transform* label = modeCell->transform()->Find(std::string(SongUI::kHighScorePath));
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->gameObject()->activeSelf());
  EXPECT_TRUE(TextShown("Highscore: 3,400"));
}

// Three ads are needed and one is already counted under the legacy key, so the loop starts with
// the second ad. The label goes from x2 to x1 after it, and the third ad unlocks the song. Each
// pass also ends in the game scene.
TEST_P(ModeSongUITest, EachAdCountsInTheModeAndStartsTheGameAndTheThirdUnlocks) {
  const ModeCase& m = GetParam();
  GameConstants::NATUSONG = 1;
  built->IsOnline = true;
  built->costAds = 3;
  built->unlockType = SongUnlockType::BY_ADS;
  Store().SetInt(LegacyKey("ads_song_", m), 1);  // one ad watched before the mode had its own key
  // Two earlier unlocks fill the list, so the new one must push out the oldest: "a,b" becomes
  // "b,song1".
  Store().SetString("last_songs_unlock", "a,b");
  StartAds();
  for (int watched = 2; watched <= 3; ++watched) {
    // The previous pass ended in the game scene, so the list is opened and filled anew. This also
    // shows that the stored count is read back: on the second pass the label starts at x1.
    OpenMode();
    List();
    EXPECT_EQ(AdsText(), "x" + std::to_string(4 - watched)) << watched;
    modeCell->viewAdsToUnlock();
    // The mode's key takes over from the legacy count. Its first written value is 2, one more than
    // the legacy 1, and not 1.
    ASSERT_TRUE(app.RunUntil([&] { return Store().GetInt(Key("ads_song_", m), 0) == watched; }, 60)) << watched;
    EXPECT_EQ(Store().GetInt(LegacyKey("ads_song_", m), 0), 1) << "the legacy count is never written";
    // One ad is still missing after the second, so the count moves but neither the unlock key nor
    // the unlocked group may appear.
    if (watched == 2) {
      EXPECT_EQ(AdsText(), "x1");
      EXPECT_FALSE(Active(modeCell->unlockGroup));
      EXPECT_EQ(Store().GetInt(Key("unlock_song_", m), 0), 0);
    } else {
      EXPECT_EQ(Store().GetInt(Key("unlock_song_", m), 0), 1);
      EXPECT_TRUE(Active(modeCell->unlockGroup));
      EXPECT_TRUE(TextShown(std::string(SongUI::kUnlockSuccessToast)));
      EXPECT_EQ(Store().GetString("last_songs_unlock"), "b,song1");
      EXPECT_EQ(Store().GetInt("total_number_song_unlock", 0), 1);
    }
    EXPECT_EQ(level->gameMode, m.mode) << watched;
    // Events add up over the passes, so one is expected after the second ad and two after the
    // third.
    EXPECT_EQ(Count(DesignEvents(), std::string(m.watchAdsEvent) + "song1"), watched - 1);
    EXPECT_EQ(Count(DesignEvents(), std::string(m.playEvent) + "song1"), watched - 1) << "every ad starts a game";
    ASSERT_TRUE(ReachedGame()) << watched;
  }
  // The same song is asked for under two other modes, since the unlock was stored under this
  // mode's key alone.
  EXPECT_FALSE(PlayerDataPrefs::IsSongUnlocked(GameMode::FreePlay, *built)) << "free play stays locked";
  EXPECT_FALSE(PlayerDataPrefs::IsSongUnlocked(m.otherMode, *built)) << "the other mode stays locked";
  EXPECT_EQ(Count(DesignEvents(), "FreePlay:WatchAds:song1"), 0);
}

// Starts the game directly and changes the play state while the entry is still waiting. The cell
// must neither load the scene of the changed mode nor leave that mode set on arrival.
TEST_P(ModeSongUITest, PlayLoadsTheModesOwnSceneWhateverModeThePlayStateTakesMeanwhile) {
  const ModeCase& m = GetParam();
  StartAds();
  OpenMode();
  List();
  // Set by hand so that the start can be seen to keep it. CharacterTestV2 ends at hard whatever
  // was chosen, which its own test shows with easy.
  level->gameDifficultMode = Difficulty::hard;
  modeCell->Play();
  EXPECT_EQ(level->gameMode, m.mode);
  EXPECT_EQ(level->GetCurrentSong()->id, "song1");
  EXPECT_EQ(level->gameDifficultMode, Difficulty::hard);
  // No frame has run since Play, so the loading must have begun within the call itself.
  EXPECT_TRUE(SceneLoading::Instance()->isLoading());
  EXPECT_EQ(Count(DesignEvents(), std::string(m.playEvent) + "song1"), 1);
  EXPECT_EQ(Count(DesignEvents(), "FreePlay:PlaySong:song1"), 0);
  level->gameMode = GameMode::StoryMode;  // changed before the entry's wait is over
  ASSERT_TRUE(ReachedGame());
  // The mode was StoryMode a moment ago, so finding the cell's own mode here shows that it was set
  // again during the entry.
  EXPECT_EQ(level->gameMode, m.mode);
}

TEST_P(ModeSongUITest, WithNoAdNothingIsCountedAndTheOverlayEnds) {
  const ModeCase& m = GetParam();
  GameConstants::NATUSONG = 3;
  NoAds();
  StartAds();
  OpenMode();
  List();
  // The overlay is put up by hand because only an overlay that is showing can prove that the
  // refused ad takes it down.
  Overlay().StartLoading();
  modeCell->viewAdsToUnlock();
  app.RunFrames(2);
  EXPECT_TRUE(app.logs().Contains("No ads avaiable now"));
  EXPECT_FALSE(Overlay().isLoading());
  EXPECT_TRUE(TextShown("No ads! Please try again later!"));
  EXPECT_FALSE(Store().HasKey(Key("ads_song_", m)));
  EXPECT_EQ(AdsText(), "x3");
  EXPECT_EQ(Count(DesignEvents(), std::string(m.watchAdsEvent) + "song1"), 0);
  // A start would come with a delay, so time has to pass before the unchanged scene says anything.
  app.RunFor(2);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "ModeList");
}

// An ad that opened and was closed early differs from having no ad: nothing is counted and nothing
// starts in both, but here the "No ads" toast must not show.
TEST_P(ModeSongUITest, ASkippedAdCountsAndStartsNothing) {
  const ModeCase& m = GetParam();
  GameConstants::NATUSONG = 3;
  engine::LocalAdBehaviour skipped;
  skipped.closeEarly = true;
  // The local ad has to be told how to behave before StartAds and before the cell asks for it.
  ads->Configure(engine::AdKind::Rewarded, skipped);
  StartAds();
  OpenMode();
  List();
  modeCell->viewAdsToUnlock();
  // Nothing is expected to change, so there is no condition to wait for. The test lets time pass
  // and then checks that everything is as before.
  app.RunFor(3);
  EXPECT_FALSE(Store().HasKey(Key("ads_song_", m)));
  EXPECT_EQ(AdsText(), "x3");
  EXPECT_FALSE(TextShown("No ads! Please try again later!"));
  EXPECT_EQ(Count(DesignEvents(), std::string(m.watchAdsEvent) + "song1"), 0);
  EXPECT_EQ(Count(DesignEvents(), std::string(m.playEvent) + "song1"), 0);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "ModeList");
}

// The generator turns the name field into the test's suffix. GoogleTest accepts only letters,
// digits and underscores there, and the names must differ within the suite.
INSTANTIATE_TEST_SUITE_P(Modes, ModeSongUITest, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// What the second-generation character test's row does beyond the other mode rows.
class CharacterTestV2Row : public ModeSongUITest {};

// Easy is chosen before Play, so hard can only come from the cell. It is checked right after the
// call and once more in the game scene, as the entry sets play state again on the way.
TEST_P(CharacterTestV2Row, AlwaysStartsAtHard) {
  StartAds();
  OpenMode();
  List();
  level->gameDifficultMode = Difficulty::easy;
  modeCell->Play();
  EXPECT_EQ(level->gameDifficultMode, Difficulty::hard);
  EXPECT_EQ(level->gameMode, GameMode::CharacterTestV2);
  ASSERT_TRUE(ReachedGame());
  EXPECT_EQ(level->gameDifficultMode, Difficulty::hard);
}

TEST_P(CharacterTestV2Row, ASkippedAdEndsTheOverlayADownloadLeftUp) {
  GameConstants::NATUSONG = 3;
  engine::LocalAdBehaviour skipped;
  skipped.closeEarly = true;
  ads->Configure(engine::AdKind::Rewarded, skipped);
  StartAds();
  OpenMode();
  List();
  // Stands for an overlay that was already up before the ad was asked for. The skipped ad must end
  // it, although it gives no reward.
  Overlay().StartLoading();
  modeCell->viewAdsToUnlock();
  ASSERT_TRUE(app.RunUntil([&] { return !Overlay().isLoading(); }, 60 * 3));
  EXPECT_FALSE(Store().HasKey(Key("ads_song_", GetParam())));
  EXPECT_EQ(AdsText(), "x3");
}

// The starting state is read instead of assumed, and each expectation is derived from it. Two
// toggles must bring back both the stored value and the star.
TEST_P(CharacterTestV2Row, TheLikeButtonTogglesTheModesFavouriteAndBack) {
  StartAds();
  OpenMode();
  List();
  const std::string key = "favorite_song_CharacterTestV2_song1";
  const bool before = PlayerDataPrefs::IsFavoriteSong(GameMode::CharacterTestV2, "song1");
  modeCell->toggleLikeSong();
  EXPECT_EQ(Store().GetInt(key, 0), before ? 0 : 1);
  EXPECT_EQ(modeCell->favoriteStar->active, !before);
  modeCell->toggleLikeSong();
  EXPECT_EQ(PlayerDataPrefs::IsFavoriteSong(GameMode::CharacterTestV2, "song1"), before);
  EXPECT_EQ(modeCell->favoriteStar->active, before);
}

// A suite of its own with a single row. The tests of ModeSongUITest are not repeated for it,
// because TEST_P ties a test to the fixture it names and not to classes derived from it.
INSTANTIATE_TEST_SUITE_P(Modes, CharacterTestV2Row, ::testing::Values(kCharacterTestV2),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// The mode lists as the game registers them.
class ModeListScene : public ::testing::TestWithParam<ModeCase> {};

// Loads the list scene as RegisterGameScenes sets it up, without the "ModeList" scene used above,
// so it checks that the list, the controller and every row agree on the mode.
TEST_P(ModeListScene, ListsTheModesRowsInTheMode) {
  const ModeCase& m = GetParam();
  engine::testing::HeadlessEngine app{scene_flow_test::kFrame};
  RegisterGameScenes();
  auto first = play_state_test::MakeSong("song1", 0);
  auto second = play_state_test::MakeSong("song2", 0);
  auto plain = play_state_test::MakeSong("plain", 0);
  // The one song without a vocal track, which separates the CharacterTestV2 list from the other
  // two.
  plain->hasVocal = false;
  LevelController* level = play_state_test::MakePlayState(play_state_test::MakeCatalogue({first, second, plain}));
  level->gameMode = m.mode;
  ASSERT_TRUE(app.LoadScene(m.listScene));
  app.RunFrames(3);

  auto* list = engine::FindObjectOfType<ListSongController>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->gameMode, m.mode);
  auto* controller = engine::FindObjectOfType<FreePlayController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->gameMode, m.mode);
  const auto rows = engine::FindObjectsOfType<ModeSongUI>();
  // Two is the lowest count that fits every mode, as CharacterTestV2 leaves out "plain". The exact
  // songs are compared further down.
  ASSERT_GE(rows.size(), 2u);
  std::vector<std::string> songs;
  for (const ModeSongUI* row : rows) {
    EXPECT_EQ(row->gameMode, m.mode);
    EXPECT_EQ(row->Cell().mode, m.mode);
    EXPECT_EQ(row->Cell().gameScene, m.gameScene);
    // A row that holds no song still has its mode and scene checked, but it adds nothing to the
    // list of ids.
    if (row->song) songs.push_back(row->song->id);
  }
  // Sorted so that the order in which the rows are found does not matter. The expected lists are
  // written in alphabetical order to match.
  std::sort(songs.begin(), songs.end());
  // The second character test lists the songs with a vocal track only.
  const std::vector<std::string> listed = m.mode == GameMode::CharacterTestV2
                                              ? std::vector<std::string>{"song1", "song2"}
                                              : std::vector<std::string>{"plain", "song1", "song2"};
  EXPECT_EQ(songs, listed);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeListScene, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

}  // namespace
