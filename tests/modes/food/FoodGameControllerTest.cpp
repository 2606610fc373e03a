// The food game in its real scene over fixture songs: dealing, plate taps,
// a plate's stage as it plays, and the clearing of its song (down to the
// scene's live objects over twenty plates).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "FoodGameFixture.h"
#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "devtools/InputScript.h"
#include "devtools/InputScriptPlayer.h"
#include "hud/DataTransaction.h"
#include "engine/render/Camera.h"
#include "gameplay/AllModLoader.h"
#include "gameplay/BoxBase.h"
#include "gameplay/MusicController.h"
#include "engine/services/Ads.h"
#include "engine/services/LocalAdsProvider.h"
#include "media/MusicPlayer.h"
#include "ui/AlphaLoading.h"

namespace {

using food_test::FoodGame;
using food_test::N;
using food_test::Stage;

// Each stage carries the same chart and keeps the fixture's defaults: 6 s of silent audio, an
// opponent, and a song included in the build, so all of them can be dealt offline. Only the ids
// differ, "food-0" upwards, and the tests tell songs apart by them.
std::vector<Stage> Songs(int count) {
  std::vector<Stage> stages;
  for (int i = 0; i < count; ++i) stages.push_back({"food-" + std::to_string(i), food_test::HandOverNotes()});
  return stages;
}

std::string SongOf(const Disk* disk) { return disk && disk->song ? disk->song->id : "<none>"; }

// Scene start deals one song to each of the three plates, and every cleared song deals one more to
// the plate it was played on. The test collects the ids in deal order: 3 at the start plus 4
// openings make 7.
TEST(FoodDealing, EverySongOnceBeforeAnyRepeatsAndTheDifficultyMovesOnWithEveryDeal) {
  FoodGame food;
  ASSERT_TRUE(food.Start(Songs(5)));
  std::vector<std::string> dealt;
  for (int i = 0; i < 3; ++i) dealt.push_back(SongOf(food.Plate(i)));

  // Three deals leave the next stage load on hard; every later deal (one per
  // cleared song) moves it on by one, whichever plate is opened.
  const int order[] = {1, 2, 1, 0};
  // The difficulty cycles easy, normal, hard. The first opening finds hard; clearing it deals a
  // song and wraps to easy for the second opening, then normal, then hard again.
  const Difficulty expected[] = {Difficulty::hard, Difficulty::easy, Difficulty::normal, Difficulty::hard};
  for (size_t i = 0; i < std::size(order); ++i) {
    SCOPED_TRACE("opening " + std::to_string(i));
    ASSERT_TRUE(food.Open(order[i]));
    EXPECT_EQ(food.level->gameDifficultMode, expected[i]);
    ASSERT_TRUE(food.ClearSong());
    // Read after the song is cleared, because that is when the plate gets its next song.
    dealt.push_back(SongOf(food.Plate(order[i])));
    // Eating covers the plate again and lets taps through. Plate 1 is opened twice in this order,
    // so without this step its second opening could not start.
    ASSERT_TRUE(food.Eat(order[i]));
  }
  // Deals 1 to 5 are the three at the start and the two after the first two openings. The last two
  // of the seven may repeat a song, so they stay out of the set.
  const std::set<std::string> firstFive(dealt.begin(), dealt.begin() + 5);
  EXPECT_EQ(firstFive.size(), 5u) << "the first five deals are the five songs";
}

TEST(FoodDealing, OneOfflineSongIsDealtToEveryPlateAsACopyWithItsOwnUrls) {
  FoodGame food;
  Stage only{"food-only", food_test::HandOverNotes()};
  ASSERT_TRUE(food.Start({only}));
  std::shared_ptr<Song> entry = food.level->songData->listSong.front();
  entry->songUrlCollection.songUrls[1].assetUrl = "http://127.0.0.1:1/bundles/food-only";
  // The plates were dealt during Start, before the URL above was written, so their copies lack it.
  // Dealing again makes copies of the entry as it is now.
  food.game->RandomDisks();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Disk* disk = food.Plate(i);
    ASSERT_TRUE(disk->song);
    EXPECT_EQ(disk->song->id, "food-only");
    EXPECT_NE(disk->song.get(), entry.get()) << "a copy, never the catalogue's entry";
    EXPECT_EQ(disk->song->songUrlCollection.AssetUrl(Difficulty::normal), entry->songUrlCollection.AssetUrl(Difficulty::normal));
  }
  // The window is written into the clock's copy only.
  ASSERT_TRUE(food.Open(0));
  // The chart hands over to the opponent at 2 s, so the window starts above 0 in the copy being
  // played. The entry's zeros below show that the shared catalogue song was not written to.
  EXPECT_GT(food.game->musicController->currentSong->startTime, 0.0f);
  EXPECT_EQ(entry->startTime, 0.0f);
  EXPECT_EQ(entry->endTime, 0.0f);
}

