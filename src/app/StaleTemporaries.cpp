/*
 * Runs the sweeps that were handed in, then the three built-in ones, and adds up what they
 * removed. The list belongs to one world: the static reset empties it, so sweeps have to be added
 * again in each world, before RemoveAll is called.
 */
#include "app/StaleTemporaries.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetPackService.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/PreferenceStore.h"
#include "util/ImageDownloader.h"

namespace {

// Built on first use, so the list is ready whichever source file's static set-up reaches it first.
std::vector<std::function<size_t()>>& Sweeps() {
  static std::vector<std::function<size_t()>> sweeps;
  return sweeps;
}

const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { Sweeps().clear(); });
  return true;
}();

}  // namespace

void StaleTemporaries::AddSweep(std::function<size_t()> sweep) { Sweeps().push_back(std::move(sweep)); }

size_t StaleTemporaries::RemoveAll() {
  // A result of 0 can therefore mean either that nothing was found or that nothing was looked for.
  if (!engine::PreferenceStore::Default().holdsWriterLock()) return 0;
  size_t removed = 0;
  for (const auto& sweep : Sweeps()) removed += sweep();
  removed += engine::Application::RemoveStaleDeviceIdTemporaries() + ImageDownloader::RemoveStaleTemporaries() +
             engine::AssetPackService::Get().RemoveStaleTemporaries();
  if (removed > 0)
    engine::Log::Info("Start-up: removed " + std::to_string(removed) + " temporary file(s) of writes that were cut off");
  return removed;
}
