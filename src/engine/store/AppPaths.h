#pragma once
// AppPaths: where the current world keeps its data.
//
// - persistentDataPath(): the app data folder (preferences, saves, caches).
//   Default: $XDG_DATA_HOME/rhythm-battle, else ~/.local/share/rhythm-battle.
//   The folder is created the first time it is asked for.
// - streamingAssetsPath(): read-only files shipped beside the content tree.
//   Default: ENGINE_CONTENT_DIR "/streaming".
// - PackagedFilePath(address): the packaged form of a streaming file,
//   "jar:file://" + package path + "!/assets" + "/" + path, names the file
//   `path` inside the streaming folder (this build's package is that folder,
//   whatever package path the address carries). One mapping for every reader
//   of such addresses (web requests, clip and video loaders).
//
// Both are per world (a WorldService), so a test that points them at a temp
// folder leaves nothing behind for the next world. The static accessors use
// World::Current() and throw std::logic_error when there is no world: a path
// silently falling back to the user's real home folder would be worse.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace engine {

class AppPaths : public WorldService {
 public:
  explicit AppPaths(World& world);

  static std::filesystem::path persistentDataPath();
  // The game's --data-dir and the test fixture set this; created on first use.
  static void SetPersistentDataPath(std::filesystem::path path);
  // Changes whenever the data folder is set, so a holder of something derived
  // from the folder (a file path) can keep it until then instead of
  // rebuilding it on every use.
  static uint64_t persistentDataPathRevision();

  static std::filesystem::path streamingAssetsPath();
  static void SetStreamingAssetsPath(std::filesystem::path path);

  static constexpr std::string_view kPackagedScheme = "jar:file://";
  static constexpr std::string_view kPackagedAssets = "!/assets";
  // The streaming file a packaged address names, or nothing: `why` is then
  // empty for an address of another form, and says why a packaged one is
  // refused (no "!/assets" part, a path that leaves the streaming folder).
  static std::optional<std::filesystem::path> PackagedFilePath(std::string_view address, std::string* why = nullptr);

  // The default app data folder from the environment (not created).
  static std::filesystem::path DefaultPersistentDataPath();

 private:
  static AppPaths& Current();

  std::filesystem::path persistent_;
  bool persistentCreated_ = false;
  uint64_t persistentRevision_ = 0;
  std::filesystem::path streaming_;
};

}  // namespace engine