// What a script's `seed` line deals, in a world of its own.
std::vector<std::string> DealtWithScriptSeed(const std::string& seed) {
  FoodGame food;
  std::string error;
  auto script = InputScript::Parse("seed " + seed + "\nwait 1000", &error);
  EXPECT_TRUE(script) << error;
  // The player is made before the scene loads, because the seed has to be in force by the time the
  // plates are dealt.
  InputScriptPlayer player(food.app.world(), std::move(*script));
  // The missing seed matters: the fixture's default would reseed the generator with 1 after the
  // script and make every script deal alike. The enter video is not waited for, since the songs
  // are dealt by then.
  EXPECT_TRUE(food.Start(Songs(5), std::nullopt, false));
  std::vector<std::string> dealt;
  for (int i = 0; i < 3; ++i) dealt.push_back(SongOf(food.Plate(i)));
  return dealt;
}

TEST(FoodDealing, AScriptsSeedPicksTheDeal) {
  const std::vector<std::string> first = DealtWithScriptSeed("7");
  EXPECT_EQ(DealtWithScriptSeed("7"), first) << "the same seed deals the same songs";
  // Three of five songs in order make 5 x 4 x 3 = 60 possible deals, so two seeds can agree by
  // chance. A change to the generator or to the way songs are drawn may call for another pair of
  // seeds here.
  EXPECT_NE(DealtWithScriptSeed("8"), first);
}

TEST(FoodPlates, TapsWaitForTheEnterVideoAndOnePlateAtATime) {
  FoodGame food;
  // The last argument leaves the enter video running, so the tap below arrives while plates may
  // not be opened yet.
  ASSERT_TRUE(food.Start(Songs(3), 1, false));
  food.Plate(0)->OnClick();
  food.app.RunFrames(2);
  EXPECT_TRUE(food.Plate(0)->canOpen()) << "the enter video is still playing";
  EXPECT_FALSE(food.game->currentDisk);
  ASSERT_TRUE(food.app.RunUntil([&] { return food.game->isStartAllowed; }, 60 * 5));

  ASSERT_TRUE(food.Open(0));
  // Plate 0 is current from its tap until its song is cleared, and the handler of plate 1 has to
  // leave both plates as they are during that time.
  food.Plate(1)->OnClick();
  EXPECT_TRUE(food.Plate(1)->canOpen()) << "another covered plate ignores taps while one is current";
  EXPECT_EQ(food.game->currentDisk.get(), food.Plate(0));
  ASSERT_TRUE(food.ClearSong());
  ASSERT_TRUE(food.Plate(0)->hasFood());

  // Plate 1 plays while plate 0 shows its food: it can be neither opened
  // nor eaten now, and a covered plate is never eaten.
  ASSERT_TRUE(food.Open(1));
  food.Plate(0)->OnClick();
  food.Plate(2)->OnClick();
  EXPECT_TRUE(food.Plate(0)->hasFood());
  EXPECT_TRUE(food.Plate(2)->canOpen());
  // The total counts plates eaten. Clearing the song only put the food on show, so it is still 0
  // after the refused tap.
  EXPECT_EQ(DataTransaction::Instance()->totalDisk, 0);
  EXPECT_EQ(food.game->currentDisk.get(), food.Plate(1));
}

