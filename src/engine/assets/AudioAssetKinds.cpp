#include "engine/assets/BuiltInAssetKinds.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// "audio": WAV, OGG or MP3 bytes decoded to an AudioClip named after the asset
// (the format is found from the bytes, not the entry's extension).
std::vector<AssetDecoder> AudioAssetKinds() {
  std::vector<AssetDecoder> kinds;
  kinds.push_back(MakeAssetDecoder<AudioClip>("audio", [](AssetSource& s, std::string* error) {
    return AudioClip::LoadFromMemory(s.bytes, std::string(s.name), error);
  }));
  return kinds;
}

}  // namespace engine
