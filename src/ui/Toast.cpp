/*
 * Runs one toast show: showToast finds the label and rectangle, writes the text, plans the size
 * fit and starts the rise. OnComplete, reached from the end of the move or a failed lookup, hides
 * the toast, returns it to the cache and runs the action.
 */
#include "ui/Toast.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"

using engine::GameObject;
using engine::Ref;
using engine::Text;

namespace {

// Skips an inactive child together with everything below it, and does not look at the Text of the
// object passed in.
Text* FirstLabelBelow(const GameObject& go) {
  for (const auto& child : go.children()) {
    if (!child->activeSelf()) continue;
    if (Text* t = child->GetComponent<Text>()) return t;
    if (Text* t = FirstLabelBelow(*child)) return t;
  }
  return nullptr;
}

}  // namespace

void Toast::showToast(IToastCache* toCache, std::string_view message, std::function<void()> whenDone) {
  cache = toCache;
  // Kept beside the raw pointer so that LiveCache can notice a destroyed cache; it stays empty for
  // a cache that is no engine object.
  cacheObject_ = Ref<engine::Object>(dynamic_cast<engine::Object*>(toCache));
  onDone = std::move(whenDone);
  infoText = std::string(message);

  label = FindLabel();
  rect = gameObject()->rectTransform();
  if (!label || !rect) {
    engine::Log::Error("Toast '" + gameObject()->name() +
                       "' has no text label or no rectangle transform; its show ends at once");
    OnComplete();
    return;
  }

  rect->set_anchoredPosition({0, startPosition});
  label->text = infoText;

  Ref<Toast> self(this);
  engine::DelayedCall(
      2 * engine::Time::fixedDeltaTime(),
      [self] {
        if (self) self->FitToText();
      },
      /*unscaled=*/true);

  transform()->SetAsLastSibling();

  const engine::TweenId moveId(gameObject());
  // Without this the earlier show's move would go on and its completion would end the new show
  // early.
  engine::Tweens::KillById(moveId, /*complete=*/false);
  engine::DoAnchorPosY(rect.get(), startPosition + kRise, kDuration)
      .SetEase(engine::Ease::OutQuad)
      .SetId(moveId)
      .OnComplete([self] {
        if (self) self->OnComplete();
      });
}

void Toast::RemapReferences(const engine::CloneMap& map) {
  map.Remap(label);
  map.Remap(rect);
}

Text* Toast::FindLabel() const {
  if (Text* own = gameObject()->GetComponent<Text>()) return own;
  return FirstLabelBelow(*gameObject());
}

void Toast::FitToText() {
  if (!rect || !label) return;
  engine::RectTransform* labelRect = label->rectTransform();
  if (!labelRect) return;
  rect->set_sizeDelta(labelRect->sizeDelta() + engine::Vec2{kFitMargin, kFitMargin});
}

void Toast::OnComplete() {
  Ref<GameObject> self(gameObject());
  gameObject()->SetActive(false);
  // Handed back before the action runs, so a show started there can already reuse this toast.
  if (IToastCache* to = LiveCache(); to && self) to->backToCache(self);
  // A copy: the action may start another show of this toast.
  std::function<void()> done = onDone;
  if (done) done();
}

IToastCache* Toast::LiveCache() const {
  // A set id on an empty Ref means the cache object is gone; generation 0 means none was recorded,
  // so the plain pointer is used.
  if (cacheObject_.id().generation != 0 && !cacheObject_) return nullptr;
  return cache;
}
