// The food game's ways out and its faults: a plate whose song cannot be
// downloaded is closed again so another opens, a kept song bundle without
// its map is fetched once more (the download fixture's song), a catalogue
// without an offline song deals nothing, and the pause menu leads back to
// mode select (after a shown interstitial closes) without a result scene.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "../../app/SceneFlowFixture.h"
#include "DownloadFixture.h"
#include "FoodGameFixture.h"
#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "app/SceneController.h"
#include "catalogue/AssetDeliveryDownload.h"
#include "catalogue/SongDataReader.h"
#include "catalogue/SongMapCheck.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Ads.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/store/AtomicFile.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/ui/Button.h"
#include "hud/GameUI.h"
#include "ui/CommonPopup.h"

namespace {

using food_test::FoodGame;
using food_test::Stage;

// The path is relative to the game UI's root. A path that leads nowhere gives null, which PressHud
// reports by name.
engine::Button* HudButton(FoodGame& food, const std::string& path) {
  engine::Transform* found = food.game->gameUI->transform()->Find(path);
  return found ? found->gameObject()->GetComponent<engine::Button>() : nullptr;
}

// A failed assertion here ends only this helper, not the test that called it, so the callers check
// the effect of the press themselves.
void PressHud(FoodGame& food, const std::string& path) {
  engine::Button* button = HudButton(food, path);
  ASSERT_NE(button, nullptr) << path;
  // The click event is raised directly, so no pointer position or hit test is involved.
  button->onClick.Invoke();
}

std::string Scene() { return engine::SceneManager::activeSceneName(); }

TEST(FoodFaults, APlateWhoseSongCannotBeDownloadedIsCoveredAgainAndAnotherOpens) {
  engine::testing::HttpTestServer server;
  // The server answers with an HTML error page, so the download gets a reply but no bundle.
  server.Handle("GET", "/bundles/food-remote", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("<html/>", "text/html");
  });
  FoodGame food;
  Stage remote{"food-remote", food_test::HandOverNotes()};
  // A song outside the build is not dealt, so the only offline song goes to the plates and the
  // remote one is put on plate 0 by hand further down.
  remote.includeInBuild = false;
  ASSERT_TRUE(food.Start({{"food-0", food_test::HandOverNotes()}, remote}));
  auto song = std::make_shared<Song>(*food.level->GetSong("food-remote"));
  // All three difficulties get the address, as the deals decide which one the plate will load.
  song->SaveAssetUrl(server.url("/bundles/food-remote"), Difficulty::easy);
  song->SaveAssetUrl(server.url("/bundles/food-remote"), Difficulty::normal);
  song->SaveAssetUrl(server.url("/bundles/food-remote"), Difficulty::hard);
  food.Plate(0)->song = song;

  food.Plate(0)->OnClick();
  EXPECT_TRUE(food.Plate(0)->isOpen());
  CommonPopup* popup = CommonPopup::ins.get();
  ASSERT_NE(popup, nullptr);
  // The download goes through a real local connection and needs real time, which simulated frames
  // alone do not give it. The sleep of 2 ms per frame allows at least 6 s before the loop gives
  // up.
  for (int frame = 0; frame < 3000 && food.game->currentDisk; ++frame) {
    food.app.RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_FALSE(food.game->currentDisk) << "the plate is released";
  EXPECT_TRUE(food.Plate(0)->canOpen()) << "covered again";
  // A failed plate is not dealt again, so tapping it later tries the same song.
  EXPECT_EQ(food.Plate(0)->song, song) << "it keeps its song";
  EXPECT_TRUE(popup->container->activeSelf());
  const auto events = scene_flow_test::DesignEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "DownloadSongFail:food-remote"), events.end());
  // A loading screen left up would block the popup's button and the other plates.
  EXPECT_FALSE(SceneLoading::Instance()->isLoading());

  // "OK" only hides the popup: the food game goes on, and plate 1 opens.
  engine::Transform* ok = popup->transform()->Find("Container/Panel/Buttons/Button1");
  ASSERT_NE(ok, nullptr);
  ok->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  food.app.RunFrames(2);
  EXPECT_FALSE(popup->container->activeSelf());
  EXPECT_EQ(Scene(), "GameFood");
  // Plate 1 still holds the offline song, so its opening shows that the failure left the game able
  // to play.
  EXPECT_TRUE(food.Open(1));
}

