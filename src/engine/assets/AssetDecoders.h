#pragma once
// AssetDecoders: the registry of asset kinds. Each kind names the C++ type
// its assets decode to and the function that makes one from the bytes in the
// bundle. The engine registers "text" and "bytes" (TextAsset), "json"
// (JsonAsset), "texture" (Texture2D), "sprite" (Sprite) and "audio"
// (AudioClip); a module or the game adds its own kinds with Register.
//
// The registry is process-wide, like a type registry: registration happens
// on the main thread at start-up. Each new World restores the engine's kinds
// (what a test registered is gone in the next test), so the game registers
// its kinds after making its world.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// What a decoder gets: the asset's manifest fields and its bytes, and a way
// to reach the other assets of the same bundle by name, for kinds whose
// assets refer to their neighbours. The reach may be kept past the decode: it
// holds the bundle weakly and gives null with the reason once the bundle is
// unloaded or gone. Main thread only, as every bundle load.
struct AssetSource {
  using SiblingLoader = std::function<std::shared_ptr<void>(std::string_view name, std::type_index type,
                                                            std::string* error)>;

  std::string_view name;
  std::string_view kind;
  std::string_view entry;
  std::vector<uint8_t> bytes;  // the decoder may move them out
  SiblingLoader loadSibling;   // empty when the bytes come from no bundle

  template <class T>
  static std::shared_ptr<T> LoadSibling(const SiblingLoader& load, std::string_view name, std::string* error) {
    if (!load) {
      if (error) *error = "no bundle to load '" + std::string(name) + "' from";
      return nullptr;
    }
    return std::static_pointer_cast<T>(load(name, typeid(T), error));
  }
};

struct AssetDecoder {
  std::string kind;
  std::type_index type = typeid(void);
  // Null with `error` set when the bytes are not a valid asset of this kind.
  std::function<std::shared_ptr<void>(AssetSource& source, std::string* error)> decode;
  // Optional: frees what an asset holds beyond its memory (a device handle)
  // when its bundle is unloaded with unloadAllObjects.
  std::function<void(void* asset)> release;
};

// Wraps a typed decode function (and an optional release) for the registry.
template <class T>
AssetDecoder MakeAssetDecoder(std::string kind, std::function<std::shared_ptr<T>(AssetSource&, std::string*)> decode,
                              std::function<void(T&)> release = {}) {
  AssetDecoder d;
  d.kind = std::move(kind);
  d.type = typeid(T);
  d.decode = [decode = std::move(decode)](AssetSource& s, std::string* e) -> std::shared_ptr<void> { return decode(s, e); };
  if (release) d.release = [release = std::move(release)](void* p) { release(*static_cast<T*>(p)); };
  return d;
}

class AssetDecoders {
 public:
  template <class T>
  static void Register(std::string kind, std::function<std::shared_ptr<T>(AssetSource&, std::string*)> decode,
                       std::function<void(T&)> release = {}) {
    Add(MakeAssetDecoder<T>(std::move(kind), std::move(decode), std::move(release)));
  }
  // Replaces a kind of the same name (case-insensitive).
  static void Add(AssetDecoder decoder);
  // A copy, so the caller may decode while the registry changes.
  static std::shared_ptr<const AssetDecoder> Find(std::string_view kind);
  static std::vector<std::string> Kinds();
  // Back to the engine's own kinds.
  static void Reset();
};

}  // namespace engine
