#include "engine/audio/AudioResources.h"

#include <cctype>

#include "engine/audio/AudioClip.h"

namespace engine {

std::shared_ptr<AudioClip> ResourceLoader<AudioClip>::Load(const std::string& path) {
  auto file = Resources::Locate(path, {".wav", ".ogg", ".mp3", ""});
  if (!file) return nullptr;
  // A path given with its extension must still name a sound file: other
  // kinds of content are not ours to report on.
  std::string ext = file->extension().string();
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (ext != ".wav" && ext != ".ogg" && ext != ".mp3") return nullptr;
  return AudioClip::LoadFromFile(file->string());
}

}  // namespace engine
