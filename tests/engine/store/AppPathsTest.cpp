/*
 * Checks how the data and streaming folders are resolved from the environment, from explicit
 * setters and from the current World. Worlds live in blocks, so that leaving a block ends the
 * settings made in it and the next World starts from the defaults. ScopedEnv redirects
 * XDG_DATA_HOME and HOME into a TempFolder, so these lookups do not touch the real user folders.
 */
#include "engine/store/AppPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/store/TempFolder.h"

namespace {
using engine::AppPaths;
using storetest::TempFolder;

// Sets an environment variable for the scope, then puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string at once, because the pointer from getenv may stop being valid after the
    // setenv below.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // Kept as a bare pointer, so the name must outlive this object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(AppPathsTest, DefaultDataFolderFollowsTheEnvironmentAndIsCreatedOnFirstUse) {
  TempFolder folder;
  {
    ScopedEnv xdg("XDG_DATA_HOME", (folder.path() / "xdg").c_str());
    engine::World world;
    auto path = AppPaths::persistentDataPath();
    EXPECT_EQ(path, folder.path() / "xdg" / "rhythm-battle");
    EXPECT_TRUE(std::filesystem::is_directory(path));
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    // With XDG_DATA_HOME unset, the path is built from HOME plus .local/share.
    ScopedEnv home("HOME", (folder.path() / "home").c_str());
    EXPECT_EQ(AppPaths::DefaultPersistentDataPath(), folder.path() / "home" / ".local" / "share" / "rhythm-battle");
  }
}

TEST(AppPathsTest, SettingsBelongToOneWorld) {
  TempFolder folder;
  auto defaultStreaming = std::filesystem::path(ENGINE_CONTENT_DIR) / "streaming";
  {
    engine::World world;
    EXPECT_EQ(AppPaths::streamingAssetsPath(), defaultStreaming.lexically_normal());
    AppPaths::SetPersistentDataPath(folder.path() / "data" / "");
    AppPaths::SetStreamingAssetsPath(folder.path() / "streaming");
    EXPECT_EQ(AppPaths::persistentDataPath(), folder.path() / "data");  // no trailing separator
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "data"));
    EXPECT_EQ(AppPaths::streamingAssetsPath(), folder.path() / "streaming");
  }
  ScopedEnv xdg("XDG_DATA_HOME", (folder.path() / "xdg").c_str());
  engine::World next;
  EXPECT_EQ(AppPaths::streamingAssetsPath(), defaultStreaming.lexically_normal());
  EXPECT_EQ(AppPaths::persistentDataPath(), folder.path() / "xdg" / "rhythm-battle");
}

TEST(AppPathsTest, WithoutAWorldItRefusesRatherThanGuess) {
  // A World left alive by an earlier test would make both calls succeed, so its absence is checked
  // first.
  ASSERT_EQ(engine::World::Current(), nullptr);
  EXPECT_THROW(AppPaths::persistentDataPath(), std::logic_error);
  EXPECT_THROW(AppPaths::SetStreamingAssetsPath("/tmp"), std::logic_error);
}

}  // namespace
