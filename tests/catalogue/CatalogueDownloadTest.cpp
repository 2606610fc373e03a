// The catalogue download against a loopback server, with a fake wall clock:
// first start, a start within the expiry window, after it, switched off,
// failed downloads, a damaged cached file and unsafe song ids.
#include <gtest/gtest.h>

#include <atomic>

#include "CatalogueFixture.h"
#include "HostileAnswers.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "catalogue/SongData.h"
#include "catalogue/SongDataLoaderController.h"
#include "engine/core/Objects.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HttpTestServer.h"
#include "online/RemoteConfig.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// Puts the ids into the JSON unescaped, so they must not hold quotes or backslashes. The ids a and
// b give two songs in that order, both in week "w".
std::string CatalogueJson(const std::vector<std::string>& ids) {
  std::string songs;
  for (const auto& id : ids) songs += std::string(songs.empty() ? "" : ",") + R"({"id": ")" + id + R"(", "weekId": "w"})";
  return R"({"listSong": [)" + songs + "]}";
}

class CatalogueDownload : public catalogue_test::CatalogueWorld {
 protected:
  static void SetUpTestSuite() {
    server_ = new engine::testing::HttpTestServer();
    // Reads the served text when a request arrives, not when the route is made, so a test can
    // change the next answer by assigning it between two starts.
    server_->Handle("GET", "/songdata", [](const httplib::Request&, httplib::Response& res) {
      ++requests_;
      res.set_content(catalogue_test::BundleText({{"Assets/Data/songdata.asset", "json", *served_}}),
                      "application/octet-stream");
    });
    server_->Handle("GET", "/missing", [](const httplib::Request&, httplib::Response& res) {
      // Failed requests are counted too, so a test can tell a retry from no request at all.
      ++requests_;
      res.status = 404;
      res.set_content("<html>gone</html>", "text/html");
    });
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    CatalogueWorld::SetUp();
    // The server and this counter live for the whole suite, so the count has to restart for each
    // test.
    requests_ = 0;
    *served_ = CatalogueJson({"net1", "net2"});
    // Expiry is judged by the wall clock. With a fixed start the tests move through it in exact
    // hours; the base fixture's TearDown restores the real clock.
    engine::WallClock::Fake({2026, 6, 1, 9, 0, 0});
    GameConstants::ISCLLAPI = 1;
    // With 0 here the loader leaves out the expiry check and the request, as the switched-off test
    // shows.
    GameConstants::ETLSD = 1;
    // The query carries a marker word, so the tests can check that no part of it reaches the log.
    GameConstants::SONGDTURL = server_->url("/songdata?key=secret");
    builtIn_ = SongData::FromJson(nlohmann::json::parse(CatalogueJson({"builtin"})));
    // Hooks are held while the objects are put together, so isLoad and the built-in catalogue are
    // in place before the components' own start-up code runs.
    engine::World::Current()->BuildWithHooksHeld([&] {
      engine::GameObject* process = engine::GameObject::New("Process");
      process->AddComponent<RemoteConfig>()->isLoad = true;
      process->AddComponent<LevelController>()->songData = builtIn_;
      process->AddComponent<ApplicationClient>();
      return process;
    });
  }

  // One start of the game: a new loader, run until its step has ended.
  void StartGame() {
    // The flag is static and would carry over from the start before. The LevelController is not
    // rebuilt, so the catalogue an earlier start installed remains installed.
    SongDataLoaderController::isDownloaded = false;
    auto* loader = engine::GameObject::New("Loader")->AddComponent<SongDataLoaderController>();
    loader->defaultSongData = builtIn_;
    // Guards the wait: if the loader were destroyed early, the condition would stay false and the
    // assertion would fail at the frame bound, instead of a dead pointer being read.
    engine::Ref<SongDataLoaderController> ref(loader);
    ASSERT_TRUE(app_.RunUntil([&] { return ref && ref->HasEnded(); }, 1'000'000));
    // Removed, with a frame for the removal to take effect, so that the next start does not meet
    // the old loader.
    engine::Destroy(loader->gameObject());
    app_.RunFrame();
  }

