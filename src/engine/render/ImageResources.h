#pragma once
// Loading textures and sprites from the content folder through
// Resources::Load<Texture2D>(path) and Resources::Load<Sprite>(path). The
// path has no extension; ".png", ".jpg" and ".jpeg" are tried in that order.
// A sprite loaded this way covers the whole texture, pivot at the centre,
// 100 pixels per unit, and is named after the file. A missing file gives
// nullptr quietly (the caller may be probing kinds); a file that fails to
// decode gives nullptr and logs an error.
#include <memory>
#include <string>

#include "engine/scene/Resources.h"

namespace engine {

class Texture2D;
class Sprite;

// The same loaders as free functions, for callers holding a file path: a
// texture or a whole-texture sprite from a file; nullptr with the reason in
// `error` on failure.
std::shared_ptr<Texture2D> LoadTextureFile(const std::string& file, std::string* error = nullptr);
std::shared_ptr<Sprite> LoadSpriteFile(const std::string& file, std::string* error = nullptr);

template <>
struct ResourceLoader<Texture2D> {
  static std::shared_ptr<Texture2D> Load(const std::string& path);
};

template <>
struct ResourceLoader<Sprite> {
  static std::shared_ptr<Sprite> Load(const std::string& path);
};

}  // namespace engine
