/*
 * Retrieves asset packs frame by frame in a headless engine, from a folder or from a loopback HTTP
 * server, and checks the statuses passed through, the error codes and the files left on disk. A
 * test configures the service, asks for a pack and then steps frames, since a request moves
 * forward as frames run. Downloaded packs are copied to the engine's data folder, while
 * install-time packs are opened where they lie. Cancelled and failed requests must leave no copy
 * behind.
 */
#include "engine/assets/AssetPackService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "AssetsTestSupport.h"
#include "engine/assets/AssetWorker.h"
#include "engine/assets/TextAsset.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/HttpTestServer.h"

namespace {

using engine::AssetPackError;
using engine::AssetPackRequest;
using engine::AssetPackService;
using engine::AssetPackStatus;

class AssetPackServiceTest : public ::testing::Test {
 protected:
  // Packs the sample bundle into the folder that acts as the store. Its bytes are kept so that the
  // HTTP handlers can serve them and the tests can compare the downloaded copy with them.
  void SetUp() override {
    std::filesystem::create_directories(source_);
    assets_test::PackThreeAssets(temp_, source_ / "extras.bundle");
    bundleBytes_ = assets_test::ReadAll(source_ / "extras.bundle");
  }

  AssetPackService& packs() { return AssetPackService::Get(); }
  void UseFolder() { packs().Configure({.folder = source_}); }

  // One frame, then lets background copies and opens finish so their
  // results arrive at the next frame: deterministic for folder packs.
  void Step() {
    // The frame comes first, so a result finished by the wait below is not seen until the next
    // Step. This lets a caller observe the statuses one after another.
    engine_.RunFrame();
    engine_.world().Service<engine::AssetWorker>().WaitIdle();
  }
  // Steps until done; loopback sockets need real time, so this also sleeps a
  // little between frames (the cap only stops a broken request from hanging).
  std::vector<AssetPackStatus> RunToEnd(const std::shared_ptr<AssetPackRequest>& r) {
    // Begins with the status at the time of the call and adds an entry when it has changed after a
    // Step. Repeats are merged, and a status that came and went within one Step would not show.
    std::vector<AssetPackStatus> seen{r->status()};
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!r->isDone() && std::chrono::steady_clock::now() < deadline) {
      Step();
      if (seen.back() != r->status()) seen.push_back(r->status());
      if (!r->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The ASSERT macros return without a value, so they cannot be used in a function that returns
    // the list.
    EXPECT_TRUE(r->isDone());
    return seen;
  }
  std::filesystem::path downloaded(const std::string& name) const {
    return engine_.dataFolder() / "packs" / (name + ".bundle");
  }

  engine::testing::HeadlessEngine engine_;
  assets_test::TempFolder temp_;
  // Built from temp_, so it must stay declared after it.
  std::filesystem::path source_ = temp_ / "store";
  std::vector<uint8_t> bundleBytes_;
};

TEST_F(AssetPackServiceTest, RetrievesAPackFromAFolder) {
  UseFolder();
  EXPECT_FALSE(packs().IsPackDownloaded("extras"));
  auto request = packs().RetrievePack("extras");
  // Asking for a pack does not start the work inside the call. The request is still Pending until
  // a frame runs.
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->status(), AssetPackStatus::Pending);

  auto seen = RunToEnd(request);
  EXPECT_EQ(seen, (std::vector{AssetPackStatus::Pending, AssetPackStatus::Downloading, AssetPackStatus::Retrieving,
                               AssetPackStatus::Completed}));
  EXPECT_EQ(request->error(), AssetPackError::None);
  EXPECT_FLOAT_EQ(request->progress(), 1.0f);
  EXPECT_EQ(request->bytesDownloaded(), bundleBytes_.size());
  ASSERT_TRUE(request->assetBundle());
  EXPECT_EQ(request->assetBundle()->GetAllAssetNames().size(), 3u);
  EXPECT_TRUE(packs().IsPackDownloaded("extras"));
  EXPECT_EQ(assets_test::ReadAll(downloaded("extras")), bundleBytes_);

  // Retrieving again neither copies nor reopens while the bundle is loaded.
  std::filesystem::remove(source_ / "extras.bundle");
  auto again = packs().RetrievePack("extras");
  RunToEnd(again);
  EXPECT_EQ(again->assetBundle(), request->assetBundle());
}

TEST_F(AssetPackServiceTest, RetrievesAPackFromTheLoopbackServer) {
  engine::testing::HttpTestServer server;
  server.Handle("GET", "/packs/extras.bundle", [this](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(bundleBytes_.begin(), bundleBytes_.end()), "application/octet-stream");
  });
  // With this base the pack name "extras" becomes /packs/extras.bundle, the path handled above.
  packs().Configure({.baseUrl = server.url("/packs/")});

