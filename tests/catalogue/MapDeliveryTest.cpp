// Song map delivery: built-in maps with the difficulty fallback, a song's
// downloaded bundle, the week pack (store service and local file), the
// cellular-data dialog, the pack fallback of a failed download, and a kept
// bundle that lost its map (against the download fixture's server).
#include <gtest/gtest.h>

#include <atomic>

#include "CatalogueFixture.h"
#include "DownloadFixture.h"
#include "app/LevelController.h"
#include "app/SceneLoading.h"
#include "catalogue/AssetDeliveryDownload.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "catalogue/SongDataReader.h"
#include "engine/assets/AssetPackService.h"
#include "engine/store/AppPaths.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HttpTestServer.h"
#include "gameplay/MapData.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// The week id doubles as the pack name: "week2" matches the pack file that SetUp writes. A URL is
// saved for normal difficulty only. Without one, a song that is not built in has nothing to
// download by itself and its map has to come from the week pack.
std::shared_ptr<Song> MakeSong(const std::string& id, const std::string& name, bool builtIn, const std::string& url = {}) {
  auto song = std::make_shared<Song>();
  song->id = id;
  song->songName = name;
  song->weekId = builtIn ? "week1" : "week2";
  song->isIncludeInBuild = builtIn;
  if (!url.empty()) song->SaveAssetUrl(url, Difficulty::normal);
  return song;
}

// Sets up the two sources a map that is not built in can come from: a fake web transport with one
// good and one missing bundle, and a store pack service that reads a folder under the test's data
// folder. Tests steer the difficulty through level_ and read the requests sent from fake_.
class MapDelivery : public catalogue_test::CatalogueWorld {
 protected:
  void SetUp() override {
    CatalogueWorld::SetUp();
    level_ = engine::World::Current()->BuildWithHooksHeld(
        [] { return engine::GameObject::New("Play state")->AddComponent<LevelController>(); });
    MakeApplicationClient();
    fake_ = &app_.UseFakeHttp();
    // The answer is delayed so that a check of song2 cannot end within the frame it starts in,
    // which the download test asserts.
    fake_->Route("GET", "https://cdn.test/bundles/song2")
        .Body(catalogue_test::BundleText({{"assets/maps/song2.prefab", "prefab", catalogue_test::Prefab("song2")}}))
        .Delay(3);
    fake_->Route("GET", "https://cdn.test/bundles/gone").Status(404).Body("<html/>");
    // The file is called plain "week2" and the service is configured with an empty extension, so
    // the pack name alone finds it. The pack holds song3 and no song2, which lets the fallback
    // test load the pack and still find no map.
    packs_ = Data() / "store-packs";
    catalogue_test::WriteFile(packs_ / "week2",
                              catalogue_test::BundleText({{"song3", "prefab", catalogue_test::Prefab("song3")}}));
    engine::AssetPackConfig config;
    config.folder = packs_;
    config.fileExtension = "";
    engine::AssetPackService::Get().Configure(config);
    delivery_ = AssetDeliveryDownload::Instance();
  }

  // Runs a map check; true when it ended within the frame it started in.
  bool Check(const std::shared_ptr<Song>& song, bool autoUnload = true) {
    // The flag must be read before RunToEnd, because after that the recording has ended for every
    // check that works, and the return value would say nothing about the first frame.
    auto recording = Start(delivery_->CheckAndDownloadMap(song, autoUnload));
    const bool atOnce = recording->ended;
    EXPECT_TRUE(RunToEnd(recording));
    return atOnce;
  }
  std::string MapName(const Song& song) const {
    engine::GameObject* map = delivery_->GetMap(song);
    return map ? map->name() : "<none>";
  }

  LevelController* level_ = nullptr;
  engine::FakeWebTransport* fake_ = nullptr;
  fs::path packs_;
  AssetDeliveryDownload* delivery_ = nullptr;
};

