#pragma once
// AssetBundle: a zip archive with a "manifest.json" listing its assets in
// order (see BundleManifest.h), opened from a file or from bytes.
//
//   auto bundle = AssetBundle::LoadFromFile(path);        // null + one error line if damaged
//   auto tex = bundle->LoadAsset<Texture2D>("hero");      // see AssetNames.h for the name rule
//   co_await bundle->LoadAssetAsync<TextAsset>("intro");  // done on a later frame
//   bundle->Unload(false);
//
// Handles: the caller holds a std::shared_ptr, so the object stays valid to
// touch, but Unload marks it unloaded for every holder: isLoaded() turns
// false, the name list empties, every load gives null and in-flight async
// loads complete with null. (An engine Object would give Ref semantics, but
// a bundle is opened off the main thread and is not part of any scene, so an
// explicit flag is the simpler and thread-safe choice.)
//
// Loaded assets are cached: loading the same asset as the same type again
// gives the same object until Unload. Unload(false) drops the archive and
// the cache; assets the game still holds stay usable. Unload(true) also
// calls the release of each cached asset whose kind has one
// (AssetDecoder::release: resources beyond memory, such as a device handle),
// as the game asked for everything from the bundle to go. The engine's own
// kinds hold only memory, which goes when the last holder lets go.
//
// Types: LoadAsset<T> decodes with the asset's kind and gives null when that
// kind decodes to another type. Any asset can be loaded as a TextAsset to get
// the bytes stored for it.
//
// Failures: reads are bounded by BundleLimits. A manifest over its limit
// fails the open; an asset whose entry is over the limit, damaged, or does
// not decode loads as null with one error line naming the bundle and the
// asset. A name, type or bundle that is not there gives a warning line.
//
// Threads: sync calls are for the main thread. Async opens and loads read and
// inflate on the world's AssetWorker; decoding (which may create textures)
// and completion happen on the main thread at a later frame start.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetDecoders.h"
#include "engine/assets/AssetNameIndex.h"
#include "engine/assets/BundleManifest.h"
#include "engine/core/AsyncOperation.h"

namespace engine {

class AssetBundle;
class ZipArchive;

class AssetBundleCreateRequest : public AsyncOperation {
 public:
  // Null when the open failed; error() then says why.
  std::shared_ptr<AssetBundle> assetBundle() const { return bundle_; }
  const std::string& error() const { return error_; }

 private:
  friend class AssetBundle;
  void Finish(std::shared_ptr<AssetBundle> bundle, std::string error);

  std::shared_ptr<AssetBundle> bundle_;
  std::string error_;
};

template <class T>
class AssetBundleRequest : public AsyncOperation {
 public:
  std::shared_ptr<T> asset() const { return asset_; }
  const std::string& error() const { return error_; }

 private:
  friend class AssetBundle;
  void Finish(std::shared_ptr<T> asset, std::string error) {
    asset_ = std::move(asset);
    error_ = std::move(error);
    Complete();
  }

  std::shared_ptr<T> asset_;
  std::string error_;
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes, std::string name = "memory");
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& path);
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(std::vector<uint8_t> bytes,
                                                                       std::string name = "memory");
  // The same as LoadFromFile without logging: the error text is given back.
  static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& path, std::string* error);

  ~AssetBundle();

  // The file name it was opened from (or the name given for bytes).
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }

  // Asset names in manifest order (empty once unloaded).
  std::vector<std::string> GetAllAssetNames() const;
  // True when LoadAsset would find an asset for `name` (same matching rule).
  bool Contains(std::string_view name) const;
  // The manifest record `name` finds, or null.
  const BundleAssetEntry* FindAsset(std::string_view name) const;

  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view name) {
    return std::static_pointer_cast<T>(LoadByName(name, typeid(T), nullptr));
  }
  template <class T>
  std::shared_ptr<AssetBundleRequest<T>> LoadAssetAsync(std::string_view name) {
    auto request = std::make_shared<AssetBundleRequest<T>>();
    LoadByNameAsync(name, typeid(T), [request](std::shared_ptr<void> asset, std::string error) {
      request->Finish(std::static_pointer_cast<T>(std::move(asset)), std::move(error));
    });
    return request;
  }
  // Every asset whose kind decodes to T (every asset for TextAsset), in manifest order.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAllAssets() {
    std::vector<std::shared_ptr<T>> out;
    for (size_t i = 0; loaded_ && i < manifest_.assets.size(); ++i)
      if (CanLoadAs(i, typeid(T)))
        if (auto asset = LoadIndex(i, typeid(T), nullptr)) out.push_back(std::static_pointer_cast<T>(asset));
    return out;
  }

  void Unload(bool unloadAllObjects);

 private:
  using AsyncDone = std::function<void(std::shared_ptr<void>, std::string)>;
  struct CachedAsset {
    std::shared_ptr<void> object;
    std::shared_ptr<const AssetDecoder> decoder;  // null for the TextAsset view
  };

  AssetBundle(std::string name, std::unique_ptr<ZipArchive> archive, BundleManifest manifest);
  static std::shared_ptr<AssetBundle> FromArchive(std::string name, std::unique_ptr<ZipArchive> archive,
                                                  std::string* error);
  static std::shared_ptr<AssetBundleCreateRequest> OpenAsync(std::function<std::shared_ptr<AssetBundle>(std::string*)> open);

  bool CanLoadAs(size_t index, std::type_index type) const;
  std::shared_ptr<void> LoadByName(std::string_view name, std::type_index type, std::string* error);
  std::shared_ptr<void> LoadIndex(size_t index, std::type_index type, std::string* error);
  void LoadByNameAsync(std::string_view name, std::type_index type, AsyncDone done);
  // What a decoder of this bundle's assets uses to reach their neighbours.
  AssetSource::SiblingLoader MakeSiblingLoader();
  // Decodes bytes already read for asset `index`, through the cache.
  std::shared_ptr<void> Decode(size_t index, std::type_index type, std::vector<uint8_t> bytes, std::string* error);
  std::string Describe(std::string_view what) const;
  // A damaged asset (bytes that do not read or decode, an entry over the
  // size limit) is an error; asking for a name, type or bundle that is not
  // there is the caller's mistake, a warning.
  static void LogLoadFailure(bool damaged, const std::string& why);

  std::string name_;
  std::shared_ptr<ZipArchive> archive_;  // shared with async reads in flight
  BundleManifest manifest_;
  AssetNameIndex names_;  // made once at open: a look-up folds only the query
  bool loaded_ = true;
  std::map<std::pair<size_t, std::type_index>, CachedAsset> cache_;
};

}  // namespace engine