  auto request = packs().RetrievePack("extras");
  RunToEnd(request);
  ASSERT_EQ(request->status(), AssetPackStatus::Completed) << request->errorMessage();
  ASSERT_TRUE(request->assetBundle());
  // Loads an asset as well, so the downloaded file is shown to open and decode.
  EXPECT_TRUE(request->assetBundle()->LoadAsset<engine::TextAsset>("welcome"));
  EXPECT_EQ(assets_test::ReadAll(downloaded("extras")), bundleBytes_);

  // No handler is registered for this name. The failure must be reported as NotFound, and no
  // partial or error-page file may stay in the data folder.
  auto missing = packs().RetrievePack("absent");
  RunToEnd(missing);
  EXPECT_EQ(missing->status(), AssetPackStatus::Failed);
  EXPECT_EQ(missing->error(), AssetPackError::NotFound);
  EXPECT_FALSE(std::filesystem::exists(downloaded("absent")));
}

TEST_F(AssetPackServiceTest, WaitsForWifiUntilCellularIsConfirmed) {
  packs().Configure({.folder = source_, .wifiAvailable = false, .cellularAllowed = false});
  auto request = packs().RetrievePack("extras");
  // Several frames, to show that the request stays in this state and does not just pass through
  // it.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(request->status(), AssetPackStatus::WaitingForWifi);
  EXPECT_FALSE(request->isDone());

  // The answer is set before the question is asked. The confirmation then completes on the next
  // frame, not inside the call.
  packs().SetCellularConfirmationAnswer(false);
  auto refused = packs().RequestCellularDataConfirmation();
  EXPECT_FALSE(refused->isDone());
  Step();
  ASSERT_TRUE(refused->isDone());
  EXPECT_FALSE(refused->allowed());
  // A refusal leaves the pack waiting. It neither fails nor cancels the request, so a later
  // consent can still resume it.
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(request->status(), AssetPackStatus::WaitingForWifi);

  packs().SetCellularConfirmationAnswer(true);
  auto allowed = packs().RequestCellularDataConfirmation();
  Step();
  ASSERT_TRUE(allowed->isDone());
  EXPECT_TRUE(allowed->allowed());
  // The same request goes on to completion after the consent, without a second RetrievePack.
  RunToEnd(request);
  EXPECT_EQ(request->status(), AssetPackStatus::Completed);
}

TEST_F(AssetPackServiceTest, WifiComingBackResumesAWaitingPack) {
  // cellularAllowed keeps its default here, and the pack still waits for Wi-Fi.
  packs().Configure({.folder = source_, .wifiAvailable = false});
  auto request = packs().RetrievePack("extras");
  Step();
  EXPECT_EQ(request->status(), AssetPackStatus::WaitingForWifi);
  packs().SetWifiAvailable(true);
  RunToEnd(request);
  EXPECT_EQ(request->status(), AssetPackStatus::Completed);
}

TEST_F(AssetPackServiceTest, CancelEndsTheRequestAsCancelledAndLeavesNoFile) {
  // While waiting for Wi-Fi.
  packs().Configure({.folder = source_, .wifiAvailable = false});
  auto waiting = packs().RetrievePack("extras");
  Step();
  // Takes effect inside the call: the three checks below run without a frame in between.
  waiting->Cancel();
  EXPECT_TRUE(waiting->isDone());
  EXPECT_EQ(waiting->status(), AssetPackStatus::Cancelled);
  EXPECT_EQ(waiting->error(), AssetPackError::Cancelled);

  // While a folder copy is in flight.
  packs().SetWifiAvailable(true);
  auto copying = packs().RetrievePack("extras");
  // A plain frame, not Step, because Step would also wait for the copy to finish and leave nothing
  // in flight to cancel.
  engine_.RunFrame();
  ASSERT_EQ(copying->status(), AssetPackStatus::Downloading);
  copying->Cancel();
  // Gives the background copy time to finish and be delivered. Its late result must not turn the
  // cancelled request into a completed one or leave the pack marked as downloaded.
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(copying->status(), AssetPackStatus::Cancelled);
  EXPECT_FALSE(copying->assetBundle());
  EXPECT_FALSE(packs().IsPackDownloaded("extras"));
}

