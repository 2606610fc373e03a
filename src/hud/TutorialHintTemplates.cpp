/*
 * Draws two small sprites from character patterns and registers a template for each. Registering
 * only stores a closure; when a template is built, the closure turns its pattern into a texture,
 * wraps that in a sprite and puts it on a new object.
 */
#include "hud/TutorialHintTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "hud/TutorialController.h"

namespace {

// Both the rows of a pattern and the side of its texture. At kPixelsPerUnit, 12 pixels make a hint
// 1.2 units wide and high.
constexpr int kPatternSize = 12;
using Pattern = std::array<std::string_view, kPatternSize>;

// Rows from the top; '#' is the outline, 'o' the fill.
constexpr Pattern kHand = {
    "    ##      ", "   #oo#     ", "   #oo#     ", "   #oo####  ", "   #oo#oo## ", " ###oo#oo#o#",
    "#oo#oooooo#o", "#oooooooooo#", " #ooooooooo#", "  #oooooo#  ", "   #oooo#   ", "    ####    "};
constexpr Pattern kWarning = {
    "     ##     ", "    #oo#    ", "    #oo#    ", "   #o##o#   ", "   #o##o#   ", "  #oo##oo#  ",
    "  #oo##oo#  ", " #oooooooo# ", " #ooo##ooo# ", "#oooo##oooo#", "#oooooooooo#", "############"};

constexpr float kPixelsPerUnit = 10;

std::shared_ptr<engine::Sprite> DrawPattern(const Pattern& pattern, engine::Color fill) {
  auto texture = std::make_shared<engine::Texture2D>(kPatternSize, kPatternSize);
  // Point filtering keeps the pixel edges hard when the small texture is enlarged.
  texture->filterMode = engine::FilterMode::Point;
  const engine::Color outline{0.1f, 0.1f, 0.1f, 1};
  // The first row of the pattern goes to the top of the texture: row 0 is written at y 11, row 11
  // at y 0.
  for (int row = 0; row < kPatternSize; ++row)
    for (int column = 0; column < kPatternSize; ++column) {
      // A row shorter than the pattern reads as blank on its right instead of past the end of its
      // text.
      const char pixel = column < static_cast<int>(pattern[row].size()) ? pattern[row][column] : ' ';
      const engine::Color colour = pixel == '#' ? outline : pixel == 'o' ? fill : engine::Color{0, 0, 0, 0};
      // Texture rows count from the bottom.
      texture->SetPixel(column, kPatternSize - 1 - row, colour);
    }
  texture->Apply();
  return engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, kPixelsPerUnit);
}

void RegisterHint(std::string_view path, const Pattern& pattern, engine::Color fill) {
  // The closure holds a view of the path and a reference to the pattern, not copies, so both must
  // outlive the registration. The patterns passed here are namespace constants, which do.
  engine::Template::Register(std::string(path), [path, &pattern, fill](engine::Transform* parent) {
    engine::GameObject* hint = engine::GameObject::New(std::string(path), parent);
    // The drawing is done anew for every hint built, so hints do not share a texture.
    auto* renderer = hint->AddComponent<engine::SpriteRenderer>(DrawPattern(pattern, fill));
    renderer->sortingOrder = TutorialHintTemplates::kSortingOrder;
    return hint;
  });
}

}  // namespace

void TutorialHintTemplates::Register() {
  RegisterHint(TutorialController::kHandTemplate, kHand, {1.0f, 0.86f, 0.7f, 1});
  RegisterHint(TutorialController::kWarningTemplate, kWarning, {1.0f, 0.8f, 0.1f, 1});
}
