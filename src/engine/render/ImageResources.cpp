/*
 * Turns image files into named textures and whole-texture sprites. The free functions hand the
 * failure reason to the caller, while the resource loaders go through LoadContentTexture, which
 * finds the file by content path and logs the reason itself.
 */
#include "engine/render/ImageResources.h"

#include <cctype>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Texture2D> LoadTextureFile(const std::string& file, std::string* error) {
  auto texture = Texture2D::LoadFromFile(file, error);
  // The name is the file name without folder or extension: "ui/hero.png" becomes "hero".
  if (texture) texture->name = std::filesystem::path(file).stem().string();
  return texture;
}

std::shared_ptr<Sprite> LoadSpriteFile(const std::string& file, std::string* error) {
  auto texture = LoadTextureFile(file, error);
  if (!texture) return nullptr;
  auto sprite = Sprite::Create(texture);
  sprite->name = texture->name;
  return sprite;
}

namespace {
std::shared_ptr<Texture2D> LoadContentTexture(const std::string& path) {
  // The empty extension comes last and lets a path that already carries its extension match as it
  // stands.
  auto file = Resources::Locate(path, {".png", ".jpg", ".jpeg", ""});
  if (!file) return nullptr;
  // A path given with its extension must still name an image: other kinds
  // of content are not ours to report on.
  std::string ext = file->extension().string();
  // Lower case lets "HERO.PNG" pass the check below; the cast is needed because tolower is
  // undefined for negative char values.
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (ext != ".png" && ext != ".jpg" && ext != ".jpeg") return nullptr;
  std::string error;
  auto texture = LoadTextureFile(file->string(), &error);
  if (!texture) Log::Error("Resources: " + error);
  return texture;
}
}  // namespace

std::shared_ptr<Texture2D> ResourceLoader<Texture2D>::Load(const std::string& path) { return LoadContentTexture(path); }

std::shared_ptr<Sprite> ResourceLoader<Sprite>::Load(const std::string& path) {
  auto texture = LoadContentTexture(path);
  if (!texture) return nullptr;
  auto sprite = Sprite::Create(texture);
  sprite->name = texture->name;
  return sprite;
}

}  // namespace engine
