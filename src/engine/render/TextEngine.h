#pragma once
// TextEngine: the per-world owner of opened fonts (SDL2_ttf, one handle per
// file and pixel size), their glyph metrics and the glyph atlas that text is
// drawn from. LayoutText() and the renderer use it; other modules normally
// need only TextLayout.h.
//
// Glyphs are rasterised white with coverage in alpha into atlas pages
// (Texture2D, 1024 x 1024) the first time they are drawn, and tinted when
// drawn. A font file that cannot be opened logs one error and lays out as
// empty text.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture2D;

class TextEngine final : public WorldService {
 public:
  explicit TextEngine(World& world);
  ~TextEngine() override;
  static TextEngine& Get();  // the current world's

  TextLayout Layout(std::string_view text, const TextSettings& settings, Vec2 boxSize);
  // The same into a layout kept by the caller, whose storage is reused.
  void LayoutInto(std::string_view text, const TextSettings& settings, Vec2 boxSize, TextLayout& layout);
  // PreferredTextSize (TextLayout.h), measured in a layout the engine keeps.
  Vec2 PreferredSize(std::string_view text, const TextSettings& settings, float wrapWidth);

  struct GlyphImage {
    std::shared_ptr<Texture2D> page;  // nullptr for an empty glyph (space)
    Rect uv;      // in the page, top-left origin
    Rect offset;  // from the pen position on the baseline: x right, y DOWN to the image's top; size in pixels
                  // (the ink with a clear pixel round it)
  };
  // The atlas image of a glyph (rasterised on first use), or nullptr when the
  // font cannot be opened.
  const GlyphImage* Glyph(const Font& font, FontStyle style, int size, char32_t codepoint);

  // Opens the faces a text with these settings lays out in (every size a
  // best fit may try) and looks up and rasterises the glyphs of
  // `characters` in each: what a text about to show them (a count, a
  // timer) would otherwise do in the frame it first draws them.
  void PrepareGlyphs(std::string_view characters, const TextSettings& settings);
  // How many glyph images every opened face holds (rasterised or empty): a
  // count that grows while text draws shows glyphs made in those frames.
  std::size_t GlyphImageCount() const;

  struct LineMetrics {
    float ascent = 0, descent = 0, lineSkip = 0;
  };

 private:
  struct Face;
  Face* FaceFor(const Font& font, FontStyle style, int size);
  float Advance(Face& face, char32_t codepoint);
  void Pack(Face& face, char32_t codepoint, GlyphImage& out);

  // An opened face: its file, pixel size and the style SDL_ttf synthesises.
  // Looked up for every glyph drawn, so lookups compare in place (the
  // transparent comparator takes a FaceKeyView) instead of building a key.
  struct FaceKey {
    std::string file;
    int size;
    int style;
  };
  struct FaceKeyView {
    std::string_view file;
    int size;
    int style;
  };
  struct FaceKeyLess {
    using is_transparent = void;
    static FaceKeyView View(const FaceKey& k) { return {k.file, k.size, k.style}; }
    static FaceKeyView View(const FaceKeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      FaceKeyView x = View(a), y = View(b);
      if (x.file != y.file) return x.file < y.file;
      if (x.size != y.size) return x.size < y.size;
      return x.style < y.style;
    }
  };

  struct Scratch;
  struct LayoutPass;  // the steps of one LayoutInto
  std::unique_ptr<Scratch> scratch_;
  bool ttfReady_ = false;
  std::map<FaceKey, std::unique_ptr<Face>, FaceKeyLess> faces_;
  // The face found last (map entries stay where they are until the engine goes).
  const std::pair<const FaceKey, std::unique_ptr<Face>>* lastFace_ = nullptr;
  std::map<std::string, bool, std::less<>> failedFiles_;
  std::vector<std::shared_ptr<Texture2D>> pages_;
  int penX_ = 0, penY_ = 0, rowHeight_ = 0;
};

}  // namespace engine
