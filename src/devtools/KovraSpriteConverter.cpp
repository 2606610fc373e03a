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

// A written number in the invariant format; a missing one is 0.
bool ReadNumber(const engine::XmlElement& element, std::string_view name, float& value, std::string* error) {
  const auto text = element.Attribute(name);
  if (!text) {
    value = 0;
    return true;
  }
  const auto number = NumberReader::Read(*text);
  if (!number) {
    if (error) *error = "attribute " + std::string(name) + " \"" + std::string(*text) + "\" is not a number";
    return false;
  }
  value = *number;
  return true;
}

}  // namespace

std::optional<std::vector<std::shared_ptr<engine::Sprite>>> KovraSpriteConverter::Convert(
    const std::shared_ptr<engine::Texture2D>& texture, std::string_view xml, std::string* error) {
  if (!texture) {
    if (error) *error = "no sprite-sheet texture";
    return std::nullopt;
  }
  const auto document = engine::XmlDocument::Parse(xml, error);
  if (!document) return std::nullopt;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  std::set<std::pair<float, float>> cornersSeen;
  for (const engine::XmlElement* frame : document->ElementsNamed(kFrameElement)) {
    float x = 0, y = 0, width = 0, height = 0;
    if (!ReadNumber(*frame, "x", x, error) || !ReadNumber(*frame, "y", y, error) ||
        !ReadNumber(*frame, "width", width, error) || !ReadNumber(*frame, "height", height, error))
      return std::nullopt;
    const std::string name(frame->Attribute("name").value_or(""));
    engine::Log::Debug(name);
    // Frames cut at the same whole-pixel corner are one frame written twice.
    if (!cornersSeen.emplace(std::trunc(x), std::trunc(y)).second) continue;
    const engine::Rect rect{x, static_cast<float>(texture->height()) - y - height, width, height};
    auto sprite = engine::Sprite::Create(texture, rect, {0.5f, 0}, kPixelsPerUnit);
    sprite->name = name;
    sprites.push_back(std::move(sprite));
  }
  return sprites;
}

engine::Routine KovraSpriteConverter::PlayFrames() {
  engine::Ref<KovraSpriteConverter> self(this);
  std::string error;
  const auto sprites = Convert(texture, textAsset ? textAsset->text() : std::string_view(), &error);
  if (!sprites) {
    engine::Log::Error("Sprite sheet preview failed: " + error);
    co_return;
  }
  for (const auto& sprite : *sprites) {
    if (!self) co_return;
    if (self->spriteRenderer) self->spriteRenderer->sprite = sprite;
    co_await engine::WaitForSeconds(self->animTime);
  }
}

bool KovraSpriteConverter::IsPreviewPlaying() const { return IsCoroutineRunning(previewRoutine); }

void KovraSpriteConverter::Start() { previewRoutine = StartCoroutine(PlayFrames()); }

void KovraSpriteConverter::RemapReferences(const engine::CloneMap& map) { map.Remap(spriteRenderer); }
