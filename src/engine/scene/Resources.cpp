/*
 * Turns content paths into files under one root folder, and runs the release steps that asset
 * caches hand in. Paths are checked before the disk is touched. An unload is split in two: the
 * request queues an operation and posts a main-thread call, and that call runs the steps and
 * completes the oldest operation. The shared state sits in function-local statics; the root stays
 * as set, while the steps, the pending unloads and the load count are cleared by static resets.
 */
#include "engine/scene/Resources.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <sstream>

#include "engine/core/RecycledBlocks.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
std::filesystem::path& Root() {
  static std::filesystem::path root = ENGINE_CONTENT_DIR;
  return root;
}

// A deque: a release step may register another while the steps are walked,
// and the step running stays where it is.
std::deque<std::function<void()>>& UnusedAssetReleases() {
  static std::deque<std::function<void()>> releases;
  // The initialiser of a local static runs once, so the reset is registered on the first call and
  // not again on later ones.
  static const bool resetRegistered = [] {
    World::RegisterStaticReset([] { releases.clear(); });
    return true;
  }();
  (void)resetRegistered;
  return releases;
}

std::uint64_t& AsyncLoadCount() {
  static std::uint64_t count = 0;
  static const bool resetRegistered = [] {
    World::RegisterStaticReset([] { count = 0; });
    return true;
  }();
  (void)resetRegistered;
  return count;
}

class UnloadOperation final : public AsyncOperation {
 public:
  void Finish() { Complete(); }
};

// The unloads asked for and not yet run, oldest first; each has one main
// thread post that runs it. Kept across frames, so that asking allocates
// nothing once warm (a stage switch mid-song asks).
std::vector<std::shared_ptr<UnloadOperation>>& PendingUnloads() {
  static std::vector<std::shared_ptr<UnloadOperation>> pending;
  static const bool resetRegistered = [] {
    World::RegisterStaticReset([] { pending.clear(); });
    return true;
  }();
  (void)resetRegistered;
  return pending;
}

void RunOldestUnload() {
  std::vector<std::shared_ptr<UnloadOperation>>& pending = PendingUnloads();
  // The static reset empties this list, so a post that runs after it finds nothing to do.
  if (pending.empty()) return;
  std::deque<std::function<void()>>& releases = UnusedAssetReleases();
  // Steps registered meanwhile wait for the next unload.
  for (std::size_t i = 0, n = releases.size(); i < n; ++i) releases[i]();
  // A release step that asks for another unload appends to the list, so the front is still the
  // oldest request. It is taken out before Finish, so whatever completion sets off sees the list
  // without it.
  const std::shared_ptr<UnloadOperation> operation = std::move(pending.front());
  pending.erase(pending.begin());
  operation->Finish();
}

// Compares whole segments: "a..b/c" passes, while "a/../b" is refused even though it would resolve
// inside the root. The root name test also catches drive-relative Windows paths such as "C:x",
// which are not absolute.
bool IsSafeRelative(const std::filesystem::path& p) {
  if (p.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}
}  // namespace

std::filesystem::path Resources::contentRoot() { return Root(); }
void Resources::set_contentRoot(std::filesystem::path root) { Root() = std::move(root); }

std::uint64_t Resources::asyncLoadsStarted() { return AsyncLoadCount(); }
void Resources::CountAsyncLoad() { ++AsyncLoadCount(); }

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
  auto operation = std::allocate_shared<UnloadOperation>(RecycledAllocator<UnloadOperation>{});
  // Queued before the post, one entry for one post, so each post has an operation to complete.
  PendingUnloads().push_back(operation);
  PostToMainThread(&RunOldestUnload);
  return operation;
}

void Resources::AddUnusedAssetRelease(std::function<void()> release) {
  // An empty function is dropped here, since calling it during an unload would throw.
  if (release) UnusedAssetReleases().push_back(std::move(release));
}

std::optional<std::filesystem::path> Resources::Locate(const std::string& path, const std::vector<std::string>& extensions) {
  std::filesystem::path rel(path);
  if (!IsSafeRelative(rel)) {
    Log::Warning("Resources: refused path '" + path + "'");
    return std::nullopt;
  }
  // The order of the extensions is the priority: "Data/x" with {".json", ".txt"} gives Data/x.json
  // when both files exist.
  for (const auto& ext : extensions) {
    std::filesystem::path file = Root() / (path + ext);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

std::vector<std::string> Resources::AssetPathsIn(const std::string& folder) {
  std::vector<std::string> paths;
  std::filesystem::path rel(folder);
  if (!IsSafeRelative(rel)) {
    Log::Warning("Resources: refused path '" + folder + "'");
    return paths;
  }
  std::error_code ec;
  // A missing folder sets `ec` and yields an empty list; an error partway ends the walk and keeps
  // the paths found so far.
  for (std::filesystem::directory_iterator it(Root() / rel, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    const std::string stem = it->path().stem().string();
    if (stem.empty() || stem.front() == '.') continue;
    paths.push_back(folder.empty() ? stem : folder + "/" + stem);
  }
  // Directory order is unspecified, so sorting makes the result repeatable. It also brings equal
  // paths together for unique: hit.png and hit.json both give "folder/hit", which is kept once.
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

// Binary mode keeps line endings as stored. An empty file gives an empty string, and only a file
// that cannot be opened gives nothing.
std::optional<std::string> Resources::ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace engine
