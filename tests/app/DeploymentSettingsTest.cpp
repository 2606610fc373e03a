// Deployment settings: repository file, built-in values, environment
// overrides, and the links GameConstants builds from them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <optional>
#include <string>

#include "ScopedEnv.h"
#include "app/DeploymentSettings.h"
#include "app/GameConstants.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"
#include "engine/store/AppPaths.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/LogCapture.h"

namespace {

// Checks which source a deployment setting is taken from: the environment first, then the file,
// then the built-in value. Tests load from a file in a scratch folder, from a path that does not
// exist, or with no path, which reads the content folder's file once per world. This list drives
// both the clearing of the environment before each test and the comparison of the shipped file
// with the built-in values, so a setting missing from it gets neither.
const char* const kKeys[] = {"PACKAGE_ID",        "STORE_URL_BASE", "CHAT_INVITE_URL",    "SOCIAL_PAGE_URL",
                             "VIDEO_CHANNEL_URL", "PACKAGE_PATH",   "ANALYTICS_GAME_KEY", "ANALYTICS_SECRET_KEY",
                             "CLOUD_FUNCTIONS_URL", "CLOUD_TOKEN", "SUPPORTER_CLOUD_TOKEN", "BACKEND_TIMEOUT_SECONDS",
                             "BACKEND_MAX_ANSWER_BYTES"};


class DeploymentSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No GAME_ variable from the shell may leak into the expectations.
    for (const char* key : kKeys) cleared_.emplace_back(std::string("GAME_") + key, nullptr);
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("deployment-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path Write(const std::string& text) {
    auto file = folder_ / "deployment.json";
    // Opening the stream truncates the file, so a second call replaces the first text. The
    // temporary stream closes at the end of the statement, so the text is on disk before the path
    // is returned.
    std::ofstream(file) << text;
    return file;
  }
  // No test creates this file, so loading it leaves only the built-in values and the environment.
  std::filesystem::path Missing() const { return folder_ / "absent.json"; }

  // Keeps the variables cleared until the fixture is destroyed, which is after TearDown. A list
  // builds its entries in place and does not move them as it grows.
  std::list<ScopedEnv> cleared_;
  std::filesystem::path folder_;
};

}  // namespace

TEST_F(DeploymentSettingsTest, RepositoryFileHoldsTheBuiltInValuesAndNoAnalyticsKeys) {
  engine::testing::LogCapture logs;
  const DeploymentSettings repository = DeploymentSettings::Load();
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 0) << "the shipped file reads cleanly";
  const DeploymentSettings builtIn = DeploymentSettings::Load(Missing());
  for (const char* key : kKeys) EXPECT_EQ(repository.Get(key), builtIn.Get(key)) << key;

  EXPECT_EQ(repository.PackageId(), "com.example.rhythmbattle");
  EXPECT_EQ(repository.StoreUrl(), "https://store.example.com/store/apps/details?id=com.example.rhythmbattle");
  EXPECT_EQ(repository.AnalyticsGameKey(), "");
  EXPECT_EQ(repository.AnalyticsSecretKey(), "");
  // A search with rfind from position 0 can match only at the very start, so a result of 0 means
  // the link begins with the scheme.
  for (const std::string& link : {repository.ChatInviteUrl(), repository.SocialPageUrl(), repository.VideoChannelUrl()})
    EXPECT_EQ(link.rfind("https://", 0), 0u) << link;
}

TEST_F(DeploymentSettingsTest, EnvironmentOverridesFileWhichOverridesBuiltIn) {
  // Each setting stands for one case: the package id is in both file and environment, the chat
  // invite only in the file, and the social page in neither.
  auto file = Write(R"({"PACKAGE_ID": "com.file.pkg", "CHAT_INVITE_URL": "https://chat.file/x",
                        "ANALYTICS_GAME_KEY": "filegamekey1"})");
  ScopedEnv package("GAME_PACKAGE_ID", "com.env.pkg");
  ScopedEnv emptied("GAME_ANALYTICS_GAME_KEY", "");  // set but empty still wins

  const DeploymentSettings settings = DeploymentSettings::Load(file);
  EXPECT_EQ(settings.PackageId(), "com.env.pkg");
  EXPECT_EQ(settings.ChatInviteUrl(), "https://chat.file/x");
  EXPECT_EQ(settings.AnalyticsGameKey(), "");
  EXPECT_EQ(settings.SocialPageUrl(), DeploymentSettings::Load(Missing()).SocialPageUrl());
  EXPECT_EQ(settings.Get("NOT_A_SETTING"), "");
}

TEST_F(DeploymentSettingsTest, TheAnswerLimitIsAWholeNumberOfBytesWithinTheEnginesOwn) {
  EXPECT_EQ(DeploymentSettings::Load().BackendMaxAnswerBytes(), 1u << 20);
  struct Case {
    const char* set;
    uint64_t bytes;
  };
  // The largest accepted value is 268435456, which is 2 to the power 28. One byte more is not cut
  // down to that limit but falls back to the default of 1048576, as do zero, negative, fractional,
  // empty and non-numeric texts.
  for (const Case& c : {Case{"4096", 4096}, Case{"268435456", 268435456}, Case{"268435457", 1u << 20},
                        Case{"0", 1u << 20}, Case{"-5", 1u << 20}, Case{"1.5", 1u << 20}, Case{"", 1u << 20},
                        Case{"lots", 1u << 20}}) {
    SCOPED_TRACE(c.set);
    ScopedEnv limit("GAME_BACKEND_MAX_ANSWER_BYTES", c.set);
    EXPECT_EQ(DeploymentSettings::Load(Missing()).BackendMaxAnswerBytes(), c.bytes);
  }
}

