#pragma once
// KovraSpriteConverter: the sprite-sheet converter tool. It cuts a sheet
// texture into sprites, one per "SubTexture" element of the sheet's XML
// description, and when its object starts it previews the result once on a
// sprite renderer, frame after frame, `animTime` seconds each (PlayFrames).
// A description that does not convert shows nothing and logs
// "Sprite sheet preview failed: <reason>".
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"

namespace engine {
class SpriteRenderer;
class TextAsset;
class Texture2D;
}  // namespace engine

class KovraSpriteConverter : public engine::Component {
  ENGINE_COMPONENT(KovraSpriteConverter)

 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::shared_ptr<engine::Texture2D> texture;
  std::shared_ptr<engine::TextAsset> textAsset;
  float animTime = 0.1f;

  // The sprites of the description in document order. The description counts
  // y from the top of the sheet, the texture from the bottom, so a frame's
  // rectangle is (x, sheet height - y - height, width, height); its pivot is
  // the middle of the bottom edge, 100 pixels a unit. A missing number reads
  // as 0, a missing name as empty; a frame whose x and y, cut to whole
  // numbers, repeat an earlier frame's is left out. Each name goes to the
  // debug log. None, with the reason, for a text that is not XML, a number
  // attribute that does not read, or no texture.
  static std::optional<std::vector<std::shared_ptr<engine::Sprite>>> Convert(
      const std::shared_ptr<engine::Texture2D>& texture, std::string_view xml, std::string* error = nullptr);

  // The preview: converts the sheet, then shows each frame for animTime
  // seconds of scaled time and ends; the last frame stays on the renderer.
  engine::Routine PlayFrames();
  // Whether the preview is still walking its frames.
  bool IsPreviewPlaying() const;

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::RoutineHandle previewRoutine;
};