TEST(FoodFaults, AKeptBundleWithoutItsMapIsFetchedOnceAndNamedWhenTheCopyIsAsBad) {
  // Both runs start from a damaged kept bundle. They differ in what the server delivers: another
  // bundle without a map, or a good one.
  for (const bool copyAsBad : {true, false}) {
    SCOPED_TRACE(copyAsBad ? "the fresh copy has no map either" : "a good fresh copy");
    download_fixture::Server::Options options;
    options.withoutMap = copyAsBad;
    std::string error;
    auto server = download_fixture::Server::Start(options, &error);
    ASSERT_TRUE(server) << error;
    FoodGame food;
    ASSERT_TRUE(food.Start({{"food-0", food_test::HandOverNotes()}}));
    // The entry goes through the catalogue's own reader, so its addresses and the path of its kept
    // bundle come out as for a published song.
    auto published =
        SongDataReader::Read({{"listSong", {download_fixture::SongEntry(server->SongUrl())}}}, "fixture", &error);
    ASSERT_TRUE(published) << error;
    std::shared_ptr<Song> song = published->listSong.front();
    // The plate's song was downloaded once, and its kept bundle has lost its stage.
    const std::string kept = song->AbsoluteAssetBundlePath(Difficulty::normal);
    // The bundle is written to the very path where a finished download would be kept, so the plate
    // takes the song for downloaded and finds the damage only on loading.
    auto damaged = download_fixture::BundleWithoutMap(&error);
    ASSERT_TRUE(damaged && engine::WriteFileAtomic(kept, *damaged)) << error;
    food.Plate(0)->song = song;

    food.Plate(0)->OnClick();
    // Ends on either outcome, the plate released or its song playing, and sleeps so that the real
    // download can move on.
    for (int frame = 0; frame < 3000 && food.game->currentDisk && !food.game->isPlaying(); ++frame) {
      food.app.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The first copy was written by the test, so the one request is the replacement. A bad
    // replacement must not lead to a second try.
    EXPECT_EQ(server->BundleRequests(), 1) << "fetched again, once";
    CommonPopup* popup = CommonPopup::ins.get();
    ASSERT_NE(popup, nullptr);
    if (!copyAsBad) {
      ASSERT_TRUE(food.game->isPlaying()) << "the plate plays the fresh copy's stage";
      // The good copy has taken the damaged one's place on disk, so the next opening needs no
      // download.
      EXPECT_EQ(SongMapCheck::Inspect(kept, nullptr), SongMapCheck::Verdict::kHoldsMap);
      EXPECT_FALSE(popup->container->activeSelf());
      continue;
    }
    ASSERT_FALSE(food.game->currentDisk) << "the plate is released";
    // A bad copy left behind would pass for a downloaded song on the next tap.
    EXPECT_FALSE(std::filesystem::exists(kept)) << "nothing without its map is kept";
    EXPECT_FALSE(AssetDeliveryDownload::Instance()->IsDownloaded(*song));
    ASSERT_TRUE(popup->container->activeSelf());
    // The player is told that the song is damaged, not that the network is missing, which is also
    // why the picture below is hidden.
    EXPECT_EQ(popup->messageText->text, SceneController::kSongDamagedMessage);
    EXPECT_FALSE(popup->icon->gameObject()->activeSelf()) << "no no-network picture";
    EXPECT_EQ(popup->button1Text->text, "OK");
    const std::string missingMap = "Map is not found from downloaded asset song4-download";
    EXPECT_EQ(food.app.logs().Count(engine::LogLevel::Error, missingMap), 1);
    const auto events = scene_flow_test::DesignEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "DownloadSongFail:song4-download"), events.end());
  }
}

TEST(FoodFaults, WithoutAnOfflineSongNothingIsDealtAndThePauseMenuLeadsOut) {
  FoodGame food;
  Stage remote{"food-remote", food_test::HandOverNotes()};
  // With its one song outside the build, the catalogue has entries but none that can be dealt.
  remote.includeInBuild = false;
  ASSERT_TRUE(food.Start({remote}));
  EXPECT_EQ(food.app.logs().Count(engine::LogLevel::Error, "Food mode: no offline song"), 1);
  for (int i = 0; i < 3; ++i) {
    // Plates that were dealt nothing have no tap handler, so the tap that follows has nothing to
    // act on.
    EXPECT_FALSE(food.Plate(i)->onClick) << "plate " << i;
    food.Plate(i)->OnClick();
  }
  food.app.RunFrames(5);
  EXPECT_FALSE(food.game->currentDisk);
  EXPECT_TRUE(food.Plate(0)->canOpen());

  PressHud(food, "PauseButton");
  ASSERT_TRUE(food.game->gameUI->IsPausePanelOpen()) << "the pause panel opens while no song is in progress";
  PressHud(food, "PausePanel/Exit");
  // 0.9 s falls just short of the second's wait. The 30 frames allowed after it are half a second,
  // so leaving much too late fails as well.
  food.app.RunFor(0.9);
  EXPECT_EQ(Scene(), "GameFood") << "a second's wait first";
  ASSERT_TRUE(food.app.RunUntil([] { return Scene() == "ModeSelect2"; }, 30));
  EXPECT_EQ(food.app.logs().Count(engine::LogLevel::Error, "Food mode: no offline song"), 1) << "logged once";
}

TEST(FoodLeaving, ThePauseMenusExitWaitsForAShownInterstitialToClose) {
  FoodGame food;
  ASSERT_TRUE(food.Start({{"food-0", food_test::HandOverNotes()}}));
  // The ad stays up for 120 frames, 2 s at the fixture's 60 frames a second, which is longer than
  // the ordinary wait before leaving.
  engine::LocalAdBehaviour slow;
  slow.showFrames = 120;
  engine::Ads::Get();
  engine::Ads::Local()->Configure(engine::AdKind::Interstitial, slow);
  engine::Ads::Local()->set_deliverFromWorkerThread(false);
  engine::GameObject::New("AdsManager")->AddComponent<AdsManager>();
  GameConstants::TBTAVIDEO = 0;
  GameConstants::NTPGCSADS = 0;
  food.app.RunFor(6);  // past the first seconds no interstitial may use, the ad loaded

  ASSERT_TRUE(food.Open(0));
  PressHud(food, "PauseButton");
  ASSERT_TRUE(food.game->gameUI->IsPausePanelOpen());
  PressHud(food, "PausePanel/Exit");
  // 1.5 s is past the one-second wait but short of the ad's 2 s, so only the ad can still be
  // holding the scene.
  food.app.RunFor(1.5);
  EXPECT_EQ(Scene(), "GameFood") << "the interstitial is on screen";
  ASSERT_TRUE(food.app.RunUntil([] { return Scene() == "ModeSelect2"; }, 60 * 4));
  // The text stops before the outcome, so a win or a loss would both be counted.
  EXPECT_EQ(food.app.logs().Count(engine::LogLevel::Info, "Game result:"), 0) << "no result";
}

}  // namespace