TEST(FoodPlates, ResumingWithNoSongInProgressStaysPreparing) {
  FoodGame food;
  ASSERT_TRUE(food.Start(Songs(3)));
  // With no plate chosen there is no song for the resume to start, so the state must remain the
  // one in which plates are picked.
  food.game->PauseGame();
  food.game->ResumeGame();
  EXPECT_TRUE(food.game->isPreparing()) << "no current plate";
  EXPECT_FALSE(food.game->isStarted);

  ASSERT_TRUE(food.Open(0));
  ASSERT_TRUE(food.ClearSong());
  // ClearSong returns only once no plate is current, so this combination has to be set by hand.
  food.game->currentDisk = engine::Ref<Disk>(food.Plate(0));  // current, and showing its food
  food.game->PauseGame();
  food.game->ResumeGame();
  // Four seconds of frames give a delayed start the time to show itself, where a check right after
  // the resume would miss it.
  food.app.RunFor(4);
  EXPECT_TRUE(food.game->isPreparing()) << "the current plate shows food";
}

// The plate is built by hand with only a lid, a food sprite and a food, so its states are tested
// without the scene or the controller.
TEST(FoodPlates, APlatesStatesFollowItsLidAndFood) {
  engine::testing::HeadlessEngine app;
  engine::GameObject* object = engine::GameObject::New("Disk");
  auto* disk = object->AddComponent<Disk>();
  disk->diskUp = engine::GameObject::New("Lid", object->transform());
  engine::GameObject* foodObject = engine::GameObject::New("Food", object->transform());
  disk->sprFood = foodObject->AddComponent<engine::SpriteRenderer>();
  // The food object has to start hidden: an active one would stand for a plate that already shows
  // its food.
  foodObject->SetActive(false);
  disk->food = engine::Resources::Load<Food>("foods/red");
  ASSERT_TRUE(disk->food);

  // The three answers are compared together, since a plate showing its food counts as open too,
  // while a covered one can be opened and is neither of the others.
  struct Look {
    bool canOpen, hasFood, isOpen;
  };
  auto look = [&] { return Look{disk->canOpen(), disk->hasFood(), disk->isOpen()}; };
  auto expect = [&](Look want, const char* state) {
    SCOPED_TRACE(state);
    const Look got = look();
    EXPECT_EQ(got.canOpen, want.canOpen);
    EXPECT_EQ(got.hasFood, want.hasFood);
    EXPECT_EQ(got.isOpen, want.isOpen);
  };
  expect({true, false, false}, "covered");
  disk->OpenAnim();
  expect({false, false, true}, "open");
  // The food is moved after the lid opens and before the food is shown. Close must bring back this
  // position, so it cannot be taken any earlier than ShowFood.
  foodObject->transform()->set_localPosition({0.1f, 0.2f, 0});
  disk->ShowFood();
  expect({false, true, true}, "showing food");
  EXPECT_EQ(disk->sprFood->sprite, disk->food->foodImage);
  foodObject->transform()->set_localPosition({3, -4, 0});  // flown to the player
  disk->Close();
  expect({true, false, false}, "covered again");
  EXPECT_EQ(foodObject->transform()->localPosition(), (engine::Vec3{0.1f, 0.2f, 0}));

  disk->OnMouseUpAsButton();  // no handler: nothing happens
  int taps = 0;
  // The handler counts a tap only when it is handed this very plate. The total of 1 also shows
  // that the earlier tap without a handler was not kept for later.
  disk->onClick = [&](Disk* tapped) { taps += tapped == disk; };
  disk->OnMouseUpAsButton();
  EXPECT_EQ(taps, 1);
}

