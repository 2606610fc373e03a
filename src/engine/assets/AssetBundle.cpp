/*
 * Opens zip bundles and turns their entries into shared, cached objects. A successful open passes
 * through FromArchive, which checks the manifest against the archive before a bundle exists. A
 * load maps a name to a manifest index, reads that entry and hands the bytes to Decode, which
 * caches the object by index and type. The async forms read on the AssetWorker and post the
 * outcome back to the main thread, where loaded_ is checked again because Unload can come in
 * between. Without a current World they do all of it inside the call.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetWorker.h"
#include "engine/assets/BundleLimits.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/ZipArchive.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

void AssetBundleCreateRequest::Finish(std::shared_ptr<AssetBundle> bundle, std::string error) {
  bundle_ = std::move(bundle);
  error_ = std::move(error);
  Complete();
}

// names_ is built from the member manifest_, not from the moved-from parameter, so manifest_ must
// stay declared before names_ in the class.
AssetBundle::AssetBundle(std::string name, std::unique_ptr<ZipArchive> archive, BundleManifest manifest)
    : name_(std::move(name)),
      archive_(std::move(archive)),
      manifest_(std::move(manifest)),
      names_(manifest_.assets) {}

AssetBundle::~AssetBundle() = default;

std::shared_ptr<AssetBundle> AssetBundle::FromArchive(std::string name, std::unique_ptr<ZipArchive> archive,
                                                      std::string* error) {
  // This helper holds name by reference, so it may only be called before the return at the end
  // moves name away.
  auto fail = [&](const std::string& why) -> std::shared_ptr<AssetBundle> {
    if (error) *error = "AssetBundle '" + name + "': " + why;
    return nullptr;
  };
  std::string why;
  auto manifestBytes = archive->Read(BundleManifest::kFileName, BundleLimits::maxManifestBytes(), &why);
  if (!manifestBytes) return fail("no readable manifest.json (" + why + ")");
  auto manifest = ParseBundleManifest(std::string_view(reinterpret_cast<const char*>(manifestBytes->data()),
                                                       manifestBytes->size()),
                                      &why);
  if (!manifest) return fail(why);
  // Checked once here, so a bundle that opens has an archive entry behind each manifest record.
  for (const BundleAssetEntry& a : manifest->assets)
    if (!archive->Contains(a.entry)) return fail("the manifest lists '" + a.entry + "', which the archive lacks");
  return std::shared_ptr<AssetBundle>(new AssetBundle(std::move(name), std::move(archive), std::move(*manifest)));
}

// Reports through error and leaves the log line to LoadFromFile and OpenAsync, since the async
// path runs this on the worker.
std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& path, std::string* error) {
  std::string why;
  auto archive = ZipArchive::OpenFile(path, &why);
  if (!archive) {
    if (error) *error = "AssetBundle '" + path.filename().string() + "': cannot open " + path.string() + ": " + why;
    return nullptr;
  }
  return FromArchive(path.filename().string(), std::move(archive), error);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
  std::string error;
  auto bundle = Open(path, &error);
  if (!bundle) Log::Error(error);
  return bundle;
}

namespace {
std::shared_ptr<AssetBundle> OpenBytes(std::vector<uint8_t> bytes, const std::string& name, std::string* error,
                                       std::shared_ptr<AssetBundle> (*fromArchive)(std::string, std::unique_ptr<ZipArchive>, std::string*)) {
  std::string why;
  auto archive = ZipArchive::OpenMemory(std::move(bytes), &why);
  if (!archive) {
    if (error) *error = "AssetBundle '" + name + "': not a readable archive: " + why;
    return nullptr;
  }
  return fromArchive(name, std::move(archive), error);
}
}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes, std::string name) {
  std::string error;
  auto bundle = OpenBytes(std::move(bytes), name, &error, &AssetBundle::FromArchive);
  if (!bundle) Log::Error(error);
  return bundle;
}

// Runs open on the worker and completes the request from a main-thread post. The finish closure
// shares ownership of the request, so it stays valid even if the caller has dropped its handle.
std::shared_ptr<AssetBundleCreateRequest> AssetBundle::OpenAsync(
    std::function<std::shared_ptr<AssetBundle>(std::string*)> open) {
  auto request = std::make_shared<AssetBundleCreateRequest>();
  World* world = World::Current();
  auto finish = [request](std::shared_ptr<AssetBundle> bundle, std::string error) {
    if (!bundle) Log::Error(error);
    request->Finish(std::move(bundle), std::move(error));
  };
  if (!world) {  // nothing runs frames, so there is no later frame to complete on
    std::string error;
    auto bundle = open(&error);
    finish(std::move(bundle), std::move(error));
    return request;
  }
  uint64_t epoch = world->epoch();
  world->Service<AssetWorker>().Run([open = std::move(open), finish, epoch] {
    std::string error;
    auto bundle = open(&error);
    AssetWorker::PostToWorld(epoch, [finish, bundle = std::move(bundle), error = std::move(error)]() mutable {
      finish(std::move(bundle), std::move(error));
    });
  });
  return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& path) {
  return OpenAsync([path](std::string* error) { return Open(path, error); });
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::vector<uint8_t> bytes, std::string name) {
  // std::function needs a copyable callable, so the bytes sit behind a shared pointer and copies
  // of the closure stay cheap. The open moves them out, so the closure is good for one run only.
  auto shared = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
  return OpenAsync([shared, name = std::move(name)](std::string* error) {
    return OpenBytes(std::move(*shared), name, error, &AssetBundle::FromArchive);
  });
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  if (!loaded_) return names;
  for (const auto& a : manifest_.assets) names.push_back(a.name);
  return names;
}

const BundleAssetEntry* AssetBundle::FindAsset(std::string_view name) const {
  if (!loaded_) return nullptr;
  auto index = names_.Find(name);
  return index ? &manifest_.assets[*index] : nullptr;
}

bool AssetBundle::Contains(std::string_view name) const { return FindAsset(name) != nullptr; }

std::string AssetBundle::Describe(std::string_view what) const { return "AssetBundle '" + name_ + "': " + std::string(what); }

// The type must be exactly the one the decoder registered; a base class does not count. The index
// is not range-checked, so it must come from names_ or a loop over the manifest.
bool AssetBundle::CanLoadAs(size_t index, std::type_index type) const {
  if (type == typeid(TextAsset)) return true;
  auto decoder = AssetDecoders::Find(manifest_.assets[index].kind);
  return decoder && decoder->type == type;
}

// The loader may end up inside a decoded asset, which the bundle's cache holds. A strong handle
// here would then close a cycle and keep the bundle alive until Unload.
AssetSource::SiblingLoader AssetBundle::MakeSiblingLoader() {
  return [weak = weak_from_this()](std::string_view name, std::type_index type, std::string* error) {
    auto self = weak.lock();
    if (!self) {
      if (error) *error = "the bundle is gone; cannot load '" + std::string(name) + "'";
      return std::shared_ptr<void>();
    }
    return self->LoadByName(name, type, error);
  };
}

std::shared_ptr<void> AssetBundle::Decode(size_t index, std::type_index type, std::vector<uint8_t> bytes,
                                          std::string* error) {
  auto key = std::make_pair(index, type);
  // Two async loads of one asset can both have read its bytes before either is decoded. The second
  // ends here with the first one's object, and its bytes are dropped.
  if (auto it = cache_.find(key); it != cache_.end()) return it->second.object;
  const BundleAssetEntry& a = manifest_.assets[index];
  auto decoder = AssetDecoders::Find(a.kind);
  CachedAsset cached;
  if (decoder && decoder->type == type) {
    AssetSource source{a.name, a.kind, a.entry, std::move(bytes), MakeSiblingLoader()};
    std::string why;
    cached.object = decoder->decode(source, &why);
    // The decoder is kept beside the object so that Unload calls the release that belongs to it,
    // even if the registry has changed since.
    cached.decoder = decoder;
    if (!cached.object) {
      if (error) *error = Describe("cannot decode '" + a.name + "' as " + a.kind + ": " + why);
      return nullptr;
    }
  } else if (type == typeid(TextAsset)) {
    cached.object = std::make_shared<TextAsset>(a.name, std::move(bytes));
  } else {
    if (error)
      *error = Describe(decoder ? "'" + a.name + "' is a " + a.kind + " asset, not the type asked for"
                                : "'" + a.name + "' has the unknown kind '" + a.kind + "'");
    return nullptr;
  }
  cache_.emplace(key, cached);
  return cached.object;
}

std::shared_ptr<void> AssetBundle::LoadIndex(size_t index, std::type_index type, std::string* error) {
  if (!loaded_) {
    if (error) *error = Describe("already unloaded");
    return nullptr;
  }
  if (auto it = cache_.find({index, type}); it != cache_.end()) return it->second.object;
  std::string why;
  if (!CanLoadAs(index, type)) return Decode(index, type, {}, error);  // gives the type error
  auto bytes = archive_->Read(manifest_.assets[index].entry, BundleLimits::maxEntryBytes(), &why);
  if (!bytes) {
    if (error) *error = Describe(why);
    return nullptr;
  }
  return Decode(index, type, std::move(*bytes), error);
}

void AssetBundle::LogLoadFailure(bool damaged, const std::string& why) {
  if (damaged)
    Log::Error(why);
  else
    Log::Warning(why);
}

std::shared_ptr<void> AssetBundle::LoadByName(std::string_view name, std::type_index type, std::string* error) {
  std::string why;
  std::shared_ptr<void> asset;
  bool damaged = false;
  if (!loaded_) {
    why = Describe("already unloaded; cannot load '" + std::string(name) + "'");
  } else if (auto index = names_.Find(name)) {
    asset = LoadIndex(*index, type, &why);
    // No object although the type fits means the bytes did not read or decode. Asking for a
    // texture asset as an AudioClip makes CanLoadAs false, so damaged stays false and the line is
    // only a warning.
    damaged = !asset && CanLoadAs(*index, type);
  } else {
    why = Describe("no asset named '" + std::string(name) + "'");
  }
  if (!asset) {
    LogLoadFailure(damaged, why);
    if (error) *error = why;
  }
  return asset;
}

// Settles name and type up front: an empty index with a text in why stands for a request that
// cannot succeed. With a World even that outcome is posted, so done does not run inside this call.
void AssetBundle::LoadByNameAsync(std::string_view name, std::type_index type, AsyncDone done) {
  World* world = World::Current();
  std::optional<size_t> index;
  std::string why;
  if (!loaded_) {
    why = Describe("already unloaded; cannot load '" + std::string(name) + "'");
  } else if (!(index = names_.Find(name))) {
    why = Describe("no asset named '" + std::string(name) + "'");
  } else if (!CanLoadAs(*index, type)) {
    Decode(*index, type, {}, &why);
    index.reset();
  }
  if (!world) {  // no frames to wait for: finish at once
    std::string error;
    auto asset = index ? LoadIndex(*index, type, &error) : nullptr;
    if (!index) error = why;
    // An index is left only when name and type fitted, so a failure from here on counts as damage.
    if (!asset) LogLoadFailure(index.has_value(), error);
    done(std::move(asset), std::move(error));
    return;
  }
  uint64_t epoch = world->epoch();
  auto self = shared_from_this();
  // Handles four outcomes: no index with an error, an index with bytes, an index with a read
  // error, and an index alone for an object already cached. Holding self keeps the bundle alive
  // until done has run.
  auto finish = [self, type, done = std::move(done)](std::optional<size_t> i, std::optional<std::vector<uint8_t>> bytes,
                                                      std::string error) {
    std::shared_ptr<void> asset;
    bool damaged = false;
    if (i && !self->loaded_) {
      error = self->Describe("unloaded before the load of '" + self->manifest_.assets[*i].name + "' finished");
    } else if (i && bytes) {
      asset = self->Decode(*i, type, std::move(*bytes), &error);
      damaged = !asset;
    } else if (i && !error.empty()) {
      error = self->Describe(error);
      damaged = true;
    } else if (i && self->cache_.count({*i, type})) {
      // Only Unload empties the cache, and loaded_ was tested above, so the entry seen when the
      // load was asked for is still there.
      asset = self->cache_.at({*i, type}).object;
    }
    if (!asset) LogLoadFailure(damaged, error);
    done(std::move(asset), asset ? std::string() : std::move(error));
  };
  if (!index || cache_.count({*index, type})) {
    AssetWorker::PostToWorld(epoch, [finish, index, why]() { finish(index, std::nullopt, why); });
    return;
  }
  // The job holds no handle to the bundle: the bundle and its decoded assets
  // must only ever be freed on the main thread, so `finish` (which holds the
  // bundle) moves straight into the main-thread post.
  // The limit is taken now, on the main thread, so the read obeys the
  // setting in force when the load was asked for.
  world->Service<AssetWorker>().Run([archive = archive_, entry = manifest_.assets[*index].entry, index,
                                     maxBytes = BundleLimits::maxEntryBytes(),
                                     finish = std::move(finish), epoch]() mutable {
    std::string error;
    // The job owns a share of the archive, so the read can finish after Unload has reset archive_.
    auto bytes = archive->Read(entry, maxBytes, &error);
    AssetWorker::PostToWorld(epoch, [finish = std::move(finish), index, bytes = std::move(bytes),
                                     error = std::move(error)]() mutable {
      finish(index, std::move(bytes), std::move(error));
    });
  });
}

void AssetBundle::Unload(bool unloadAllObjects) {
  if (!loaded_) return;
  // Cleared first, so a release function that reaches back through a sibling loader is refused
  // instead of adding to cache_ during the loop below.
  loaded_ = false;
  archive_.reset();
  // The objects are released while the cache still owns them, so the raw pointers are valid.
  // Holders in the game see the released object too. A call that follows Unload(false) returns
  // early and releases nothing.
  if (unloadAllObjects)
    for (auto& [key, cached] : cache_)
      if (cached.decoder && cached.decoder->release) cached.decoder->release(cached.object.get());
  cache_.clear();
}

}  // namespace engine
