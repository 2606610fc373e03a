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
struct XmlElement;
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
  // as 0, a missing name as empty; a frame whose x and y, cut toward zero to
  // whole numbers, repeat an earlier frame's is left out. Each name goes to
  // the debug log, also of the frames left out. A frame of no width or
  // height, or one reaching outside the sheet, is left out with the warning
  // "Sprite sheet region <name> skipped" (the sheet would take an empty
  // rectangle for the whole of it). None, with the reason, for a text that
  // is not XML, a number attribute that does not read, or no texture.
  static std::optional<std::vector<std::shared_ptr<engine::Sprite>>> Convert(
      const std::shared_ptr<engine::Texture2D>& texture, std::string_view xml, std::string* error = nullptr);

  // The attribute's value, or `fallback` when the element does not have it.
  static std::string GetAttribute(const engine::XmlElement& node, std::string_view name, std::string_view fallback);
  // The attribute read as a number with a point for decimals, or `fallback`
  // when the element does not have it; none when its value is not a number.
  static std::optional<float> GetFloatAttribute(const engine::XmlElement& node, std::string_view name, float fallback);
  static bool HasAttribute(const engine::XmlElement& node, std::string_view name);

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
