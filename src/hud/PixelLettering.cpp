/*
 * Draws a short text as a sprite from a small built-in table of bitmap glyphs. Draw sizes a new
 * texture to the text, looks each character up with Find and sets only the lit pixels.
 */
#include "hud/PixelLettering.h"

#include <array>

#include "engine/render/Texture2D.h"

namespace {

struct Glyph {
  char character;
  // Rows top to bottom; bit 2 is the left column.
  std::array<unsigned char, PixelLettering::kGlyphHeight> rows;
};

constexpr Glyph kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 3, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
    {'C', {7, 4, 4, 4, 7}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
    {'G', {7, 4, 5, 5, 7}}, {'L', {4, 4, 4, 4, 7}}, {'O', {7, 5, 5, 5, 7}}, {'P', {7, 5, 7, 4, 4}},
    {'R', {6, 5, 6, 5, 5}}, {'T', {7, 2, 2, 2, 2}}, {'X', {5, 5, 2, 5, 5}},
};

const Glyph* Find(char character) {
  // The match is exact, so lower-case letters are not found.
  for (const Glyph& glyph : kGlyphs)
    if (glyph.character == character) return &glyph;
  return nullptr;
}

}  // namespace

std::shared_ptr<engine::Sprite> PixelLettering::Draw(std::string_view text, engine::Color color,
                                                     float pixelsPerUnit) {
  const int count = static_cast<int>(text.size());
  // Each character takes its glyph plus a one-pixel gap, and the last 1 is the left margin; an
  // empty text still gives a width of 1.
  const int width = count * (kGlyphWidth + 1) + 1;
  const int height = kGlyphHeight + 2;
  auto texture = std::make_shared<engine::Texture2D>(width, height);
  texture->filterMode = engine::FilterMode::Point;
  for (int i = 0; i < count; ++i) {
    const Glyph* glyph = Find(text[i]);
    // A character without a glyph leaves a blank cell, because positions follow the index.
    if (!glyph) continue;
    // The mask 4 >> column gives 4, 2 and 1 from left to right, matching the bit order of the
    // rows.
    for (int row = 0; row < kGlyphHeight; ++row)
      for (int column = 0; column < kGlyphWidth; ++column)
        if (glyph->rows[row] & (4 >> column)) texture->SetPixel(1 + i * (kGlyphWidth + 1) + column, 1 + row, color);
  }
  // The pixels set above take effect in the texture only once applied.
  texture->Apply();
  return engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, pixelsPerUnit);
}
