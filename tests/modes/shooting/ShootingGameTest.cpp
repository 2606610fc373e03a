// The shooting game in its real scene "ShottingGame" on a test stage (two
// late notes over a silent instrumental) as song1 on normal: the tap area,
// the gun chosen by its stored id, the note theme, the coins of a game and
// the way back to the shooting song list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../../gameplay/GameplayTestSupport.h"
#include "../../gameplay/MusicFixture.h"
#include "../InterstitialReady.h"
#include "app/GameConstants.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "catalogue/Song.h"
#include "devtools/TestMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Ads.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/NoteThemeLookup.h"
#include "gameplay/StageContent.h"
#include "hud/DataTransaction.h"
#include "hud/GameUI.h"
#include "modes/shooting/GunController.h"
#include "modes/shooting/ShottingGameController.h"
#include "modes/shooting/ShottingGameScene.h"
#include "save/PlayerDataPrefs.h"
#include "save/SettingController.h"

using gameplay_test::N;

namespace {

// Settings for one game, made with designated initializers so that a test names just what it
// changes. The defaults give a stored gun id that exists, no theme, no start animation and tap
// area setting 1.
struct Options {
  std::string gunId = "gun-1";
  std::string theme = {};  // none stored when empty
  // Passed to AddStartAnimation when above 0; at 0 the stage gets no start animation at all.
  float startAnimation = 0;
  int tapAreaSetting = 1;
};

// Prepares the platform, level, stage and stored choices in its constructor, but loads no scene. A
// test can therefore still change the level or the store before calling Load or Play. Each
// instance brings its own engine, which lets the loops below build a fresh game per case.
class ShootingGame {
 public:
  explicit ShootingGame(Options options = {}) {
    engine::Platform::Get().isMobile = true;
    RegisterGameScenes();
    GameProcessObject::Create(true);
    level = LevelController::ins.get();
    stage = TestMap::HoldNewStage("ShootingStage");
    stage->noteDatas = {gameplay_test::Text("shooting", gameplay_test::Chart(120, {N(25, 0, 1), N(26, 0, 2)}))};
    stage->musicInst = gameplay_test::SilentClip(30);
    if (options.startAnimation > 0) StageContent::AddStartAnimation(*stage, options.startAnimation);
    level->StartGame(GameMode::FreePlayShottingGame, "song1", false);
    level->gameDifficultMode = Difficulty::normal;
    // The id goes both through the setter and into the static value in memory. The gun test reads
    // the two back separately, after play has begun, to see that neither was changed.
    PlayerDataPrefs::SetCurrentGunId(options.gunId);
    PlayerDataPrefs::currentGunId() = options.gunId;
    SettingController::set_TapAreaPositionSetting(options.tapAreaSetting);
    if (!options.theme.empty()) engine::PreferenceStore::Default().SetString(NoteThemeLookup::kThemeKey, options.theme);
  }

  // Loads the scene and runs until its gun is made (or, without one, play
  // begins) and two frames more.
  bool Load() {
    if (!app.LoadScene(ShottingGameScene::kName)) return false;
    game = engine::FindObjectOfType<ShottingGameController>();
    // Either condition ends the wait, so success here does not mean that play has begun: usually
    // the gun is there and the start is still pending. Tests that need running play must use Play.
    // The wait gives up after 600 frames instead of hanging.
    if (!game || !app.RunUntil([&] { return GunController::ins || game->isPlaying(); }, 600)) return false;
    app.RunFrames(2);
    return true;
  }
  // Loads the scene and runs until it plays with its tap area slid in.
  bool Play() {
    // Load comes first because it sets game, which the wait's condition dereferences.
    if (!Load() || !app.RunUntil([&] { return game->isPlaying(); }, 600)) return false;
    // The tap area is still sliding when play begins; without this second the position checks
    // would read a point on its way.
    app.RunFor(1);
    return true;
  }
  // Static, so that the captureless lambdas handed to RunUntil can call it.
  static std::string Scene() { return engine::SceneManager::activeSceneName(); }
  // Null until the gun is made, which is what the late gun test polls for. Tests assert it before
  // using the pointer.
  GunController* Gun() const { return GunController::ins.get(); }

  // Declared first, so the engine exists before the constructor body touches the platform and the
  // store, and is destroyed after the other members. The pointers below do not own what they point
  // to.
  engine::testing::HeadlessEngine app;
  LevelController* level = nullptr;
  MapData* stage = nullptr;
  ShottingGameController* game = nullptr;
};

}  // namespace

