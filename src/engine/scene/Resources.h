#pragma once
// Resources: loads assets by path from the content folder (content/ in the
// source tree by default), without extension, as in "Data/catalogue".
//
// Each asset type has a ResourceLoader<T> specialisation; the one for a type
// lives with the type (templates here; text and JSON assets, audio clips,
// sprites and textures in their modules). A missing path, a path of another
// kind, or a path that tries to leave the content folder gives nullptr.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/MainThread.h"
#include "engine/core/Template.h"

namespace engine {

template <class T>
struct ResourceLoader;  // static std::shared_ptr<T> Load(const std::string& path);

template <class T>
class ResourceRequest final : public AsyncOperation {
 public:
  std::shared_ptr<T> asset() const { return asset_; }
  void Finish(std::shared_ptr<T> a) {
    asset_ = std::move(a);
    Complete();
  }

 private:
  std::shared_ptr<T> asset_;
};

class Resources {
 public:
  static std::filesystem::path contentRoot();
  static void set_contentRoot(std::filesystem::path root);

  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return ResourceLoader<T>::Load(path);
  }
  // Every asset of type T directly in `folder`, in the order of their file
  // names (the same on every call); files of other kinds are left out.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : AssetPathsIn(folder))
      if (auto asset = Load<T>(path)) assets.push_back(std::move(asset));
    return assets;
  }
  // The content paths (without extension, each once, sorted) of the files
  // directly in `folder`; none for a missing folder or a refused path.
  static std::vector<std::string> AssetPathsIn(const std::string& folder);

  // Completes at the start of the next frame.
  template <class T>
  static std::shared_ptr<ResourceRequest<T>> LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest<T>>();
    CountAsyncLoad();
    auto asset = Load<T>(path);
    PostToMainThread([request, asset] { request->Finish(asset); });
    return request;
  }

  // How many LoadAsync calls this world has made: a frame meant to load
  // nothing can be checked against it.
  static std::uint64_t asyncLoadsStarted();

  // Asks every asset cache that registered a release step to let go of the
  // assets nothing else holds. The operation completes on a later frame, so
  // a caller that waits for it never sees the release inside its own frame.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
  // A cache's release step; kept for the current world only.
  static void AddUnusedAssetRelease(std::function<void()> release);

  // The file for a content path with one of the given extensions ("" = as
  // given), or nothing. Paths with ".." segments or absolute paths are refused.
  static std::optional<std::filesystem::path> Locate(const std::string& path, const std::vector<std::string>& extensions);
  static std::optional<std::string> ReadText(const std::filesystem::path& file);

 private:
  static void CountAsyncLoad();
};

template <>
struct ResourceLoader<Template> {
  static std::shared_ptr<Template> Load(const std::string& path) { return Template::Find(path); }
};
}  // namespace engine
