/*
 * Keeps a data folder and a streaming folder for each world and maps packaged addresses to files
 * in the streaming folder. The static accessors reach the world's own instance through Current, so
 * a changed path ends with its world. Both folders pass through CleanFolder whenever they are set,
 * and PackagedFilePath compares against that form.
 */
#include "engine/store/AppPaths.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr const char* kAppFolderName = "rhythm-battle";

// Absolute, normalised, and without a trailing separator, so prefix checks
// against it (streaming paths) compare like with like.
fs::path CleanFolder(fs::path path) {
  fs::path p = fs::absolute(std::move(path)).lexically_normal();
  // "/a/b/" normalises with its trailing slash and so has an empty filename; its parent is "/a/b".
  // The root has no filename either and is kept.
  if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
  return p;
}
}  // namespace

AppPaths::AppPaths(World&)
    : persistent_(CleanFolder(DefaultPersistentDataPath())), streaming_(CleanFolder(fs::path(ENGINE_CONTENT_DIR) / "streaming")) {}

fs::path AppPaths::DefaultPersistentDataPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative value is passed over like an unset one, since it would depend on the working
  // folder.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / kAppFolderName;
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / kAppFolderName;
  // No home at all (a bare service account): keep data beside the working folder.
  return fs::current_path() / kAppFolderName;
}

AppPaths& AppPaths::Current() {
  World* world = World::Current();
  if (!world) throw std::logic_error("AppPaths used with no current World");
  return world->Service<AppPaths>();
}

fs::path AppPaths::persistentDataPath() {
  AppPaths& self = Current();
  if (!self.persistentCreated_) {
    std::error_code ec;
    fs::create_directories(self.persistent_, ec);
    if (ec) {
      Log::Error("AppPaths: cannot create the data folder " + self.persistent_.string() + ": " + ec.message());
    }
    self.persistentCreated_ = true;  // one attempt; later writes report their own errors
  }
  return self.persistent_;
}

void AppPaths::SetPersistentDataPath(fs::path path) {
  AppPaths& self = Current();
  self.persistent_ = CleanFolder(std::move(path));
  // Makes the next persistentDataPath call create the new folder. The revision rises even when the
  // same path is set again.
  self.persistentCreated_ = false;
  ++self.persistentRevision_;
}

uint64_t AppPaths::persistentDataPathRevision() { return Current().persistentRevision_; }

fs::path AppPaths::streamingAssetsPath() { return Current().streaming_; }

void AppPaths::SetStreamingAssetsPath(fs::path path) {
  Current().streaming_ = CleanFolder(std::move(path));
}

std::optional<fs::path> AppPaths::PackagedFilePath(std::string_view address, std::string* why) {
  if (why) why->clear();
  if (!address.starts_with(kPackagedScheme)) return std::nullopt;
  auto refuse = [&](const char* reason) -> std::optional<fs::path> {
    if (why) *why = reason;
    return std::nullopt;
  };
  size_t assets = address.find(kPackagedAssets, kPackagedScheme.size());
  if (assets == std::string_view::npos) return refuse("packaged address without an assets folder");
  std::string_view rest = address.substr(assets + kPackagedAssets.size());
  // Drops a query or fragment: "/a/b.png?v=1" becomes "/a/b.png".
  rest = rest.substr(0, rest.find_first_of("?#"));
  // Refuses a longer folder name that merely starts the same, such as "!/assetsold/x".
  if (!rest.empty() && rest.front() != '/') return refuse("packaged address without an assets folder");
  while (rest.starts_with('/')) rest.remove_prefix(1);
  if (rest.empty()) return refuse("packaged address names no file");
  fs::path streaming = streamingAssetsPath();
  // The leading slashes had to go first, because joining an absolute path would replace the
  // streaming folder. Normalising resolves the dots before the check: "a/../b" stays inside as
  // "b", while "a/../../x" comes out relative as "../x" and is refused.
  fs::path path = (streaming / fs::path(std::string(rest))).lexically_normal();
  fs::path relative = path.lexically_relative(streaming);
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
    return refuse("packaged path leaves the streaming-assets folder");
  return path;
}

}  // namespace engine
