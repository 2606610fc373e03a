/*
 * Fills the label by tween or at once; with auto-hide on, both ways end in ScheduleClear, which
 * empties the label now or through a coroutine whose handle the next Play stops.
 */
#include "ui/TextAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/UiTweens.h"
#include "util/DelayUtil.h"
#include "util/Utf8.h"

void TextAnimation::Play(const std::string& text) {
  // Comes first because the delayed clear is a coroutine on this object, which has to be active to
  // run it.
  gameObject()->SetActive(true);
  if (hideRoutine) {
    StopCoroutine(hideRoutine);
    hideRoutine = {};
  }
  engine::Text* label = textUI.get();
  if (!label) {
    engine::Log::Warning("TextAnimation on '" + gameObject()->name() + "' has no label; nothing is shown.");
    return;
  }
  if (isPlayAnimation) {
    label->text.clear();
    // A text of 20 characters types for 1 second.
    const float seconds = static_cast<float>(Utf8::Length(text)) * kSecondsPerCharacter;
    // The tween may outlive this component, so its callback checks a Ref instead of using a bare
    // pointer.
    engine::Ref<TextAnimation> self(this);
    engine::DoText(label, text, seconds).OnComplete([self] {
      if (self) self->OnRevealComplete();
    });
    return;
  }
  label->text = text;
  if (autoHideWhenFinish) ScheduleClear();
}

void TextAnimation::OnRevealComplete() {
  if (autoHideWhenFinish) ScheduleClear();
}

void TextAnimation::ScheduleClear() {
  if (timeDisplayBeforeHide == 0) {
    ClearText();
    return;
  }
  engine::Ref<TextAnimation> self(this);
  hideRoutine = StartCoroutine(DelayUtil::WaitAndInvoke(static_cast<float>(timeDisplayBeforeHide), [self] {
    if (self) self->ClearText();
  }));
}

void TextAnimation::ClearText() {
  if (engine::Text* label = textUI.get()) label->text.clear();
}

void TextAnimation::RemapReferences(const engine::CloneMap& map) { map.Remap(textUI); }
