/*
 * Keeps both limits in one heap object, created on first use and never freed. Creating it also
 * registers Reset with World. Each limit is a separate atomic, so a reader on another thread may
 * see one changed before the other.
 */
#include "engine/assets/BundleLimits.h"

#include <atomic>

#include "engine/core/World.h"

namespace engine {
namespace {

struct Limits {
  std::atomic<uint64_t> entryBytes{BundleLimits::kDefaultMaxEntryBytes};
  std::atomic<uint64_t> manifestBytes{BundleLimits::kDefaultMaxManifestBytes};
};

Limits& TheLimits() {
  // Initialisation of a local static runs once even if two threads arrive together, so the reset
  // is registered once.
  static Limits* limits = [] {
    auto* l = new Limits;  // lives for the process, read by worker threads up to the end
    World::RegisterStaticReset([] { BundleLimits::Reset(); });
    return l;
  }();
  return *limits;
}

}  // namespace

uint64_t BundleLimits::maxEntryBytes() { return TheLimits().entryBytes.load(); }
uint64_t BundleLimits::maxManifestBytes() { return TheLimits().manifestBytes.load(); }
void BundleLimits::set_maxEntryBytes(uint64_t bytes) { TheLimits().entryBytes.store(bytes); }
void BundleLimits::set_maxManifestBytes(uint64_t bytes) { TheLimits().manifestBytes.store(bytes); }

void BundleLimits::Reset() {
  TheLimits().entryBytes.store(kDefaultMaxEntryBytes);
  TheLimits().manifestBytes.store(kDefaultMaxManifestBytes);
}

}  // namespace engine
