// The two stage loaders beside the set-up's own: a stage read from a bundle
// file on the device, and a stage downloaded from a server on 127.0.0.1
// before the set-up runs.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "../catalogue/CatalogueFixture.h"
#include "GameplayTestSupport.h"
#include "MusicFixture.h"
#include "app/SceneLoading.h"
#include "catalogue/Song.h"
#include "engine/assets/AssetPackService.h"
#include "engine/testing/HttpTestServer.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "save/IProfileStore.h"
#include "save/StoreRegistry.h"
#include "ui/CommonPopup.h"

namespace {

using catalogue_test::BundleText;
using catalogue_test::Prefab;

// A bundle whose first asset is not a template, so the loader must find
// the template rather than take the first asset.
std::string StageBundle(const std::string& stageName) {
  return BundleText({{"assets/readme.txt", "text", "not a stage"},
                     {"assets/maps/" + stageName + ".prefab", "prefab", Prefab(stageName)}});
}

class StageBundleFile : public catalogue_test::CatalogueWorld {};

TEST_F(StageBundleFile, ABundleFileGivesItsTemplateAndAnUnreadableOneKeepsTheBundleHeld) {
  auto* game = engine::GameObject::New("Game")->AddComponent<GameController>();
  const std::filesystem::path good = Data() / "stage.bundle";
  const std::filesystem::path notABundle = Data() / "broken.bundle";
  const std::filesystem::path noTemplate = Data() / "text.bundle";
  catalogue_test::WriteFile(good, StageBundle("BundledStage"));
  catalogue_test::WriteFile(notABundle, "nope");
  catalogue_test::WriteFile(noTemplate, BundleText({{"assets/readme.txt", "text", "not a stage"}}));

  engine::GameObject* stage = game->LoadMapFromBundle(good.string());
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->name(), "BundledStage");
  EXPECT_NE(stage->GetComponent<MapData>(), nullptr);
  const auto held = game->mapAssetBundle;
  ASSERT_NE(held, nullptr);

  EXPECT_EQ(game->LoadMapFromBundle(notABundle.string()), nullptr);
  EXPECT_EQ(game->LoadMapFromBundle(noTemplate.string()), nullptr);
  EXPECT_EQ(game->LoadMapFromBundle((Data() / "absent.bundle").string()), nullptr);
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Error), 3);
  EXPECT_TRUE(app_.logs().Contains("holds no object template"));
  EXPECT_EQ(game->mapAssetBundle, held) << "a failed read loses nothing";
  EXPECT_TRUE(held->isLoaded());
}

struct Fetched {
  bool mapProgressShown = false;  // the overlay read "Downloading map Song Two...<p>%"
  std::string assetTime;    // the profile store's asset time of the song
  std::string stage;        // the stage the set-up placed, if any
  bool ended = false;       // the loader ended
  bool popupShown = false;  // the download-failure popup
  bool mapNotFoundLogged = false;
};

// In a world of its own, runs the download loader of a bare game
// controller for "song2", whose bundle the server answers at `route`, until
// the set-up has placed a stage or the loader has ended.
Fetched Fetch(const engine::testing::HttpTestServer& server, const std::string& route) {
  engine::testing::HeadlessEngine app;
  RegisterGameTemplates();
  CatalogueContent::RegisterForWorld();
  engine::World::Current()->BuildWithHooksHeld(
      [] { return engine::GameObject::New("Application client")->AddComponent<ApplicationClient>(); });
  engine::AssetPackConfig packs;  // no week pack to fall back on
  packs.folder = app.dataFolder() / "no-packs";
  engine::AssetPackService::Get().Configure(packs);
  CommonPopup* popup = gameplay_test::MakePopup();
  gameplay_test::MusicFixture f(app);
  f.game->background = engine::Ref<engine::GameObject>(engine::GameObject::New("Background"));
  app.RunFrame();  // the controller's first frame: no play state, so no set-up of its own

  auto song = std::make_shared<Song>();
  song->id = "song2";
  song->songName = "Song Two";
  song->weekId = "week2";
  song->isIncludeInBuild = false;
  song->SaveAssetUrl(server.url(route), Difficulty::normal);
  auto recording = std::make_shared<catalogue_test::Recording>();
  f.game->StartCoroutine(catalogue_test::Drive(f.game->DownloadMapAndLoadSong(song), recording));
  auto placed = [&] {
    return f.game->mapData && f.game->mapData->transform()->parent() == f.game->background->transform();
  };
  Fetched out;
  for (int i = 0; i < 3000 && !recording->ended && !placed(); ++i) {
    app.RunFrame();
    if (SceneLoading::Instance()->shownText().rfind("Downloading map Song Two...", 0) == 0) out.mapProgressShown = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  out.assetTime = StoreRegistry::Instance().GetProfileStore().Get<std::string>("SongAssetKey_song2", "").value_or("");
  if (placed()) out.stage = f.game->mapData->gameObject()->name();
  out.ended = recording->ended;
  out.popupShown = popup->container->activeSelf();
  out.mapNotFoundLogged = app.logs().Contains("Map is not found from downloaded asset song2");
  return out;
}

TEST(StageDownload, AGoodBundleIsSetUpWithItsAssetTimeAndAFailedOneEndsInThePopup) {
  engine::testing::HttpTestServer server;
  const std::string bundle = StageBundle("song2");
  server.Handle("GET", "/bundles/song2", [bundle](const httplib::Request&, httplib::Response& res) {
    res.set_content(bundle, "application/octet-stream");
  });
  server.Handle("GET", "/bundles/gone", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("<html/>", "text/html");
  });
  server.Handle("GET", "/bundles/text", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("not a bundle", "application/octet-stream");
  });
  struct Case {
    const char* route;
    bool good;
  };
  for (const Case& c : {Case{"/bundles/song2", true}, Case{"/bundles/gone", false}, Case{"/bundles/text", false}}) {
    const Fetched fetched = Fetch(server, c.route);
    EXPECT_TRUE(fetched.mapProgressShown) << c.route;
    EXPECT_EQ(fetched.stage, c.good ? "song2(Clone)" : "") << c.route << ": the set-up places the stage";
    EXPECT_EQ(fetched.assetTime.empty(), !c.good) << c.route << ": only a good download notes the asset time";
    EXPECT_EQ(fetched.popupShown, !c.good) << c.route;
    EXPECT_EQ(fetched.mapNotFoundLogged, !c.good) << c.route;
    if (!c.good) {
      EXPECT_TRUE(fetched.ended) << c.route << ": a failed download ends";
    }
  }
}

}  // namespace