  // Ids of the catalogue the game would use now, in list order, wherever it came from: built in,
  // cached or downloaded.
  std::vector<std::string> InstalledIds() const {
    std::vector<std::string> ids;
    for (const auto& song : LevelController::ins->songData->listSong) ids.push_back(song->id);
    return ids;
  }
  fs::path CachedFile() const { return SongData::AbsoluteCachedSongDataAssetPath(); }

  inline static engine::testing::HttpTestServer* server_ = nullptr;
  // Atomic because the server's handlers count up while the test reads it.
  inline static std::atomic<int> requests_{0};
  // A plain string without a lock: assign it between starts, not while a download runs.
  inline static std::string* served_ = new std::string;
  std::shared_ptr<SongData> builtIn_;
};

TEST_F(CatalogueDownload, DownloadsOnceThenUsesTheCacheUntilItExpires) {
  StartGame();
  EXPECT_TRUE(app_.logs().Contains("Expired: True"));
  EXPECT_EQ(requests_, 1);
  EXPECT_TRUE(fs::exists(CachedFile()));
  EXPECT_EQ(InstalledIds(), (std::vector<std::string>{"net1", "net2"}));
  for (const auto& line : app_.logs().lines()) EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;

  *served_ = CatalogueJson({"newer"});
  // The server already offers "newer", so an unwanted request would show in the ids as well as in
  // the count.
  engine::WallClock::Advance(10 * 3600);
  app_.logs().Clear();
  StartGame();
  EXPECT_TRUE(app_.logs().Contains("Expired: False"));
  EXPECT_EQ(requests_, 1) << "10 h: the cached copy, no request";
  EXPECT_EQ(InstalledIds(), (std::vector<std::string>{"net1", "net2"}));

  // 10 h and 39 h make 49 h since the first download. The cached copy is good at 10 h and expired
  // at 49 h, so the limit lies between the two.
  engine::WallClock::Advance(39 * 3600);
  StartGame();
  EXPECT_TRUE(app_.logs().Contains("Remove expired song data"));
  EXPECT_EQ(requests_, 2) << "49 h: fetched again";
  EXPECT_EQ(InstalledIds(), std::vector<std::string>{"newer"});
}

TEST_F(CatalogueDownload, SwitchedOffTheBuiltInCatalogueStays) {
  GameConstants::ETLSD = 0;
  StartGame();
  // The step reports itself done even though nothing was fetched.
  EXPECT_TRUE(SongDataLoaderController::isDownloaded);
  EXPECT_EQ(requests_, 0);
  EXPECT_FALSE(app_.logs().Contains("Expired:"));
  EXPECT_EQ(InstalledIds(), std::vector<std::string>{"builtin"});
}

TEST_F(CatalogueDownload, AFailedDownloadWritesNothingAndTheNextStartTriesAgain) {
  GameConstants::SONGDTURL = server_->url("/missing?key=secret");
  StartGame();
  // The expected line ends at the path: the address is logged without its query.
  EXPECT_EQ(app_.logs().Count(LogLevel::Error, "Load song data failed: " + server_->url("/missing")), 1);
  EXPECT_FALSE(app_.logs().Contains("secret"));
  EXPECT_FALSE(fs::exists(CachedFile()));
  EXPECT_EQ(InstalledIds(), std::vector<std::string>{"builtin"});

  engine::WallClock::Advance(3600);
  StartGame();
  EXPECT_EQ(requests_, 2) << "not expired, but the file is missing";
}

TEST_F(CatalogueDownload, ACachedFileThatIsNoCatalogueBundleIsThrownAway) {
  catalogue_test::WriteFile(CachedFile(), "not a bundle");
  // A time entry of this very minute makes the bad file count as fresh; without it the file would
  // be removed as expired and never be read as the cache.
  engine::PreferenceStore::Default().SetString("CachedSongDataKey", engine::FormatInvariantMinute(engine::WallClock::LocalNow()));
  StartGame();
  EXPECT_EQ(requests_, 0) << "the file answered as the cache";
  EXPECT_EQ(InstalledIds(), std::vector<std::string>{"builtin"});
  EXPECT_FALSE(fs::exists(CachedFile()));
  // File and time entry go together, so the next start finds no cache and downloads again instead
  // of failing on the same file.
  EXPECT_FALSE(engine::PreferenceStore::Default().FindString("CachedSongDataKey").has_value());

  StartGame();
  EXPECT_EQ(requests_, 1) << "the next start downloads again";
  EXPECT_EQ(InstalledIds(), (std::vector<std::string>{"net1", "net2"}));
}

