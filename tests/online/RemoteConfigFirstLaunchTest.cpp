#include <gtest/gtest.h>

#include <fstream>

#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "online/RemoteConfig.h"

namespace {

TEST(RemoteConfigFirstLaunch, TheFirstLaunchTunablesTakeTheirRemoteValues) {
  engine::testing::HeadlessEngine app;
  std::ofstream(app.dataFolder() / "remote_config.json")
      << R"({"TUTOSID": "tutorial", "IGTSGIFT": "0", "OBOXT": "2.5", "ISOPNINTU": 0})";
  auto* config = engine::GameObject::New("Remote")->AddComponent<RemoteConfig>();
  app.RunFrames(3);
  ASSERT_TRUE(config->isLoad);
  EXPECT_EQ(GameConstants::TUTOSID, "tutorial");
  EXPECT_EQ(GameConstants::IGTSGIFT, 0);
  EXPECT_FLOAT_EQ(GameConstants::OBOXT, 2.5f);
  EXPECT_EQ(GameConstants::ISOPNINTU, 0);
  EXPECT_EQ(engine::PreferenceStore::Default().GetString("OBOXT"), "2.5");
}

TEST(RemoteConfigFirstLaunch, AbsentOrUnreadableValuesKeepTheDefaults) {
  engine::testing::HeadlessEngine app;
  std::ofstream(app.dataFolder() / "remote_config.json") << R"({"OBOXT": "wide", "ISOPNINTU": "1.5"})";
  auto* config = engine::GameObject::New("Remote")->AddComponent<RemoteConfig>();
  app.RunFrames(3);
  ASSERT_TRUE(config->isLoad);
  EXPECT_EQ(GameConstants::TUTOSID, "");
  EXPECT_EQ(GameConstants::IGTSGIFT, 1);
  EXPECT_FLOAT_EQ(GameConstants::OBOXT, 1.5f);
  EXPECT_EQ(GameConstants::ISOPNINTU, 1);
}

}  // namespace
