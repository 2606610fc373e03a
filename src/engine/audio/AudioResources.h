#pragma once
// Loading audio clips from the content folder through
// Resources::Load<AudioClip>(path). The path has no extension; ".wav",
// ".ogg" and ".mp3" are tried in that order (the file's bytes decide how it
// decodes). The clip is named after the file. A missing file gives nullptr
// quietly (the caller may be probing kinds); a file that fails to decode
// gives nullptr and logs an error. Callers holding a file path use
// AudioClip::LoadFromFile, or AudioClip::LoadAsync to decode off the frame.
#include <memory>
#include <string>

#include "engine/scene/Resources.h"

namespace engine {

class AudioClip;

template <>
struct ResourceLoader<AudioClip> {
  static std::shared_ptr<AudioClip> Load(const std::string& path);
};

}  // namespace engine