TEST_F(AssetPackServiceTest, CancelStopsAnHttpDownload) {
  engine::testing::HttpTestServer server;
  // Shared between the test and the server's handler, which can run on another thread, hence the
  // atomics.
  std::atomic<bool> release{false};
  std::atomic<bool> asked{false};
  server.Handle("GET", "/extras.bundle", [&](const httplib::Request&, httplib::Response& res) {
    asked = true;
    // Limits how long the handler can block, so a test that stops early does not hold the server
    // up for more than about five seconds.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!release && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    res.set_content(std::string(bundleBytes_.begin(), bundleBytes_.end()), "application/octet-stream");
  });
  packs().Configure({.baseUrl = server.url("")});
  auto request = packs().RetrievePack("extras");
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Steps until the server has received the request, so that the cancel hits a download already
  // under way and not one that is still queued.
  while (!asked && std::chrono::steady_clock::now() < deadline) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(asked);
  EXPECT_EQ(request->status(), AssetPackStatus::Downloading);
  request->Cancel();
  // Set after the cancel, so the full response arrives for a request that has already ended. The
  // steps that follow give it the chance to be written to disk, which must not happen.
  release = true;
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(request->status(), AssetPackStatus::Cancelled);
  EXPECT_FALSE(std::filesystem::exists(downloaded("extras")));
}

TEST_F(AssetPackServiceTest, FailuresCarryTheirErrorCode) {
  assets_test::WriteFile(source_ / "broken.bundle", "not a zip at all");
  struct Case {
    const char* pack;
    engine::AssetPackConfig config;
    AssetPackError expected;
  };
  // In order: a pack the store lacks, a bundle larger than the 16 bytes of free storage, a file
  // that is no zip, a name that would climb out of the folder, and a configuration with neither a
  // folder nor a server address. The last two are refused as invalid requests, not reported as
  // missing packs.
  const Case cases[] = {
      {"absent", {.folder = source_}, AssetPackError::NotFound},
      {"extras", {.folder = source_, .freeStorageBytes = 16}, AssetPackError::InsufficientStorage},
      {"broken", {.folder = source_}, AssetPackError::InvalidBundle},
      {"../escape", {.folder = source_}, AssetPackError::InvalidRequest},
      {"extras", {}, AssetPackError::InvalidRequest},
  };
  for (const Case& c : cases) {
    // Each case brings a whole configuration, so the 16-byte limit of the second does not carry
    // over to the third.
    packs().Configure(c.config);
    auto request = packs().RetrievePack(c.pack);
    RunToEnd(request);
    EXPECT_EQ(request->status(), AssetPackStatus::Failed) << c.pack;
    EXPECT_EQ(request->error(), c.expected) << c.pack << ": " << request->errorMessage();
    EXPECT_FALSE(request->errorMessage().empty());
    EXPECT_FALSE(packs().IsPackDownloaded(c.pack)) << c.pack;  // a damaged download is not kept
  }
}

TEST_F(AssetPackServiceTest, InstallTimePacksAreReadInPlace) {
  UseFolder();
  packs().RegisterPack("extras", engine::AssetPackDelivery::InstallTime);
  // True before a retrieval has been asked for, because the file in the store counts as the
  // installed one.
  EXPECT_TRUE(packs().IsPackDownloaded("extras"));
  EXPECT_EQ(packs().PackLocation("extras"), source_ / "extras.bundle");
  auto request = packs().RetrievePack("extras");
  auto seen = RunToEnd(request);
  // There is no Downloading step, as nothing has to be copied.
  EXPECT_EQ(seen, (std::vector{AssetPackStatus::Pending, AssetPackStatus::Retrieving, AssetPackStatus::Completed}));
  EXPECT_TRUE(request->assetBundle());
  EXPECT_FALSE(std::filesystem::exists(downloaded("extras")));
  EXPECT_FALSE(packs().RemovePack("extras"));  // shipped files are not ours to delete
}

TEST_F(AssetPackServiceTest, FastFollowPacksDownloadWithoutBeingAsked) {
  UseFolder();
  packs().RegisterPack("extras", engine::AssetPackDelivery::FastFollow);
  // These frames alone bring the pack in. RetrievePack comes later and finds the file in place, so
  // it goes from Pending straight to Retrieving.
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_TRUE(packs().IsPackDownloaded("extras"));
  auto request = packs().RetrievePack("extras");
  auto seen = RunToEnd(request);
  EXPECT_EQ(seen, (std::vector{AssetPackStatus::Pending, AssetPackStatus::Retrieving, AssetPackStatus::Completed}));
  ASSERT_TRUE(request->assetBundle());

  EXPECT_TRUE(packs().RemovePack("extras"));
  // Removing the pack also unloads its bundle, even though the request still holds a pointer to
  // it.
  EXPECT_FALSE(request->assetBundle()->isLoaded());
  EXPECT_FALSE(packs().IsPackDownloaded("extras"));
}

}  // namespace
