/*
 * Turns an XML description of a sprite sheet into sprites and plays them on a renderer. Start
 * launches PlayFrames as a coroutine and keeps the handle that IsPreviewPlaying asks about.
 * PlayFrames calls Convert once, before it shows anything, and then walks the finished list.
 * Inside Convert an unreadable number ends the whole conversion, while a repeated corner or a
 * rectangle outside the sheet costs only that frame.
 */
#include "devtools/KovraSpriteConverter.h"

#include <cmath>
#include <set>
#include <utility>

#include "engine/assets/TextAsset.h"
#include "engine/assets/XmlDocument.h"
#include "engine/core/CloneMap.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "util/NumberReader.h"

namespace {

constexpr const char* kFrameElement = "SubTexture";
constexpr float kPixelsPerUnit = 100;

// A number attribute, 0 when missing; false with the reason when unreadable.
bool ReadNumber(const engine::XmlElement& frame, std::string_view name, float& value, std::string* error) {
  // The fallback of 0 lets an absent attribute succeed, so an empty optional here means text that
  // did not read as a number.
  const std::optional<float> number = KovraSpriteConverter::GetFloatAttribute(frame, name, 0);
  if (!number) {
    if (error)
      *error = "attribute " + std::string(name) + " \"" + KovraSpriteConverter::GetAttribute(frame, name, "") +
               "\" is not a number";
    return false;
  }
  value = *number;
  return true;
}

// A rectangle of some size that lies within the sheet.
bool IsRegionOfSheet(const engine::Rect& rect, const engine::Texture2D& sheet) {
  // The far edges may touch the border: on a sheet 256 wide, x 200 with width 56 passes, and width
  // 57 does not.
  return rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 &&
         rect.x + rect.width <= static_cast<float>(sheet.width()) &&
         rect.y + rect.height <= static_cast<float>(sheet.height());
}

}  // namespace

std::string KovraSpriteConverter::GetAttribute(const engine::XmlElement& node, std::string_view name,
                                               std::string_view fallback) {
  return std::string(node.Attribute(name).value_or(fallback));
}

std::optional<float> KovraSpriteConverter::GetFloatAttribute(const engine::XmlElement& node, std::string_view name,
                                                             float fallback) {
  const std::optional<std::string_view> text = node.Attribute(name);
  if (!text) return fallback;
  return NumberReader::Read(*text);
}

bool KovraSpriteConverter::HasAttribute(const engine::XmlElement& node, std::string_view name) {
  return node.Attribute(name).has_value();
}

std::optional<std::vector<std::shared_ptr<engine::Sprite>>> KovraSpriteConverter::Convert(
    const std::shared_ptr<engine::Texture2D>& texture, std::string_view xml, std::string* error) {
  if (!texture) {
    if (error) *error = "no sprite-sheet texture";
    return std::nullopt;
  }
  const auto document = engine::XmlDocument::Parse(xml, error);
  if (!document) return std::nullopt;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  // Holds truncated corners, so x 10.2 and x 10.9 with the same y count as one corner, 10.
  std::set<std::pair<float, float>> cornersSeen;
  for (const engine::XmlElement* frame : document->ElementsNamed(kFrameElement)) {
    const std::string name = GetAttribute(*frame, "name", "");
    float x = 0, y = 0;
    if (!ReadNumber(*frame, "x", x, error) || !ReadNumber(*frame, "y", y, error)) return std::nullopt;
    engine::Log::Debug(name);
    // Frames cut at the same whole-pixel corner are one frame written twice.
    if (!cornersSeen.emplace(std::trunc(x), std::trunc(y)).second) continue;
    // The size is read after the repeat test, so an unreadable width fails the conversion only on
    // a frame whose corner is new.
    float width = 0, height = 0;
    if (!ReadNumber(*frame, "width", width, error) || !ReadNumber(*frame, "height", height, error))
      return std::nullopt;
    // On a sheet 256 high, a frame at y 0 with height 64 gets its bottom edge at 256 - 0 - 64 =
    // 192.
    const engine::Rect rect{x, static_cast<float>(texture->height()) - y - height, width, height};
    if (!IsRegionOfSheet(rect, *texture)) {
      engine::Log::Warning("Sprite sheet region " + name + " skipped");
      continue;
    }
    auto sprite = engine::Sprite::Create(texture, rect, {0.5f, 0}, kPixelsPerUnit);
    sprite->name = name;
    sprites.push_back(std::move(sprite));
  }
  return sprites;
}

engine::Routine KovraSpriteConverter::PlayFrames() {
  // After a wait the component may be gone, so the loop reaches its members through this reference
  // and ends once it is empty.
  engine::Ref<KovraSpriteConverter> self(this);
  std::string error;
  const auto sprites = Convert(texture, textAsset ? textAsset->text() : std::string_view(), &error);
  if (!sprites) {
    engine::Log::Error("Sprite sheet preview failed: " + error);
    co_return;
  }
  for (const auto& sprite : *sprites) {
    if (!self) co_return;
    // The renderer is tested for each frame; without one the routine still waits out its time.
    if (self->spriteRenderer) self->spriteRenderer->sprite = sprite;
    co_await engine::WaitForSeconds(self->animTime);
  }
}

bool KovraSpriteConverter::IsPreviewPlaying() const { return IsCoroutineRunning(previewRoutine); }

void KovraSpriteConverter::Start() { previewRoutine = StartCoroutine(PlayFrames()); }

void KovraSpriteConverter::RemapReferences(const engine::CloneMap& map) { map.Remap(spriteRenderer); }