// One check loads the song, and the loop then changes nothing but the difficulty. GetMap therefore
// has to choose the variant at the time of the call, not when the song is loaded.
TEST_F(MapDelivery, BuiltInMapsFollowTheDifficultyAndFallBack) {
  auto song1 = MakeSong("song1", "Song One", true);
  EXPECT_TRUE(Check(song1)) << "a built-in song ends within the frame";
  struct Case {
    Difficulty difficulty;
    const char* map;
  };
  // Hell shares the hard map: both rows expect "song1-hard".
  for (const Case& c : {Case{Difficulty::easy, "song1-easy"}, Case{Difficulty::normal, "song1"},
                        Case{Difficulty::hard, "song1-hard"}, Case{Difficulty::hell, "song1-hard"}}) {
    level_->gameDifficultMode = c.difficulty;
    EXPECT_EQ(MapName(*song1), c.map) << static_cast<int>(c.difficulty);
  }
  // Song1 must stay loaded while the tutorial is checked, as the IsLoaded call below asserts, even
  // though the check runs with autoUnload on.
  auto tutorial = MakeSong("tutorial", "Tutorial", true);
  Check(tutorial);
  level_->gameDifficultMode = Difficulty::hard;
  EXPECT_EQ(MapName(*tutorial), "tutorial") << "a song without a hard map falls back to its own";
  EXPECT_TRUE(delivery_->IsLoaded(*song1));
  // Built-in songs never reach the network.
  EXPECT_TRUE(fake_->requests().empty());
}

TEST_F(MapDelivery, ADownloadedBundleServesTheMapAndIsNotFetchedTwice) {
  auto song2 = MakeSong("song2", "Song Two", false, "https://cdn.test/bundles/song2");
  EXPECT_FALSE(delivery_->IsDownloaded(*song2));
  EXPECT_FALSE(Check(song2));
  EXPECT_TRUE(delivery_->IsLoaded(*song2));
  EXPECT_TRUE(delivery_->IsDownloaded(*song2));
  engine::GameObject* map = delivery_->GetMap(*song2);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->name(), "song2");
  EXPECT_NE(map->GetComponent<MapData>(), nullptr);
  EXPECT_EQ(SceneLoading::Instance()->shownText(), "Downloading map Song Two...0%") << "the fake reports no progress";

  Check(song2);
  EXPECT_EQ(fake_->requests().size(), 1u) << "the second check reads the file";
  // Percentages are cut off, not rounded: 0.999 gives 99.9 and shows 99%, 0.4567 gives 45.67 and
  // shows 45%. The text thus does not claim 100% before the download is complete.
  EXPECT_EQ(AssetDeliveryDownload::MapProgressText("Song Two", 0.999f), "Downloading map Song Two...99%");
  EXPECT_EQ(AssetDeliveryDownload::PackProgressText(0.4567f), "Downloading data...45%");
}

// Both checks pass autoUnload as false, so the packs they load add up in loadedBundles: 1 after
// the 404, 2 after the body that is no bundle. With unloading on, the second count could not show
// that the pack was loaded again.
TEST_F(MapDelivery, AFailedDownloadLoadsTheWeekPackOnce) {
  auto gone = MakeSong("song2", "Song Two", false, "https://cdn.test/bundles/gone");
  Check(gone, false);
  EXPECT_EQ(delivery_->loadedBundles.size(), 1u) << "one pack load";
  EXPECT_EQ(delivery_->currentPackName, "week2");
  EXPECT_FALSE(delivery_->IsLoaded(*gone));
  EXPECT_EQ(delivery_->GetMap(*gone), nullptr) << "week2 has no song2";
  // The 404 came with a body, and nothing of it may be written under the URL's path.
  EXPECT_FALSE(fs::exists(Data() / "bundles"));

  // This download itself succeeds and fails only when the file is opened, so it takes a different
  // way to the same pack fallback.
  fake_->Route("GET", "https://cdn.test/bundles/notbundle").Body("not a zip");
  auto broken = MakeSong("song2", "Song Two", false, "https://cdn.test/bundles/notbundle");
  Check(broken, false);
  EXPECT_FALSE(fs::exists(Data() / "bundles" / "song2")) << "a downloaded file that does not open is deleted";
  EXPECT_EQ(delivery_->loadedBundles.size(), 2u) << "and the pack is tried";
}

