/*
 * Keeps the process-wide list of asset kinds behind one mutex and matches kinds after ASCII
 * lowering. Entries are shared and const, so a decoder that Find has handed out stays whole after
 * its kind is replaced or the list is reset.
 */
#include "engine/assets/AssetDecoders.h"

#include <mutex>

#include "engine/assets/AssetNames.h"
#include "engine/assets/BuiltInAssetKinds.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<std::shared_ptr<const AssetDecoder>> decoders;
};

// The caller holds the mutex or, during creation, is the only one to know r. Adding "Texture"
// takes over the slot of "texture" instead of making a second entry.
void AddLocked(Registry& r, AssetDecoder decoder) {
  std::string key = ToLowerAscii(decoder.kind);
  auto shared = std::make_shared<const AssetDecoder>(std::move(decoder));
  for (auto& d : r.decoders)
    if (ToLowerAscii(d->kind) == key) {
      d = std::move(shared);
      return;
    }
  r.decoders.push_back(std::move(shared));
}

void RegisterEngineKinds(Registry& r) {
  for (AssetDecoder& d : BuiltInAssetKinds()) AddLocked(r, std::move(d));
}

Registry& TheRegistry() {
  static Registry* registry = [] {
    auto* r = new Registry;  // lives for the process; a registry has no owner to outlive
    RegisterEngineKinds(*r);
    // The callback must not run inside this initialiser, because Reset calls TheRegistry again.
    World::RegisterStaticReset([] { AssetDecoders::Reset(); });
    return r;
  }();
  return *registry;
}

}  // namespace

void AssetDecoders::Add(AssetDecoder decoder) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  AddLocked(r, std::move(decoder));
}

std::shared_ptr<const AssetDecoder> AssetDecoders::Find(std::string_view kind) {
  Registry& r = TheRegistry();
  std::string key = ToLowerAscii(kind);
  std::lock_guard lock(r.mutex);
  for (auto& d : r.decoders)
    if (ToLowerAscii(d->kind) == key) return d;
  return nullptr;
}

std::vector<std::string> AssetDecoders::Kinds() {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  std::vector<std::string> kinds;
  for (auto& d : r.decoders) kinds.push_back(d->kind);
  return kinds;
}

void AssetDecoders::Reset() {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // Emptied and refilled under one lock, so Find cannot see a half-filled list.
  r.decoders.clear();
  RegisterEngineKinds(r);
}

}  // namespace engine
