#pragma once
// RawImage: a texture (or the part of it in uvRect) drawn over the
// rectangle, tinted by its colour; used for pictures that are not sprites
// (downloaded images, video frames). uvRect is 0..1 of the texture with its
// origin at the BOTTOM-left, like the rest of the UI; (0, 0, 1, 1) is the
// whole texture. Without a texture it is a plain coloured rectangle.
#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutTracker.h"

namespace engine {

class RawImage : public Graphic, public ILayoutElement, public LayoutInputs {
  ENGINE_COMPONENT(RawImage)

 public:
  std::shared_ptr<Texture2D> texture;
  Rect uvRect{0, 0, 1, 1};

  // Sizes the rectangle to the texture's pixels in uvRect.
  void SetNativeSize() override;
  float minWidth() const override { return 0; }
  float minHeight() const override { return 0; }
  float preferredWidth() const override { return texture ? texture->width() * uvRect.width : 0; }
  float preferredHeight() const override { return texture ? texture->height() * uvRect.height : 0; }

  void Draw(RenderContext& ctx, const GraphicDrawState& state) const override;

  void Awake() override;
  void OnDestroy() override;
  // What the preferred size follows: the texture's size and uvRect.
  bool LayoutInputsChanged() override;

 private:
  struct SeenTexture {
    bool shown = false;
    int width = 0, height = 0;
    Rect uvRect;
    bool operator==(const SeenTexture&) const = default;
  };
  SeenTexture seen_;
};

}  // namespace engine
