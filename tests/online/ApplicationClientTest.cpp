// The application client's instance rule and its clients, and the remote
// configuration's first load of the catalogue keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "online/ApplicationClient.h"
#include "online/IAssetClient.h"
#include "online/IFileDownloaderClient.h"
#include "online/RemoteConfig.h"

namespace {

namespace fs = std::filesystem;

// Creates the object and its client inside one BuildWithHooksHeld call and hands back the
// component. The tests read ApplicationClient::Instance right after this returns, with no frame in
// between, so the client has to be registered by then.
ApplicationClient* MakeClient(const char* name) {
  return engine::World::Current()->BuildWithHooksHeld(
      [name] { return engine::GameObject::New(name)->AddComponent<ApplicationClient>(); });
}

TEST(ApplicationClientTest, TheFirstInstanceServesAndKeepsItsClients) {
  engine::testing::HeadlessEngine app;
  // The leftover must exist before the first client does, since it is checked straight after
  // MakeClient.
  const fs::path leftover = app.dataFolder() / "Cached" / "tmp" / "download-1";
  fs::create_directories(leftover.parent_path());
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before the client starts.
  std::ofstream(leftover) << "old";

  ApplicationClient* first = MakeClient("First");
  EXPECT_EQ(ApplicationClient::Instance.get(), first);
  EXPECT_FALSE(fs::exists(leftover)) << "the temporary download folder is emptied";
  IAssetClient& assets = first->AssetClient();
  EXPECT_EQ(&first->AssetClient(), &assets);
  EXPECT_EQ(&first->FileDownloaderClient(), &first->FileDownloaderClient());

  // The returned pointer is dropped because this client does not survive. Its object stays until
  // the end of the frame, hence RunFrame before the checks.
  MakeClient("Second");
  app.RunFrame();
  EXPECT_EQ(ApplicationClient::Instance.get(), first);
  EXPECT_EQ(engine::Find("Second"), nullptr) << "a second instance destroys its object";
  EXPECT_EQ(&first->AssetClient(), &assets);
}

TEST(RemoteConfigTest, TheFirstReadyFrameLoadsTheCatalogueKeys) {
  engine::testing::HeadlessEngine app;
  std::ofstream(app.dataFolder() / "remote_config.json")
      << R"({"ISCLLAPI": "1", "ETLSD": 1, "SONGDTURL": "http://127.0.0.1:9/songdata", "NHEXSONG": "soon"})";
  auto* config = engine::GameObject::New("Remote")->AddComponent<RemoteConfig>();
  int loads = 0;
  // Added before any frame runs, so the first load cannot be missed. The three frames that follow
  // would also expose a repeated load, as the count has to stay at 1.
  const engine::Subscription listening = config->onRemoteConfigLoad.Add([&] { ++loads; });
  EXPECT_FALSE(config->isLoad);
  app.RunFrames(3);
  EXPECT_TRUE(config->isLoad);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(GameConstants::ISCLLAPI, 1);
  EXPECT_EQ(GameConstants::ETLSD, 1);
  EXPECT_EQ(GameConstants::SONGDTURL, "http://127.0.0.1:9/songdata");
  EXPECT_EQ(GameConstants::NHEXSONG, 48) << "a value that does not parse keeps the field";
  EXPECT_EQ(engine::PreferenceStore::Default().GetString("ETLSD"), "1") << "cached under its key";
}

}  // namespace
