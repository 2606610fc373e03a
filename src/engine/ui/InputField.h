#pragma once
// InputField: a one-line text box. A tap focuses it; while it is focused,
// the text typed on the device (Input::inputString: SDL's text input in a
// window) is appended, Backspace removes the last character and Return
// ends the editing. Headless runs and tests set `text` directly.
//
// Every change of the text, typed or set, raises onValueChanged with the
// new text once; SetTextWithoutNotify does not. The text is kept within
// the content type and the length: an integer-number field takes digits
// and one leading "-", and a set text is cut at its first character that
// does not fit; at most `characterLimit` code points (0: no limit of its
// own), and never more than kMaxLength, so text from outside stays bounded.
//
// `textComponent` shows the text; `placeholder` (optional) is shown only
// while the text is empty.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/EventAction.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(InputField)

 public:
  enum class ContentType { Standard, IntegerNumber };
  static constexpr int kMaxLength = 1000;

  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  EventAction<std::string> onValueChanged;
  EventAction<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  void set_text(std::string value) { Set(std::move(value), true); }
  void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  // Ends the editing (onEndEdit with the text) when focused.
  void DeactivateInputField();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerClick(PointerEventData& eventData) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  // The longest start of `value` that the content type and length allow.
  std::string Validate(const std::string& value) const;
  void Set(std::string value, bool notify);
  void Show();

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