TEST(ShootingGame, TheTapAreaStaysOnTheShootingLineWhateverTheTapAreaSetting) {
  // Each setting gets a new game, because it is stored before the scene loads.
  for (int setting : {0, 1, 2}) {
    SCOPED_TRACE(setting);
    ShootingGame g({.tapAreaSetting = setting});
    ASSERT_TRUE(g.Play());
    ASSERT_TRUE(g.game->tTapArea);
    EXPECT_FLOAT_EQ(g.game->tTapArea->position().y, GameConstants::SHOOTING_LINE_Y);
    EXPECT_TRUE(g.game->tTapArea->gameObject()->activeSelf()) << "shown when play begins";
    // Both buttons are pressed on a settings component added to the running scene. The second that
    // follows gives a slide time to show in the position.
    auto* settings = engine::GameObject::New("Settings")->AddComponent<SettingController>();
    settings->OnAddTapAreaPosition();
    settings->OnMinusTapAreaPosition();
    g.app.RunFor(1);
    EXPECT_FLOAT_EQ(g.game->tTapArea->position().y, GameConstants::SHOOTING_LINE_Y) << "the buttons leave it";
  }
}

TEST(ShootingGame, TheTapAreaPulsesListensToTheBeatAndHasNoLaneParts) {
  ShootingGame g;
  ASSERT_TRUE(g.Play());
  ASSERT_TRUE(g.game->tapAreaSprite);
  EXPECT_TRUE(g.game->tapAreaSprite->transform()->IsChildOf(g.game->tTapArea.get()));
  // Listening is checked by membership: the tap area's own object, not its sprite, has to be in
  // the list.
  const auto& ticks = g.game->musicController->listTick;
  EXPECT_NE(std::find(ticks.begin(), ticks.end(), engine::Ref<engine::GameObject>(g.game->tTapArea->gameObject())),
            ticks.end());
  EXPECT_FALSE(g.game->tTapArea2) << "no perfect area";
  EXPECT_TRUE(g.game->listTouchEffect.empty()) << "no lane touch effects";
  // The pulse runs on from the load: 1 -> 0.2 over 1 s, back over 1 s, again.
  float lowest = 1, highest = 0;
  // At 60 frames a second this is 4 s, two full cycles of the pulse, so both ends are met wherever
  // in the cycle the load left it.
  for (int frame = 0; frame < 240; ++frame) {
    g.app.RunFrame();
    lowest = std::min(lowest, g.game->tapAreaSprite->color.a);
    highest = std::max(highest, g.game->tapAreaSprite->color.a);
  }
  // A frame may fall just beside the turning point. The alpha moves 0.8 in a second, on average
  // about 0.013 per frame at 60 frames a second, which the tolerance covers.
  EXPECT_NEAR(lowest, ShottingGameController::kPulseAlpha, 0.02f);
  EXPECT_NEAR(highest, 1, 0.02f);
}

TEST(ShootingGame, TheGunStandsInItsContainerWithTheSightOnTheLine) {
  ShootingGame g;
  ASSERT_TRUE(g.Play());
  GunController* gun = g.Gun();
  ASSERT_TRUE(gun);
  EXPECT_EQ(gun->gunID, "gun-1");
  EXPECT_EQ(gun->transform()->parent(), g.game->gunContainerTrans.get());
  // With the gun at the world origin and at unit scale, the height of the sight checked below
  // comes from its place within the gun.
  EXPECT_EQ(gun->transform()->position(), engine::Vec3{});
  EXPECT_EQ(gun->transform()->localScale(), (engine::Vec3{1, 1, 1}));
  EXPECT_FLOAT_EQ(gun->gunSightTrans->position().y, g.game->tTapArea->position().y);
  const float size = g.game->baseCameraSize;
  // On a 540 by 960 view this half height gives a half width of 5.689 * 0.5625 = 3.2. The sight
  // limits at half the camera size, about 2.84 to each side, thus stay inside the view.
  EXPECT_NEAR(size, 5.689f, 1e-3);
  EXPECT_FLOAT_EQ(gun->sightMinX, -0.5f * size);
  EXPECT_FLOAT_EQ(gun->sightMaxX, 0.5f * size);
  EXPECT_TRUE(gun->gameObject()->activeSelf()) << "a stage without start animations shows it";
}

TEST(ShootingGame, StartAnimationsHideTheGunUntilTheyEnd) {
  ShootingGame g({.startAnimation = 1});
  // Load and not Play: the hidden gun can be seen only between its making and the start of play.
  ASSERT_TRUE(g.Load());
  ASSERT_TRUE(g.Gun());
  EXPECT_FALSE(g.Gun()->gameObject()->activeSelf());
  ASSERT_TRUE(g.app.RunUntil([&] { return g.game->isPlaying(); }, 600));
  EXPECT_TRUE(g.Gun()->gameObject()->activeSelf()) << "the HUD shows it when they end";
}