TEST_F(DeploymentSettingsTest, PackageIdFromTheEnvironmentReachesTheStoreUrl) {
  ScopedEnv package("GAME_PACKAGE_ID", "com.test.x");
  // The constants are filled from the settings at this call, so the variable has to be set before
  // it.
  GameConstants::ResetToDefaults();
  const std::string suffix = "?id=com.test.x";
  // Stops the test if the address is shorter than the suffix; the subtraction below would wrap
  // round and substr would throw.
  ASSERT_GE(GameConstants::STORE_URL.size(), suffix.size());
  EXPECT_EQ(GameConstants::STORE_URL.substr(GameConstants::STORE_URL.size() - suffix.size()), suffix);

  // Set after the reset above, so only the creation of the new world can carry it into the
  // constants.
  ScopedEnv chat("GAME_CHAT_INVITE_URL", "https://chat.test/invite");
  engine::testing::HeadlessEngine app;  // a new world resets from the settings too
  EXPECT_EQ(GameConstants::CSDISU, "https://chat.test/invite");
  EXPECT_EQ(GameConstants::STORE_URL, "https://store.example.com/store/apps/details?id=com.test.x");
}

TEST_F(DeploymentSettingsTest, BadFilesFallBackWithoutLoggingAnyValue) {
  struct Case {
    const char* name;
    std::string text;
  };
  const std::string secret = "s3cr3tVALUE0123456789abcdefghijk";
  // Each text fails at a later stage than the one before: the first lacks its closing brace, the
  // second parses but is an array, and the third is an object whose value is an array.
  for (const Case& c : {Case{"not JSON", "{\"ANALYTICS_SECRET_KEY\": \"" + secret + "\""},
                        Case{"not an object", "[\"" + secret + "\"]"},
                        Case{"value not a text", "{\"ANALYTICS_SECRET_KEY\": [\"" + secret + "\"]}"}}) {
    // A new capture for each file, so the single warning expected is that file's own.
    engine::testing::LogCapture logs;
    const DeploymentSettings settings = DeploymentSettings::Load(Write(c.text));
    EXPECT_EQ(settings.AnalyticsSecretKey(), "") << c.name;
    EXPECT_EQ(settings.PackageId(), "com.example.rhythmbattle") << c.name;
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1) << c.name;
    EXPECT_FALSE(logs.Contains(secret)) << c.name;
  }

  engine::testing::LogCapture logs;
  const DeploymentSettings settings = DeploymentSettings::Load(Write(R"({"PACKAGE_ID": "com.ok", "TYPO_KEY": "v"})"));
  EXPECT_EQ(settings.PackageId(), "com.ok") << "the known keys of a file with an unknown one still apply";
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning, "TYPO_KEY"), 1);
}

TEST_F(DeploymentSettingsTest, PackagePathDefaultsToTheStreamingFolder) {
  engine::testing::HeadlessEngine app;
  EXPECT_EQ(DeploymentSettings::Load(Missing()).PackagePath(), engine::AppPaths::streamingAssetsPath().string());
  ScopedEnv path("GAME_PACKAGE_PATH", "/opt/game/package");
  EXPECT_EQ(DeploymentSettings::Load(Missing()).PackagePath(), "/opt/game/package");
}

// A request asks for several settings: the file is read by the first call
// of a world, and a later world reads it again; the environment applies on
// every call.
TEST_F(DeploymentSettingsTest, TheContentFileIsReadOncePerWorld) {
  std::filesystem::create_directories(folder_ / "config");
  const auto write = [&](const std::string& package) {
    // The raw strings supply the quotes and braces around the name, so com.first gives
    // {"PACKAGE_ID": "com.first"}.
    std::ofstream(folder_ / "config" / "deployment.json") << R"({"PACKAGE_ID": ")" << package << R"("})";
  };
  // The content root outlives a world, so the old one is kept and put back at the end; otherwise
  // later tests would look in a folder that TearDown has removed.
  const std::filesystem::path previousRoot = engine::Resources::contentRoot();
  engine::Resources::set_contentRoot(folder_);
  write("com.first");
  {
    engine::testing::HeadlessEngine app;
    EXPECT_EQ(DeploymentSettings::Load().PackageId(), "com.first");
    // The file on disk now differs from what this world has read, which lets the next load show
    // that it did not go back to the disk.
    write("com.second");
    EXPECT_EQ(DeploymentSettings::Load().PackageId(), "com.first") << "no second read in the world";
    ScopedEnv package("GAME_PACKAGE_ID", "com.environment");
    EXPECT_EQ(DeploymentSettings::Load().PackageId(), "com.environment");
  }
  {
    // The override ended with the block above, so the id seen here comes from the file, read
    // afresh by the new world.
    engine::testing::HeadlessEngine app;
    EXPECT_EQ(DeploymentSettings::Load().PackageId(), "com.second");
  }
  engine::Resources::set_contentRoot(previousRoot);
}