TEST_F(MapDelivery, APackSongComesFromTheStoreServiceOrALocalFile) {
  // No URL is given, so the check goes straight to the week pack.
  auto song3 = MakeSong("song3", "Song Three", false);
  EXPECT_FALSE(delivery_->IsDownloaded(*song3));
  Check(song3);
  EXPECT_EQ(MapName(*song3), "song3");
  EXPECT_TRUE(delivery_->IsLoaded(*song3));
  EXPECT_TRUE(delivery_->IsDownloaded(*song3)) << "the service has the pack now";

  const fs::path streaming = Data() / "streaming";
  catalogue_test::WriteFile(streaming / "week2", catalogue_test::BundleText({{"song3", "prefab", catalogue_test::Prefab("song3")}}));
  engine::AppPaths::SetStreamingAssetsPath(streaming);
  // From here on the pack is read from the streaming folder. The service still has week2, yet
  // IsDownloaded turns false, because with this flag set it no longer goes by the service. The
  // unload makes the next check read the file instead of using the bundle in memory.
  delivery_->useLocalPackFiles = true;
  delivery_->UnloadAllCurrentAssets();
  EXPECT_FALSE(delivery_->IsDownloaded(*song3)) << "local files count only once read";
  Check(song3);
  // A local read is remembered in the preferences under "IsDownloaded" followed by the pack name.
  EXPECT_EQ(engine::PreferenceStore::Default().GetInt("IsDownloadedweek2"), 1);
  EXPECT_TRUE(delivery_->IsDownloaded(*song3));
  EXPECT_EQ(MapName(*song3), "song3");

  // With the file gone and the bundle unloaded, the check still runs to its end and reports the
  // failure in the log only.
  fs::remove(streaming / "week2");
  delivery_->UnloadAllCurrentAssets();
  Check(song3);
  EXPECT_TRUE(app_.logs().Contains("Couldn't load pack week2 : TEST_GAME : Error loading asset bundle : jar:file://"));
}

TEST_F(MapDelivery, TheCellularDialogIsAnsweredOnce) {
  auto song3 = MakeSong("song3", "Song Three", false);
  engine::AssetPackService& service = engine::AssetPackService::Get();
  // Without Wi-Fi the service needs the player's consent, and the answer is set in advance.
  // Refusing ends the check with one "cancelled" error and no loaded song.
  service.SetWifiAvailable(false);
  service.SetCellularConfirmationAnswer(false);
  Check(song3);
  EXPECT_EQ(app_.logs().Count(LogLevel::Error, "Couldn't load pack week2 : cancelled"), 1);
  EXPECT_EQ(app_.logs().Count(LogLevel::Info, "asked to download over cellular data"), 1);
  EXPECT_FALSE(delivery_->IsLoaded(*song3));

  service.SetCellularConfirmationAnswer(true);
  // The log is cleared so that the count of 1 below belongs to the second check alone. Without
  // this the question from the first check would make it 2.
  app_.logs().Clear();
  Check(song3);
  EXPECT_EQ(app_.logs().Count(LogLevel::Info, "asked to download over cellular data"), 1) << "asked once";
  EXPECT_TRUE(delivery_->IsLoaded(*song3)) << "accepted: polling resumed and the pack arrived";
}

TEST_F(MapDelivery, ReplacingThePackUnloadsTheCurrentOne) {
  auto song3 = MakeSong("song3", "Song Three", false);
  Check(song3);
  // Holding a shared pointer keeps the old bundle object alive after the delivery has let go of
  // it, so isLoaded can still be asked.
  std::shared_ptr<engine::AssetBundle> first = delivery_->currentPackBundle;
  ASSERT_TRUE(first && first->isLoaded());
  engine::Ref<engine::GameObject> map(delivery_->GetMap(*song3));
  ASSERT_TRUE(map);

  // The last argument asks for the current pack to be unloaded. That happens before LoadPack
  // returns, while the new pack arrives in later frames, so the two checks below must come before
  // any frame is run.
  delivery_->LoadPack(song3, nullptr, nullptr, true);
  EXPECT_FALSE(first->isLoaded());
  EXPECT_TRUE(delivery_->loadedBundles.empty());
  app_.RunFrame();
  EXPECT_FALSE(map) << "unloaded with its objects";
  // The frame limit turns a load that never finishes into a failure instead of a hang.
  ASSERT_TRUE(app_.RunUntil([&] { return delivery_->isDone; }, 1'000'000));
  EXPECT_EQ(delivery_->loadedBundles.size(), 1u);

  delivery_->UnloadAllCurrentAssets();
  EXPECT_TRUE(delivery_->loadedBundles.empty());
  // currentPackBundle still points to the bundle after unloading, so a non-null pointer does not
  // mean that the pack is usable; isLoaded decides.
  EXPECT_FALSE(delivery_->currentPackBundle->isLoaded());
}

}  // namespace