TEST(FoodStage, APlatesStageIsLoadedInactiveWithItsOpponentAtThePlate) {
  FoodGame food;
  ASSERT_TRUE(food.Start(Songs(3)));
  FoodGameController& game = *food.game;
  // A swap flag, a preloaded stage and its id are left over as if from another mode. Opening a
  // plate has to clear all three, which is checked further down.
  food.level->isSwapCharacter = true;
  food.level->mapPreload = engine::GameObject::New("Preloaded");
  food.level->mapPreloadId = "food-0";
  // Stands for a listener added before the plate opens. The handle is kept in a variable so that
  // it is the opening, not the end of a temporary, that removes the listener.
  const engine::Subscription listening = game.healthBar->onDie.Add([] {});

  ASSERT_TRUE(food.Open(2));
  const std::string song = food.Plate(2)->song->id;
  // Hard is what the three deals at the start leave. The window runs from the hand-over at 2 s to
  // the end of the 6 s of audio.
  EXPECT_EQ(food.app.logs().Count(engine::LogLevel::Info, "Food plate 2 song " + song + " difficulty hard window 2-6"), 1);
  MapData& stage = *game.mapData;
  EXPECT_EQ(stage.transform()->parent(), game.background->transform());
  EXPECT_FALSE(stage.gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(stage.transform()->localScale().x, FoodGameController::kStageScale);
  ASSERT_EQ(stage.listLoseAnimation.size(), 1u);
  // The scene's end-game video takes the place of the stage's own lose animations, and the start
  // and end lists are emptied.
  EXPECT_EQ(stage.listLoseAnimation.front(), game.videoPlayerEndGame);
  EXPECT_TRUE(stage.listStartAnimation.empty());
  EXPECT_TRUE(stage.listEndAnimation.empty());
  EXPECT_EQ(stage.enemyDamage, 0);
  EXPECT_EQ(stage.hpReduceWhenPressWrong, 1);
  EXPECT_EQ(game.bfDamageReceivedRatio, 0);
  EXPECT_EQ(game.maxHealth, 100);

  EXPECT_EQ(stage.myPlayer.get(), game.defaultPlayer.get());
  Character& opponent = *stage.opPlayer;
  // The opponent is moved out of the stage to sit beside the player. That is why it can be active
  // in the hierarchy while the stage it came from is inactive.
  EXPECT_EQ(opponent.transform()->parent(), game.defaultPlayer->transform()->parent());
  EXPECT_TRUE(opponent.gameObject()->activeInHierarchy());
  const engine::Vec3 plate = food.Plate(2)->transform()->position();
  // The feet are compared, not the object's own position, so the check holds wherever the
  // character's pivot lies.
  EXPECT_NEAR(opponent.GetFootPosition().x, plate.x, 1e-4);
  EXPECT_NEAR(opponent.GetFootPosition().y, plate.y - FoodGameController::kOpponentBelowPlate, 1e-4);
  // Its world size is the one it had in the stage at half its template's scale.
  EXPECT_NEAR(opponent.transform()->lossyScale().x, FoodGameController::kTemplateScaleShare, 1e-4);
  EXPECT_EQ(opponent.GetSortingOrder(), FoodGameController::kOpponentSortingOrder);

  // The camera size is the fixed width divided by the aspect, so a narrower screen gets a larger
  // size and shows the same width. The cap keeps a very wide screen from shrinking the view
  // further.
  const float aspect = std::min(game.mainCamera->aspect(), GameConstants::MAX_CAMERA_ASPECT);
  EXPECT_NEAR(game.baseCameraSize, FoodGameController::kCameraWidth / aspect, 1e-4);
  EXPECT_FALSE(food.level->isSwapCharacter);
  EXPECT_FALSE(food.level->mapPreload);
  EXPECT_TRUE(food.level->mapPreloadId.empty());
  EXPECT_EQ(game.healthBar->onDie.size(), 1u) << "only PreGameOver listens";
  // A count of 1 does not tell whose listener is left. Invoking it and landing in GAME_OVER shows
  // that it is the game's own.
  game.healthBar->onDie.Invoke();
  EXPECT_EQ(game.gameState(), GameController::GameState::GAME_OVER);
}

TEST(FoodStage, TheHardStagesSwitcherNeverRuns) {
  FoodGame food;
  // The game's own catalogue: song1 on hard plays on "maps/song1-hard".
  RegisterGameScenes();
  GameProcessObject::Create(true);
  // The fixture's Start would replace the catalogue with test songs, so its steps are repeated
  // here and its level and game fields filled by hand, as Open and Plate depend on them.
  food.level = LevelController::ins.get();
  food.level->StartGame(GameMode::Food, "song1", false);
  ASSERT_TRUE(food.app.LoadScene(FoodGameScene::kName));
  food.app.RunFrame();
  food.game = engine::FindObjectOfType<FoodGameController>();
  ASSERT_TRUE(food.game && food.app.RunUntil([&] { return food.game->isStartAllowed; }, 300));
  // The dealt song is replaced by a copy of song1, so whatever playing writes to it stays out of
  // the catalogue.
  food.Plate(0)->song = std::make_shared<Song>(*food.level->GetSong("song1"));
  // Set after the deals, which move the difficulty on, and before the tap that loads the stage
  // with it.
  food.level->gameDifficultMode = Difficulty::hard;
  ASSERT_TRUE(food.Open(0));
  AllModLoader* switcher = food.game->mapData->allModLoader.get();
  // Without this check the test would prove nothing on a stage that has no switcher.
  ASSERT_NE(switcher, nullptr);
  food.app.RunFor(8);
  EXPECT_EQ(switcher->currentMapIndex, 0);
  EXPECT_FALSE(switcher->isLoadMapDone);
}

TEST(FoodSongCleared, ThePlateShowsItsFoodAndThePlatesStageIsGone) {
  FoodGame food;
  // Player notes at 2 and 2.5 s, inside the window from the hand-over at 1 s.
  const std::vector<N> notes{{0.5f, 0, 0, true}, {1.0f, 0, 1, false}, {2.0f, 0, 0, true}, {2.5f, 0, 1, true}};
  ASSERT_TRUE(food.Start({{"food-0", notes}, {"food-1", notes}}));
  FoodGameController& game = *food.game;
  ASSERT_TRUE(food.Open(0));
  // Waits for the first note on screen, so that there is something to hide when the song is
  // cleared.
  ASSERT_TRUE(food.app.RunUntil([&] { return !engine::FindObjectsOfType<BoxBase>().empty(); }, 600));
  // These references turn empty once their object is destroyed, which is what the checks after the
  // clearing rely on. Raw pointers could not show it.
  engine::Ref<MapData> stage = game.mapData;
  engine::Ref<Character> opponent = stage->opPlayer;
  // Holding the song keeps its address from being reused, so the later comparison of pointers
  // cannot match by accident.
  const std::shared_ptr<Song> played = food.Plate(0)->song;

  ASSERT_TRUE(food.ClearSong());
  food.app.RunFrame();
  EXPECT_TRUE(food.Plate(0)->hasFood());
  EXPECT_TRUE(engine::FindObjectsOfType<BoxBase>().empty()) << "the pooled notes are hidden";
  EXPECT_FALSE(stage);
  EXPECT_FALSE(opponent);
  EXPECT_TRUE(game.isPreparing());
  EXPECT_FALSE(game.isStarted);
  EXPECT_EQ(game.musicController->GetCurrentTimePlay(), 0.0f);
  EXPECT_NE(food.Plate(0)->song, played) << "dealt a new song";
  EXPECT_FALSE(game.currentDisk);
  // The clock let go of the first song's load: the next plate draws its
  // window once.
  ASSERT_TRUE(food.Open(1));
  // Each opening logs one line beginning with these words. A window drawn again by the first
  // song's load would make it three.
  EXPECT_EQ(food.app.logs().Count(engine::LogLevel::Info, "Food plate "), 2);
}

TEST(FoodSongCleared, EveryPlatesInterstitialIsCoveredByTheOverlayMadeWithTheScene) {
  FoodGame food;
  ASSERT_TRUE(food.Start(Songs(2)));
  // The argument includes inactive objects; without it the hidden overlay would not be found.
  const std::vector<AlphaLoading*> made = engine::FindObjectsOfType<AlphaLoading>(true);
  ASSERT_EQ(made.size(), 1u) << "made with the scene";
  engine::Ref<AlphaLoading> overlay(made.front());
  EXPECT_FALSE(AlphaLoading::instance) << "and hidden";
  EXPECT_FALSE(overlay->gameObject()->activeInHierarchy());

  engine::Ads::Get();
  // Ad callbacks stay off a worker thread, so the waits counted in frames do not depend on thread
  // timing.
  engine::Ads::Local()->set_deliverFromWorkerThread(false);
  engine::GameObject::New("AdsManager")->AddComponent<AdsManager>();
  GameConstants::TBTAVIDEO = 0;
  GameConstants::NTPGCSADS = 0;
  food.app.RunFor(6);  // past the first seconds no interstitial may use, the ad loaded
  int covered = 0;
  // Works like the fixture's wait but looks at the overlay each time the condition is tested. It
  // counts the times it was up and checks that it is the one made with the scene.
  auto watchUntil = [&](const std::function<bool()>& done) {
    return food.app.RunUntil(
        [&] {
          if (AlphaLoading* shown = AlphaLoading::instance.get()) {
            EXPECT_EQ(shown, overlay.get()) << "a second overlay";
            ++covered;
          }
          return done();
        },
        60 * 10);
  };
  for (int plate = 0; plate < 2; ++plate) {
    SCOPED_TRACE("plate " + std::to_string(plate));
    food.Plate(plate)->OnClick();
    ASSERT_TRUE(watchUntil([&] { return food.game->isPlaying(); }));
    // EndSong is called directly because the fixture's ClearSong would wait without watching the
    // overlay.
    food.game->EndSong();
    // Taken once the song plays, so an overlay shown while the plate was opening does not count
    // towards the end of the song.
    const int before = covered;
    ASSERT_TRUE(watchUntil([&] { return !food.game->currentDisk; }));
    EXPECT_GT(covered, before) << "the song's end showed its interstitial behind the overlay";
    ASSERT_TRUE(watchUntil([&] { return !AlphaLoading::instance; }));
    ASSERT_TRUE(food.Eat(plate));
  }
  EXPECT_TRUE(overlay) << "kept between plates";
  EXPECT_EQ(engine::FindObjectsOfType<AlphaLoading>(true).size(), 1u);
}

TEST(FoodSongCleared, TwentyPlatesInARowLeaveNothingBehind) {
  FoodGame food;
  ASSERT_TRUE(food.Start(Songs(3)));
  std::vector<int> live;
  // The remainder walks the plates 0, 1, 2, 0 and so on, each covered again by eating before its
  // next turn.
  for (int plate = 0; plate < 20; ++plate) {
    SCOPED_TRACE("plate " + std::to_string(plate));
    ASSERT_TRUE(food.Open(plate % 3));
    ASSERT_TRUE(food.ClearSong());
    ASSERT_TRUE(food.Eat(plate % 3));
    food.app.RunFrames(2);
    live.push_back(FoodGame::LiveObjects());
  }
  // The baseline is the count after the first full plate, not before it. Objects made once on
  // first use are therefore in it, and only growth from plate to plate fails.
  for (size_t i = 1; i < live.size(); ++i) EXPECT_EQ(live[i], live[0]) << "after plate " << i;
}

}  // namespace
