#include "engine/assets/BuiltInAssetKinds.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

// "texture": a PNG or JPEG decoded to a Texture2D.
// "sprite": the same image as a Sprite over the whole texture, pivot in the
// centre, 100 pixels per unit (the sprite defaults); a bundle that needs
// other sprite settings stores a "json" record beside the texture.
std::vector<AssetDecoder> RenderAssetKinds() {
  auto decodeTexture = [](AssetSource& s, std::string* error) -> std::shared_ptr<Texture2D> {
    auto texture = Texture2D::LoadImage(s.bytes, error);
    if (texture) texture->name = std::string(s.name);
    return texture;
  };
  std::vector<AssetDecoder> kinds;
  kinds.push_back(MakeAssetDecoder<Texture2D>("texture", decodeTexture));
  kinds.push_back(MakeAssetDecoder<Sprite>("sprite", [decodeTexture](AssetSource& s, std::string* error) -> std::shared_ptr<Sprite> {
    auto texture = decodeTexture(s, error);
    if (!texture) return nullptr;
    auto sprite = Sprite::Create(std::move(texture));
    if (sprite) sprite->name = std::string(s.name);
    return sprite;
  }));
  return kinds;
}

}  // namespace engine
