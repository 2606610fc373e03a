#pragma once
// Toast: the component on every toast object. One show writes the message,
// places the toast at (0, startPosition), lets it drift 50 units up over
// 2.5 s (OutQuad, scaled time, tween id = the toast's object) and then, at
// once: deactivates it, hands it back to its cache and runs onDone.
//
// - The label is the Text on the toast's own object, else the first Text on
//   its active descendants (depth first); `rect` is its own RectTransform.
//   Both are looked up at every show.
// - Twice the fixed step after the show (real time, so also at time scale
//   0) the toast's size delta becomes the label's plus (10, 10). Nothing
//   cancels that fit; until it runs a reused toast keeps its old size. The
//   label is meant to sit on a child whose size follows its text: on the
//   toast object itself every fit would grow the toast by 10 more.
// - The toast is placed last among its siblings, so it draws over earlier
//   toasts.
// - A show on a toast that is still moving kills the old move without
//   completing it: the old onDone never runs and the old cache is not called.
// - A toast object without a label or a RectTransform cannot show: one error
//   names the object and the show ends at once with the three end steps, so
//   its pool stays consistent.
// - When the cache is an engine object that has been destroyed, the hand
//   back is skipped; onDone still runs.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/IToastCache.h"

class Toast : public engine::Component {
  ENGINE_COMPONENT(Toast)

 public:
  static constexpr float kRise = 50;
  static constexpr float kDuration = 2.5f;
  static constexpr float kFitMargin = 10;

  engine::Ref<engine::Text> label;
  engine::Ref<engine::RectTransform> rect;
  std::string infoText;
  float startPosition = -400;
  IToastCache* cache = nullptr;
  std::function<void()> onDone;

  // Shows `message` and returns at once; the move runs by itself.
  void showToast(IToastCache* cache, std::string_view message, std::function<void()> onDone);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Text* FindLabel() const;
  void FitToText();
  void OnComplete();
  IToastCache* LiveCache() const;

  engine::Ref<engine::Object> cacheObject_;  // set when the cache is an engine object
};