namespace {

// The content and the process object of a world that downloads from a
// server on 127.0.0.1; the map checks run on the host it returns.
catalogue_test::RoutineHost* MakeDownloadingProcess() {
  // Needs a current world, so the caller creates its HeadlessEngine first. Templates and content
  // are registered before the process object is built.
  RegisterGameTemplates();
  CatalogueContent::RegisterForWorld();
  return engine::World::Current()->BuildWithHooksHeld([] {
    engine::GameObject* object = engine::GameObject::New("Process");
    object->AddComponent<LevelController>();
    object->AddComponent<ApplicationClient>();
    return object->AddComponent<catalogue_test::RoutineHost>();
  });
}

// Runs one map check of `song` to its end; false when it did not end.
bool RunMapCheck(engine::testing::HeadlessEngine& app, catalogue_test::RoutineHost& host,
                 const std::shared_ptr<Song>& song) {
  // The recording is shared with the coroutine, which may still be running when the frame limit is
  // reached and this function returns.
  auto recording = std::make_shared<catalogue_test::Recording>();
  engine::Routine check = AssetDeliveryDownload::Instance()->CheckAndDownloadMap(song, true);
  host.StartCoroutine(catalogue_test::Drive(std::move(check), recording));
  return app.RunUntil([&] { return recording->ended; }, 2'000'000);
}

// Covers the same ground as the fake transport's download test, but over a real loopback
// connection.
TEST(MapDeliveryServer, Song2ComesFromTheServerOnce) {
  engine::testing::HeadlessEngine app;
  catalogue_test::RoutineHost* host = MakeDownloadingProcess();
  engine::testing::HttpTestServer server;
  // The handler runs on a server thread while the test reads the count on its own, hence the
  // atomic.
  std::atomic<int> requests{0};
  const std::string bundle =
      catalogue_test::BundleText({{"assets/maps/song2.prefab", "prefab", catalogue_test::Prefab("song2")}});
  server.Handle("GET", "/bundles/song2", [&](const httplib::Request&, httplib::Response& res) {
    ++requests;
    res.set_content(bundle, "application/octet-stream");
  });
  AssetDeliveryDownload* delivery = AssetDeliveryDownload::Instance();
  auto song2 = MakeSong("song2", "Song Two", false, server.url("/bundles/song2"));
  for (int check = 0; check < 2; ++check) ASSERT_TRUE(RunMapCheck(app, *host, song2));
  EXPECT_EQ(requests, 1) << "the second check sends no request";
  EXPECT_TRUE(delivery->IsLoaded(*song2));
  EXPECT_TRUE(delivery->IsDownloaded(*song2));
  engine::GameObject* map = delivery->GetMap(*song2);
  ASSERT_NE(map, nullptr);
  EXPECT_NE(map->GetComponent<MapData>(), nullptr);
  // Only the start of the text is compared, since the last percentage shown depends on how the
  // real transfer was split up.
  EXPECT_TRUE(SceneLoading::Instance()->shownText().starts_with("Downloading map Song Two..."));
}

// What one map check of the download fixture's song left behind.
struct KeptOutcome {
  // The case table below fills this struct by position, so a field that is moved or inserted here
  // needs the same change in every row; neighbouring bools would swap without a compile error.
  int requests = 0;
  bool kept = false;  // a bundle file is at the song's path
  bool loaded = false, downloaded = false, damaged = false;
  bool stage = false;  // GetMap gives a template object with a MapData
  // Counts of two log lines: the error for a fetched bundle without the map, and the warning for a
  // kept bundle that was removed.
  int mapNotFound = 0, keptRemoved = 0;
};

// What lies at the song's path before the check: no file, a bundle that lacks the song's map, a
// text that is no bundle, or a good bundle.
enum class Kept { kNone, kWithoutMap, kNotABundle, kGood };
enum class Served { kGood, kWithoutMap, kRefused };

// Each call has its own engine and server, so log and request counts start at zero for every row.
// ASSERT macros need a void function, so a failed setup is reported with EXPECT and returns a
// default outcome, which matches no row of the table.
KeptOutcome CheckFixtureSong(Kept kept, Served served) {
  engine::testing::HeadlessEngine app;
  catalogue_test::RoutineHost* host = MakeDownloadingProcess();
  download_fixture::Server::Options options;
  options.withoutMap = served == Served::kWithoutMap;
  options.refused = served == Served::kRefused;
  std::string error;
  auto server = download_fixture::Server::Start(options, &error);
  EXPECT_TRUE(server) << error;
  if (!server) return {};
  auto published =
      SongDataReader::Read({{"listSong", {download_fixture::SongEntry(server->SongUrl())}}}, "fixture", &error);
  EXPECT_TRUE(published) << error;
  if (!published) return {};
  std::shared_ptr<Song> song = published->listSong.front();
  // The kept file must be in place before the check runs, at the very path the song gives for
  // normal difficulty.
  const std::string path = song->AbsoluteAssetBundlePath(Difficulty::normal);
  if (kept == Kept::kNotABundle) {
    EXPECT_TRUE(engine::WriteTextAtomic(path, "<html>portal</html>"));
  } else if (kept != Kept::kNone) {
    auto bytes = kept == Kept::kGood ? download_fixture::MapBundle(&error) : download_fixture::BundleWithoutMap(&error);
    EXPECT_TRUE(bytes && engine::WriteFileAtomic(path, *bytes)) << error;
  }
  EXPECT_TRUE(RunMapCheck(app, *host, song));
  AssetDeliveryDownload* delivery = AssetDeliveryDownload::Instance();
  KeptOutcome out;
  out.requests = server->BundleRequests();
  out.kept = fs::exists(path);
  out.loaded = delivery->IsLoaded(*song);
  out.downloaded = delivery->IsDownloaded(*song);
  out.damaged = delivery->IsDamaged(*song);
  engine::GameObject* map = delivery->GetMap(*song);
  out.stage = map && map->GetComponent<MapData>();
  out.mapNotFound = app.logs().Count(LogLevel::Error, "Map is not found from downloaded asset song4-download");
  out.keptRemoved = app.logs().Count(LogLevel::Warning, "the kept map bundle of song4-download holds no map");
  return out;
}

// In the second row the kept bundle is removed (one warning), one request fetches a copy, and that
// copy has no map either (one error), so nothing stays on disk and the song counts as damaged.
// With the connection refused, the kept bundle is removed too, but the song is not damaged,
// because no fresh copy was seen. In the last row the server would hand out a bundle without the
// map, so the good result with 0 requests shows that the kept file was used.
TEST(MapDeliveryKeptBundle, AKeptBundleWithoutItsMapIsFetchedOnceAndCountsAsDamagedWhenStillWithout) {
  struct Case {
    const char* what;
    Kept kept;
    Served served;
    KeptOutcome expected;
  };
  // requests, kept, loaded, downloaded, damaged, stage, "Map is not found", kept removed
  const Case cases[] = {
      {"kept without its map, a good copy served", Kept::kWithoutMap, Served::kGood,
       {1, true, true, true, false, true, 0, 1}},
      {"kept without its map, the copy as bad", Kept::kWithoutMap, Served::kWithoutMap,
       {1, false, false, false, true, false, 1, 1}},
      {"nothing kept, a copy without its map", Kept::kNone, Served::kWithoutMap,
       {1, false, false, false, true, false, 1, 0}},
      {"kept, not a bundle, a good copy served", Kept::kNotABundle, Served::kGood,
       {1, true, true, true, false, true, 0, 1}},
      {"kept without its map, no connection", Kept::kWithoutMap, Served::kRefused,
       {0, false, false, false, false, false, 0, 1}},
      {"a good kept bundle", Kept::kGood, Served::kWithoutMap, {0, true, true, true, false, true, 0, 0}},
  };
  // The row's description is added to each expectation, as the line number alone would not tell
  // which row failed.
  for (const Case& c : cases) {
    const KeptOutcome out = CheckFixtureSong(c.kept, c.served);
    const KeptOutcome& want = c.expected;
    EXPECT_EQ(out.requests, want.requests) << c.what;
    EXPECT_EQ(out.kept, want.kept) << c.what;
    EXPECT_EQ(out.loaded, want.loaded) << c.what;
    EXPECT_EQ(out.downloaded, want.downloaded) << c.what;
    EXPECT_EQ(out.damaged, want.damaged) << c.what;
    EXPECT_EQ(out.stage, want.stage) << c.what;
    EXPECT_EQ(out.mapNotFound, want.mapNotFound) << c.what;
    EXPECT_EQ(out.keptRemoved, want.keptRemoved) << c.what;
  }
}

}  // namespace