TEST_F(CatalogueDownload, UnsafeSongIdsAreDroppedAndAnEmptyCatalogueRefused) {
  *served_ = R"({"listSong": [{"id": "../x"}, {"id": "a/b"}, {"id": ""}, {"id": "kept"}]})";
  StartGame();
  EXPECT_EQ(InstalledIds(), std::vector<std::string>{"kept"});
  // Three of the four ids are dropped with a warning: one that climbs a folder, one with a
  // separator and an empty one.
  EXPECT_EQ(app_.logs().Count(LogLevel::Warning, "dropped"), 3);

  *served_ = R"({"listSong": [{"id": "../x"}, {"id": "a/b"}]})";
  // Without this the second start would read the copy cached by the first and never see the new
  // answer.
  fs::remove(CachedFile());
  StartGame();
  // Both ids of the second answer are dropped, which leaves no song; such a catalogue is neither
  // installed nor kept on disk.
  EXPECT_EQ(InstalledIds(), std::vector<std::string>{"kept"}) << "refused: the installed catalogue stays";
  EXPECT_FALSE(fs::exists(CachedFile()));
}

// Every broken or hostile answer keeps the built-in catalogue and logs the
// failure line once; only a good one (also through a redirect) installs.
// An older cached catalogue is in place for every row, but it has expired,
// and the loader removes an expired copy before it downloads by design.
TEST_F(CatalogueDownload, HostileAnswersKeepTheBuiltInCatalogue) {
  using hostile_test::Answer;
  hostile_test::Lower();
  const std::string older = catalogue_test::BundleText({{"Assets/Data/songdata.asset", "json", CatalogueJson({"older"})}});
  hostile_test::HostileServers servers(
      catalogue_test::BundleText({{"Assets/Data/songdata.asset", "json", CatalogueJson({"net1", "net2"})}}));
  for (Answer answer : hostile_test::kAllAnswers) {
    SCOPED_TRACE(hostile_test::Name(answer));
    GameConstants::SONGDTURL = servers.Url(answer);
    // A row that succeeds installs net1 and net2, so the built-in catalogue is put back before
    // each row.
    LevelController::ins->songData = builtIn_;
    catalogue_test::WriteFile(CachedFile(), older);
    // A file without a time entry counts as expired. The loader therefore deletes the older copy
    // first, and a failed row ends with "builtin" and not with "older".
    engine::PreferenceStore::Default().DeleteKey("CachedSongDataKey");
    app_.logs().Clear();

    StartGame();
    // The line names the address first asked for on the main server, without a query.
    const std::string failed = "Load song data failed: " + servers.main.url(hostile_test::HostileServers::Path(answer));
    EXPECT_FALSE(fs::exists(CachedFile().string() + ".part"));
    if (hostile_test::Succeeds(answer)) {
      EXPECT_EQ(InstalledIds(), (std::vector<std::string>{"net1", "net2"}));
      EXPECT_EQ(app_.logs().Count(LogLevel::Error, "Load song data failed"), 0);
      EXPECT_TRUE(fs::exists(CachedFile()));
    } else {
      EXPECT_EQ(InstalledIds(), std::vector<std::string>{"builtin"});
      EXPECT_EQ(app_.logs().Count(LogLevel::Error, failed), 1) << "the failure line, once";
      // The downloader logs a cause of its own besides the loader's line, possibly more than once,
      // so this is a lower bound while the line above is exact.
      EXPECT_GE(app_.logs().Count(LogLevel::Error, hostile_test::DownloaderFailure(answer)), 1);
      EXPECT_FALSE(fs::exists(CachedFile())) << "nothing of the answer is kept";
    }
  }
}

}  // namespace
