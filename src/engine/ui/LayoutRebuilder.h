#pragma once
// LayoutRebuilder: runs the layout protocol (LayoutInterfaces.h) over a tree.
// The UI system runs it over every canvas each frame; call it directly to see
// the result of a change at once (Canvas::ForceUpdateCanvases does it for all).
namespace engine {

class RectTransform;

namespace LayoutRebuilder {
// Widths, then heights, of `root` and every active object below it.
void ForceRebuildLayoutImmediate(RectTransform* root);
}  // namespace LayoutRebuilder

}  // namespace engine
