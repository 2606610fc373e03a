#pragma once
// TextTween: types a string into a text property, character by character,
// with rich-text tags kept whole (see RichTextTyping). The text shows the
// first floor(eased fraction x characters) characters of the string; what
// the property held before is replaced from the first step on.
#include <functional>
#include <string>

#include "engine/tween/RichTextTyping.h"
#include "engine/tween/TweenCore.h"

namespace engine::tweening {

class TextTween final : public TweenCore {
 public:
  using Setter = std::function<void(const std::string&)>;
  TextTween(Setter setter, std::string_view text, double seconds) : setter_(std::move(setter)), typing_(text) {
    duration = seconds;
  }
  void Rewind() override {
    lastShown_ = -1;
    TweenCore::Rewind();
  }

 protected:
  void Render(double local, int64_t loop, bool end, bool /*callbacks*/) override {
    if (!setter_) return;
    int total = typing_.visibleCount();
    float f = EaseValue(ease, LoopFraction(*this, local, loop, end));
    int shown = f >= 1.0f ? total : static_cast<int>(f * static_cast<float>(total));
    if (shown < 0) shown = 0;
    if (shown == lastShown_) return;
    lastShown_ = shown;
    setter_(typing_.Prefix(shown));
  }
  void Startup() override { lastShown_ = -1; }

 private:
  Setter setter_;
  RichTextTyping typing_;
  int lastShown_ = -1;
};

// CallbackTween: a zero-length tween that runs an action when it is reached
// (delayed calls, sequence callbacks). Run once per pass: a sequence loop
// that rewinds it runs it again.
class CallbackTween final : public TweenCore {
 public:
  explicit CallbackTween(std::function<void()> action) : action_(std::move(action)) {}
  void Rewind() override {
    fired_ = false;
    TweenCore::Rewind();
  }
  void ResetPlayhead() override {
    fired_ = false;
    TweenCore::ResetPlayhead();
  }

 protected:
  void Render(double, int64_t, bool end, bool callbacks) override {
    if (!end || fired_ || !callbacks) return;
    fired_ = true;
    Fire(action_);
  }
  void OnFinished() override { action_ = nullptr; }

 private:
  std::function<void()> action_;
  bool fired_ = false;
};

}  // namespace engine::tweening
