// The set-up's failure and selection paths: a stage that cannot be had, a
// stage without an opponent, an audio load error, a missing note theme, the
// custom map applied once, a custom song without its stage, and the
// difficulty settings.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "DownloadFixture.h"
#include "GameplayTestSupport.h"
#include "MusicFixture.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "app/SceneController.h"
#include "catalogue/SongData.h"
#include "catalogue/SongDataReader.h"
#include "main/GameScenes.h"
#include "devtools/TestMap.h"
#include "engine/core/Objects.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/store/AppPaths.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/StageContent.h"
#include "app/GameConstants.h"
#include "catalogue/TemplateObjects.h"
#include "cosmetics/NoteThemeData.h"
#include "engine/core/Template.h"
#include "gameplay/TapAreaController.h"
#include "hud/HealthBar.h"
#include "save/PlayerDataPrefs.h"
#include "ui/CommonPopup.h"
#include "ui/ImageAnimate.h"

namespace {

// Runs the real set-up of the "Game" scene in a headless engine and checks where it ends when a
// stage, theme, map, song or audio file is usable or not. Choices are written as preferences or
// constants before the scene loads; frames then run until the tap area exists, the start is
// allowed or the popup shows. Results are read from the controller, the log, the preferences and
// the analytics events file, which is returned here as one text, empty if it cannot be opened.
// Tests that loop over ids build a new engine for each one.
std::string AnalyticsText() {
  std::ifstream in(engine::AppPaths::persistentDataPath() / engine::LocalAnalytics::kEventsFileName);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using gameplay_test::MakePopup;

// Holds an engine with the game process already created, and the Play helper that takes a stage to
// a wanted point. A test that builds an engine of its own creates the process object again and
// goes through LevelController::ins, because level_ was fetched for the fixture's engine.
class SetupPaths : public ::testing::Test {
 protected:
  // The engine is a member and so exists before this runs. The scenes must be registered before
  // Play loads one by name, and the process object must exist before the level controller is
  // fetched.
  void SetUp() override {
    RegisterGameScenes();
    GameProcessObject::Create(true);
    level_ = LevelController::ins.get();
  }
  // Plays "song1" in "Game" on `stage` (none: the song's own) until `done`.
  bool Play(MapData* stage, Difficulty difficulty, const std::function<bool(GameController&)>& done) {
    // A given stage travels into the scene on a TestMap holder. Both objects are marked to outlive
    // the scene load, or the holder's reference would be gone when the game scene looks for it.
    // The stage is switched off because the game plays a clone of it, as the "(Clone)" in the
    // logged stage name shows.
    if (stage) {
      auto* holder = engine::GameObject::New("TestMap")->AddComponent<TestMap>();
      holder->mapData = engine::Ref<MapData>(stage);
      stage->gameObject()->SetActive(false);
      engine::DontDestroyOnLoad(holder);
      engine::DontDestroyOnLoad(stage);
    }
    // Set before StartGame and the scene load, so that the set-up finds the wanted difficulty.
    level_->gameDifficultMode = difficulty;
    level_->StartGame(GameMode::FreePlay, "song1", false);
    if (!app_.LoadScene("Game")) return false;
    // One frame lets the new scene come up before its controller is looked for.
    app_.RunFrame();
    game_ = engine::FindObjectOfType<GameController>();
    // Gives up after 2000 frames, at least two seconds of real time with the sleeps, so a set-up
    // that never gets there fails the test instead of hanging it.
    for (int i = 0; i < 2000 && game_ && !done(*game_); ++i) {
      app_.RunFrame();
      // Lets real time pass too, for loading work that does not advance with the frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The condition is asked once more here, so `done` must bear repeated calls without side
    // effects. A scene without a controller gives false.
    return game_ && done(*game_);
  }
  // The game scene's own popup.
  static CommonPopup* Popup() { return CommonPopup::ins.get(); }
  // Without a popup yet the answer is false, so this can be polled from the first frame.
  static bool PopupShown() { return Popup() && Popup()->container->activeSelf(); }

  // Declared first, so it is built before the pointers below and destroyed after them. They own
  // nothing; game_ stays null until Play has loaded the scene.
  engine::testing::HeadlessEngine app_;
  LevelController* level_ = nullptr;
  GameController* game_ = nullptr;
};

TEST_F(SetupPaths, AStageWithoutAnOpponentTakesTheMissingStagePath) {
  engine::GameObject* object = engine::GameObject::New("Lonely");
  MapData* stage = StageContent::Fill(*object);
  // Removed at once, not at the end of a frame, so the stage is already without its opponent when
  // the game clones it.
  engine::DestroyImmediate(stage->opPlayer->gameObject());
  // The wait is for the popup, since on this path the start is never expected to be allowed.
  ASSERT_TRUE(Play(stage, Difficulty::normal, [&](GameController&) { return PopupShown(); }));
  EXPECT_EQ(Popup()->messageText->text, SceneController::kDownloadFailMessage);
  EXPECT_TRUE(app_.logs().Contains("Stage Lonely(Clone) has no player or opponent character"));
  EXPECT_TRUE(app_.logs().Contains("Map is not found from downloaded asset song1"));
  EXPECT_NE(AnalyticsText().find("DownloadSongFail:song1"), std::string::npos);
  // The game must stay in preparation: the failure is reported by log, analytics event and popup,
  // and no song starts behind the popup.
  EXPECT_EQ(game_->gameState(), GameController::GameState::PREPARING);
}

TEST_F(SetupPaths, EasyTakesTheStagesEasySettings) {
  // No stage is passed, so song1's own stage supplies the easy values: no damage received and a
  // gap of at least 0.2 between notes.
  ASSERT_TRUE(Play(nullptr, Difficulty::easy, [](GameController& g) { return g.isStartAllowed; }));
  EXPECT_FLOAT_EQ(game_->bfDamageReceivedRatio, 0);
  EXPECT_FLOAT_EQ(game_->minTimeBetweenTwoNote, 0.2f);
}

TEST_F(SetupPaths, AMissingOrUnsafeNoteThemeLogsAndKeepsTheDefaultTapArea) {
  // One id matches no theme and the other climbs out of the theme folder; both must end in the
  // same log line and the same default.
  for (const char* theme : {"no-such-theme", "../x"}) {
    engine::testing::HeadlessEngine app;
    RegisterGameScenes();
    GameProcessObject::Create(true);
    engine::PreferenceStore::Default().SetString("NOTE-InUseCharacter", theme);
    LevelController::ins->StartGame(GameMode::FreePlay, "song1", false);
    ASSERT_TRUE(app.LoadScene("Game"));
    // The tap area must appear even though the theme was not found, which shows that the set-up
    // carried on.
    ASSERT_TRUE(app.RunUntil([] { return GameController::THIS && GameController::THIS->tTapArea; }, 60)) << theme;
    EXPECT_TRUE(app.logs().Contains(std::string("Note theme \"") + theme + "\": no template in Resources/notes"))
        << theme;
    EXPECT_EQ(GameController::THIS->listTouchEffect.size(), 4u) << theme << ": the stage's own lanes";
  }
}

TEST_F(SetupPaths, AShippedNoteThemeDressesTheStagesTapAreaAndPlaysItsNotes) {
  engine::testing::HeadlessEngine app;
  RegisterGameScenes();
  GameProcessObject::Create(true);
  engine::PreferenceStore::Default().SetString("NOTE-InUseCharacter", "pastel");
  // The colour is stored under the theme's id, so it has to be the id chosen above for the tint to
  // reach the lanes.
  PlayerDataPrefs::SetNoteColor("pastel", {0.2f, 0.4f, 0.6f, 1});
  LevelController::ins->StartGame(GameMode::FreePlay, "song1", false);
  ASSERT_TRUE(app.LoadScene("Game"));
  ASSERT_TRUE(app.RunUntil([] { return GameController::THIS && GameController::THIS->tTapArea; }, 60));
  GameController& game = *GameController::THIS;
  EXPECT_FALSE(app.logs().Contains("no template"));

  auto theme = engine::Template::Find("notes/pastel");
  ASSERT_NE(theme, nullptr);
  // The theme's own objects are the reference below: sprites and note prefabs are compared by
  // identity, so a lookalike would not pass.
  auto* themeData = TemplateObjects::Get(theme)->GetComponent<NoteThemeData>();
  const auto* themeLanes = themeData->tapArea->GetComponent<TapAreaController>();
  // The stage keeps its own tap area (its placement), with the theme's looks.
  EXPECT_EQ(game.tTapArea->gameObject(), game.mapData->tapArea.get());
  const auto* lanes = game.tTapArea->gameObject()->GetComponent<TapAreaController>();
  // Sprite, scale, animation frames and tint must all arrive on each of the four lanes; a lane
  // with the theme's sprite but its old frame list would change back as it animates.
  for (size_t lane = 0; lane < 4; ++lane) {
    SCOPED_TRACE(lane);
    EXPECT_EQ(lanes->sNotesLayer1[lane]->sprite, themeLanes->sNotesLayer1[lane]->sprite);
    EXPECT_FLOAT_EQ(lanes->sNotesLayer1[lane]->transform()->localScale().x,
                    themeLanes->sNotesLayer1[lane]->transform()->localScale().x);
    EXPECT_EQ(lanes->sNotesLayer1[lane]->gameObject()->GetComponent<ImageAnimate>()->spriteList,
              themeLanes->sNotesLayer1[lane]->gameObject()->GetComponent<ImageAnimate>()->spriteList);
    const engine::Color tint = lanes->sNotesLayer1[lane]->color;
    EXPECT_FLOAT_EQ(tint.r, 0.2f);
    EXPECT_FLOAT_EQ(tint.b, 0.6f);
    EXPECT_FLOAT_EQ(tint.a, 1);
  }
  // The notes are taken straight from the theme, unlike the tap area, which stays the stage's and
  // only borrows looks.
  EXPECT_EQ(game.boxSquarePrefab.get(), themeData->shortNote.get());
  EXPECT_EQ(game.boxSquareLongPrefab.get(), themeData->longNote.get());
}

TEST_F(SetupPaths, AThemesFourSecondLayerSpritesDressOnlyTheFirstFourOfAStagesEight) {
  engine::PreferenceStore::Default().SetString("NOTE-InUseCharacter", "neon");
  MapData* stage = StageContent::Fill(*engine::GameObject::New("EightRings"));
  // Eight rings against the theme's four, so that the copy has to stop at the shorter list.
  gameplay_test::AddSecondLayer(*stage->tapArea, 8);
  std::vector<std::shared_ptr<engine::Sprite>> own;
  for (const auto& sprite : stage->tapArea->GetComponent<TapAreaController>()->sNotesLayer2) {
    // The scale of 0.5 marks a ring as the stage's own. Scale and sprite are fixed before Play, so
    // the game's clone carries them and they can be told from the theme's afterwards.
    sprite->transform()->set_localScale({0.5f, 0.5f, 1});
    own.push_back(sprite->sprite);
  }
  ASSERT_TRUE(Play(stage, Difficulty::normal, [](GameController& g) { return g.isStartAllowed; }));

  auto* themeData = TemplateObjects::Get(engine::Template::Find("notes/neon"))->GetComponent<NoteThemeData>();
  const auto& themeRings = themeData->tapArea->GetComponent<TapAreaController>()->sNotesLayer2;
  // Both sizes are asserted first, because the loop below reads the theme's list by index and
  // proves nothing unless the lists differ in length.
  ASSERT_EQ(themeRings.size(), 4u);
  const auto& rings = game_->tTapArea->gameObject()->GetComponent<TapAreaController>()->sNotesLayer2;
  ASSERT_EQ(rings.size(), 8u);
  for (size_t i = 0; i < rings.size(); ++i) {
    SCOPED_TRACE(i);
    // Ring 3 is the last to take the theme's sprite and scale; ring 4 keeps its own sprite and the
    // 0.5.
    const bool dressed = i < themeRings.size();
    EXPECT_EQ(rings[i]->sprite, dressed ? themeRings[i]->sprite : own[i]);
    EXPECT_FLOAT_EQ(rings[i]->transform()->localScale().x, dressed ? themeRings[i]->transform()->localScale().x : 0.5f);
  }
}

TEST_F(SetupPaths, ACustomHealthBarIsLookedUpOnlyWhenEnabledAndSafe) {
  struct Case {
    int enabled;
    const char* id;
    bool replaced;
  };
  // The shipped item "healthbars/items/bar-red" and its template; an unsafe
  // id names no item even when a file would be found by it.
  for (const Case c : {Case{1, "bar-red", true}, Case{0, "bar-red", false}, Case{1, "../healthbars/items/bar-red", false}}) {
    SCOPED_TRACE(std::string(c.id) + " enabled " + std::to_string(c.enabled));
    engine::testing::HeadlessEngine app;
    RegisterGameScenes();
    GameProcessObject::Create(true);
    GameConstants::CUSTOM_HEALTH_BAR_ENABLE = c.enabled;
    engine::PreferenceStore::Default().SetString("healthbar-InUseCharacter", c.id);
    LevelController::ins->StartGame(GameMode::FreePlay, "song1", false);
    ASSERT_TRUE(app.LoadScene("Game"));
    ASSERT_TRUE(app.RunUntil([] { return GameController::THIS && GameController::THIS->isStartAllowed; }, 120));
    ASSERT_TRUE(GameController::THIS->healthBar);
    // rfind from position 0 tests for a prefix, since an instance's name may carry a suffix after
    // the item's id.
    EXPECT_EQ(GameController::THIS->healthBar->gameObject()->name().rfind("bar-red", 0) == 0, c.replaced)
        << GameController::THIS->healthBar->gameObject()->name();
    // The switch is a static that outlives the engine, so it is put back before later tests run.
    GameConstants::CUSTOM_HEALTH_BAR_ENABLE = 0;
  }
}

TEST_F(SetupPaths, ACustomMapAppliesOnceAndItsChoiceIsDeleted) {
  engine::PreferenceStore::Default().SetString("MAP-InUseCharacter", "tutorial");
  ASSERT_TRUE(Play(nullptr, Difficulty::normal, [](GameController& g) { return g.isStartAllowed; }));
  // The flag tells a chosen map from the song's own stage, and the stage's name confirms which one
  // was loaded.
  EXPECT_TRUE(game_->isUseCustomMap);
  EXPECT_EQ(game_->mapData->gameObject()->name().rfind("tutorial", 0), 0u) << game_->mapData->gameObject()->name();
  // Applying the map uses up the choice, so the next game goes back to its song's own stage.
  EXPECT_FALSE(engine::PreferenceStore::Default().HasKey("MAP-InUseCharacter"));
}

TEST_F(SetupPaths, AnUnsafeOrUnknownCustomMapIsMissingAndTheSongsStagePlays) {
  // An id that climbs out of the folder must not reach song2 even though its last part names a
  // song; it is treated like an id that does not exist.
  for (const char* id : {"../song2", "no-such-song"}) {
    engine::testing::HeadlessEngine app;
    RegisterGameScenes();
    GameProcessObject::Create(true);
    engine::PreferenceStore::Default().SetString("MAP-InUseCharacter", id);
    LevelController::ins->StartGame(GameMode::FreePlay, "song1", false);
    ASSERT_TRUE(app.LoadScene("Game"));
    ASSERT_TRUE(app.RunUntil([] { return GameController::THIS && GameController::THIS->isStartAllowed; }, 120)) << id;
    EXPECT_FALSE(GameController::THIS->isUseCustomMap) << id;
    EXPECT_EQ(GameController::THIS->mapData->gameObject()->name().rfind("song1", 0), 0u) << id;
    // The choice is deleted even when it could not be used, so a bad id is not tried again at
    // every game.
    EXPECT_FALSE(engine::PreferenceStore::Default().HasKey("MAP-InUseCharacter")) << id << ": applied once";
  }
}

TEST_F(SetupPaths, ACustomSongWithoutItsStagePlaysTheSongsOwnMusicAndSaysSo) {
  // The download fixture's song is in the catalogue, but its stage is in no
  // build and its address refuses.
  const std::string url = download_fixture::RefusedAddress() + download_fixture::kBundlePath;
  std::string error;
  auto published = SongDataReader::Read({{"listSong", {download_fixture::SongEntry(url)}}}, "fixture", &error);
  ASSERT_TRUE(published) << error;
  // The song list must be prepared again after the song is added, or a lookup by id could miss it.
  level_->songData->listSong.push_back(published->listSong.front());
  level_->PrepareListSong();
  GameConstants::CUSTOM_MAP_OR_SONG_ENABLE = GameConstants::CUSTOM_MAP_AND_SONG_ENABLE;
  // song1 is still what gets started; this preference only asks for other music on top of it.
  engine::PreferenceStore::Default().SetString("SONG-InUseCharacter", download_fixture::kSongId);
  ASSERT_TRUE(Play(nullptr, Difficulty::normal, [](GameController& g) { return g.isStartAllowed; }));
  EXPECT_TRUE(app_.logs().Contains("WebRequest: GET " + url + " failed")) << "its stage was asked for";
  ASSERT_TRUE(game_->musicController->currentSong);
  // With the chosen song's stage not to be had, the music falls back to the song that was started,
  // and the game is still allowed to start.
  EXPECT_EQ(game_->musicController->currentSong->id, "song1");
  EXPECT_TRUE(app_.logs().Contains("toast: Download custom map fail, Please turn internet connection and try again!"));
  EXPECT_FALSE(app_.logs().Contains("Can not find toast holder")) << "the game scene holds its toasts";
  EXPECT_FALSE(engine::PreferenceStore::Default().HasKey("SONG-InUseCharacter")) << "tried once";
}

TEST(SetupAudio, AnAudioLoadErrorShowsTheDownloadFailurePopup) {
  engine::testing::HeadlessEngine app;
  // No scene is loaded here, so the popup that the failure path needs is made by hand.
  CommonPopup* popup = MakePopup();
  gameplay_test::MusicFixture f(app);
  auto song = std::make_shared<Song>();
  song->id = "broken";
  // The audio file id leads nowhere, while the chart below is valid, so the audio is the only
  // thing that can fail.
  song->fileId = "../broken";
  f.stage->noteDatas = {gameplay_test::Text("chart", gameplay_test::Chart(120, {{1}}))};
  // Init ties the song to the game first; LoadMusic then meets the error, and a few frames let it
  // be reported.
  f.clock->Init(song, f.game);
  f.clock->LoadMusic(song);
  app.RunFrames(3);
  EXPECT_TRUE(app.logs().Contains("SongAudioLoadError"));
  EXPECT_TRUE(popup->container->activeSelf());
  EXPECT_EQ(popup->messageText->text, SceneController::kDownloadFailMessage);
  EXPECT_NE(AnalyticsText().find("DownloadSongFail:broken"), std::string::npos);
  // Popup and analytics event are the same as for a missing stage, so the log is what tells the
  // two causes apart.
  EXPECT_FALSE(app.logs().Contains("Map is not found")) << "the stage was there";
}

}  // namespace
