#pragma once
// Tween shortcuts for UI components: graphic colour and alpha (Image, Text
// and every other Graphic), canvas group alpha, image fill, slider value,
// a scroll view's vertical and horizontal positions, and typing into a text.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

Tween DoColor(Graphic* graphic, Color to, float duration);
// Alpha only; red, green and blue keep what they hold at each step.
Tween DoFade(Graphic* graphic, float toAlpha, float duration);
Tween DoFade(CanvasGroup* group, float toAlpha, float duration);
Tween DoFillAmount(Image* image, float to, float duration);
// Through set_value, so the slider clamps and notifies as for any change.
Tween DoValue(Slider* slider, float to, float duration);
// The vertical normalised position (0 bottom, 1 top), written as it is at
// every step (no snapping to whole pixels) and not clamped: a target past
// 0..1 moves the content past its edge, as for any direct write.
Tween DoVerticalNormalizedPos(ScrollRect* view, float to, float duration);
// The horizontal normalised position (0 left, 1 right), written the same way.
Tween DoHorizontalNormalizedPos(ScrollRect* view, float to, float duration);
// Types `text` into the label over `duration` seconds, keeping rich-text tags
// whole (see RichTextTyping); the label's old text is replaced from the first step.
Tween DoText(Text* label, std::string_view text, float duration);

}  // namespace engine