TEST(ShootingGame, StartAnimationsOverBeforeTheGunComesLeaveItShown) {
  ShootingGame g({.startAnimation = 0.01f});
  // Load would run past the moment of interest, since it returns once the gun exists. The scene is
  // therefore loaded directly and game is looked up by hand.
  ASSERT_TRUE(g.app.LoadScene(ShottingGameScene::kName));
  g.game = engine::FindObjectOfType<ShottingGameController>();
  ASSERT_TRUE(g.game);
  ASSERT_TRUE(g.app.RunUntil([&] { return g.game->isStartAllowed; }, 600));
  // The precondition of the whole test: with the gun already made, the case of a show that comes
  // before it would not be exercised.
  ASSERT_FALSE(g.Gun()) << "the animation ended before the gun was made";
  ASSERT_TRUE(g.app.RunUntil([&] { return g.Gun() != nullptr; }, 600));
  g.app.RunFrames(2);
  // Play has not begun, so the gun seen next cannot owe its visibility to the start of play.
  ASSERT_FALSE(g.game->isPlaying()) << "still counting down";
  EXPECT_TRUE(g.Gun()->gameObject()->activeSelf()) << "the HUD's show has no hide left to undo";
  ASSERT_TRUE(g.app.RunUntil([&] { return g.game->isPlaying(); }, 600));
  EXPECT_TRUE(g.Gun()->gameObject()->activeSelf());
}

// A stored id that names none of the guns (empty, unknown, another case,
// unsafe) plays with the first gun of the list, says so once and stays
// stored as it was.
TEST(ShootingGame, TheGunComesFromTheStoredIdAndAnIdOfNoOwnedGunGivesTheFirstGun) {
  struct Case {
    const char* id;
    const char* played;
    bool warned;
  };
  // The ids are compared exactly: "GUN-1" differs from "gun-1" in case alone and still counts as
  // unknown, so it warns even though the gun it falls back to is that very one.
  for (const Case& c : {Case{"gun-2", "gun-2", false}, Case{"gun-1", "gun-1", false}, Case{"", "gun-1", true},
                        Case{"gun-9", "gun-1", true}, Case{"GUN-1", "gun-1", true}, Case{"../gun-1", "gun-1", true}}) {
    SCOPED_TRACE(c.id);
    ShootingGame g({.gunId = c.id});
    ASSERT_TRUE(g.Play());
    ASSERT_TRUE(g.Gun());
    EXPECT_EQ(g.Gun()->gunID, c.played);
    const std::string warning = std::string("ShottingGame: saved gun \"") + c.id + "\" is not an owned gun; using gun-1";
    EXPECT_EQ(g.app.logs().Count(engine::LogLevel::Warning, warning), c.warned ? 1 : 0);
    // The first count checks the full text with the id in it; this one uses the shared fragment,
    // so a further warning about some other id would show up as well.
    EXPECT_EQ(g.app.logs().Count(engine::LogLevel::Warning, "is not an owned gun"), c.warned ? 1 : 0);
    // Falling back must not write "gun-1" over the player's choice, neither in memory nor in the
    // store.
    EXPECT_EQ(PlayerDataPrefs::currentGunId(), c.id);
    EXPECT_EQ(engine::PreferenceStore::Default().GetString(PlayerDataPrefs::kCurrentGunKey), c.id);
    // A finger on a note at the line shoots it.
    BoxBase* note = g.game->CreateBox(g.game->currentTimeMusic + 2, 0, 1.6f, true, 1, 0, true, "", 60);
    // Moved to the line by hand, since the chart's notes are still far off. Its x of 0 matches a
    // finger at 270, the middle of a 540 wide view. The hit shows that the fallback gun works and
    // does not merely carry the right id.
    note->transform()->set_position({0, GameConstants::SHOOTING_LINE_Y, 0});
    g.app.TouchBegin(0, {270, 200});
    g.app.RunFrame();
    EXPECT_TRUE(note->isTouched);
  }
}

