#pragma once
// Text: a label drawn in the rectangle with the engine's text layout (see
// render/TextLayout.h for wrapping, alignment, truncation and best fit, and
// render/RichText.h for the colour, bold, italic and size tags, which never
// show as characters). Sizes are canvas units: the label draws at fontSize
// times the canvas scale in screen pixels.
//
// The colour is the text's base colour; colour tags replace it for their
// span. preferredWidth is the unwrapped width; preferredHeight the height
// when wrapped to the rectangle's current width (layout groups and
// ContentSizeFitter use both).
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutTracker.h"

namespace engine {

class Text : public Graphic, public ILayoutElement, public LayoutInputs {
  ENGINE_COMPONENT(Text)

 public:
  Text() = default;
  explicit Text(std::string value) : text(std::move(value)) {}

  std::string text;
  std::shared_ptr<Font> font;  // nullptr: the default font
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool supportRichText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  // At most this many lines, the last one ending in an ellipsis when the
  // text needs more (0: no limit; see TextLayout.h).
  int maxLines = 0;

  // The layout settings in canvas units.
  TextSettings settings() const;
  // The text laid out in the rectangle, in canvas units.
  TextLayout Layout() const;

  float minWidth() const override { return 0; }
  float minHeight() const override { return 0; }
  float preferredWidth() const override;
  float preferredHeight() const override;

  void Draw(RenderContext& ctx, const GraphicDrawState& state) const override;
  // Has the text engine rasterise `characters` at the sizes this text draws
  // at on its canvas now (TextEngine::PrepareGlyphs), for a text that will
  // show them later (a count, a timer); nothing when it has no canvas.
  void PrepareGlyphs(std::string_view characters) const;

  void Awake() override;
  void OnDestroy() override;
  // The text and the settings its sizes follow (not the colour).
  bool LayoutInputsChanged() override;

 private:
  Vec2 Preferred(float wrapWidth) const;
  // Measuring lays the text out; layout passes ask twice a frame.
  struct Measure {
    std::string text;
    TextSettings settings;
    float wrapWidth = -1;
    Vec2 size;
    bool valid = false;
  };
  mutable Measure cache_[2];  // 0: unwrapped width, 1: wrapped height
  // The layout to draw in a box of `box` screen pixels: the last one while
  // nothing but the colour changed (recoloured), else laid out again in
  // place.
  const TextLayout& DrawnLayout(const TextSettings& s, Vec2 box) const;
  // The settings the text is drawn with on `canvas`, its sizes in screen
  // pixels; false when it would not draw there (no rectangle, no size).
  bool DrawnSettings(const Canvas& canvas, TextSettings& s, Quad& quad) const;
  // The last drawn layout, in screen pixels, with what it was made from: a
  // text whose text, settings and box did not change draws again without
  // laying out.
  struct Drawn {
    std::string text;
    TextSettings settings;
    Vec2 box;
    TextLayout layout;
    bool valid = false;
  };
  mutable Drawn drawn_;
  struct SeenInputs {
    std::string text;
    TextSettings settings;
    bool valid = false;
  };
  SeenInputs seen_;
};

}  // namespace engine