TEST(ShootingGame, TheNoteThemeGivesItsNotesTintedAndAMissingOneTheStagesTinted) {
  // themed means the notes come from the theme, tinted that they take the stored colour. lookedUp
  // separates "nosuch", which is searched for and not found, from "../x", which is turned down
  // without a search though both warn.
  struct Case {
    const char* theme;
    bool themed;
    bool tinted;
    bool warned;
    bool lookedUp;
  };
  const Case cases[] = {
      {"default-note", false, false, false, false},
      {"neon", true, true, false, true},
      {"nosuch", false, true, true, true},
      {"../x", false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theme);
    ShootingGame g({.theme = c.theme});
    auto& store = engine::PreferenceStore::Default();
    // The colour is stored for "default-note" too, so its untinted notes show that the colour is
    // ignored there, not that it was absent.
    for (const char* part : {"R", "G", "B"}) store.SetFloat(std::string("NOTE-Color-") + part + "-" + c.theme, 0.25f);
    // Taken before the scene loads, to compare with the prefab the controller ends up using.
    engine::GameObject* stageShort = g.stage->shortNote.get();
    ASSERT_TRUE(g.Play());
    EXPECT_EQ(g.app.logs().Contains(std::string(NoteThemeLookup::kMissingThemeWarning)), c.warned);
    // The path appears in the log when a search fails, so a found theme such as "neon" is expected
    // to leave no trace of it.
    EXPECT_EQ(g.app.logs().Contains("notes/" + std::string(c.theme)), c.lookedUp && !c.themed);
    EXPECT_EQ(g.game->appliedCosmetics.note, c.themed ? c.theme : "default-note");
    engine::GameObject* shortNote = g.game->boxSquarePrefab.get();
    ASSERT_TRUE(shortNote);
    if (!c.themed && stageShort) {
      EXPECT_EQ(shortNote, stageShort);
    }
    const engine::Color colour = shortNote->GetComponent<BoxBase>()->customColor;
    const engine::Color longColour = g.game->boxSquareLongPrefab->GetComponent<BoxBase>()->customColor;
    // Comparing the equality with the flag covers tinted and untinted cases in one line. 0.25 is
    // exact in a float, so == is reliable. Red is read from the short note and green from the long
    // one.
    EXPECT_EQ(colour.r == 0.25f, c.tinted);
    EXPECT_EQ(longColour.g == 0.25f, c.tinted);
  }
}

TEST(ShootingGame, AWonSongPaysItsBonusOrTheShootingDefaultAndALostOneNothing) {
  struct Case {
    const char* name;
    ChallengeResult result;
    // -2 leaves the song untouched, while -1 is written to it and means no bonus of its own, which
    // pays the default of 5.
    int songBonus;  // -2: song1's own
    int coins;
  };
  const Case cases[] = {
      {"won song1 on normal", ChallengeResult::WIN, -2, 20},
      {"won, no bonus of its own", ChallengeResult::WIN, -1, 5},
      {"lost", ChallengeResult::LOSE, -2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShootingGame g;
    ASSERT_TRUE(g.Play());
    if (c.songBonus != -2) g.level->GetCurrentSong()->numCoinBonusNormal = c.songBonus;
    // Read after play has begun, so the difference holds just what EndGame pays. The lost case
    // keeps song1's bonus of 20 and still has to give 0.
    const int before = PlayerDataPrefs::GetCoin();
    g.game->EndGame(c.result);
    EXPECT_EQ(DataTransaction::Instance()->coinBonus, c.coins);
    EXPECT_EQ(PlayerDataPrefs::GetCoin() - before, c.coins);
  }
}

TEST(ShootingGame, ThePauseExitGoesBackToTheShootingListAfterASecondAndAnyAd) {
  for (const bool withAd : {false, true}) {
    SCOPED_TRACE(withAd ? "a shown ad" : "no ad");
    ShootingGame g;
    // Set to a value so that the last check can see it cleared on the way out.
    g.level->eventId = "evt";
    ASSERT_TRUE(g.Play());
    if (withAd) modes_test::MakeInterstitialReady(g.app);
    const double start = g.app.world().time().time;
    g.game->gameUI->OnPauseButtonClick(nullptr);
    g.game->gameUI->OnPauseScreenExitButtonClick();
    // 55 frames are about 0.92 s at 60 frames a second, just short of the wait.
    g.app.RunFrames(55);
    EXPECT_EQ(ShootingGame::Scene(), ShottingGameScene::kName) << "the leave waits 1 s";
    if (withAd) {
      ASSERT_TRUE(g.app.RunUntil([] { return engine::Ads::Get().isShowingFullScreen(); }, 60));
      EXPECT_EQ(ShootingGame::Scene(), ShottingGameScene::kName) << "nothing loads while the ad is up";
    }
    ASSERT_TRUE(g.app.RunUntil([] { return ShootingGame::Scene() == "LevelSelectShottingGame"; }, 300));
    EXPECT_GE(g.app.world().time().time - start, 1.0);
    EXPECT_EQ(g.level->eventId, "");
  }
}
