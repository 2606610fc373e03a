/*
 * Holds the field's text and edits it from clicks and the keyboard. Set filters new text through
 * Validate, stores it, refreshes the label and placeholder through Show, then raises
 * onValueChanged if asked. While focused, Update edits a copy of the text and hands it back by the
 * same path, so typed and assigned text obey the same limits.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
size_t SequenceLength(unsigned char lead) {
  // Stray bytes, 0x80 to 0xBF and 0xF8 up, count as one each, so the walk in Validate keeps
  // advancing.
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string InputField::Validate(const std::string& value) const {
  const size_t limit = characterLimit > 0 ? std::min(characterLimit, kMaxLength) : kMaxLength;
  std::string out;
  size_t characters = 0;
  for (size_t i = 0; i < value.size() && characters < limit;) {
    size_t n = std::min(SequenceLength(static_cast<unsigned char>(value[i])), value.size() - i);
    if (contentType == ContentType::IntegerNumber) {
      char c = value[i];
      bool digit = c >= '0' && c <= '9';
      bool sign = c == '-' && out.empty();
      if (n != 1 || !(digit || sign)) break;
    }
    out.append(value, i, n);
    i += n;
    ++characters;
  }
  return out;
}

void InputField::Set(std::string value, bool notify) {
  std::string valid = Validate(value);
  if (valid == text_) {
    // Refreshes even when the text is unchanged, as the label or placeholder may have been
    // assigned since.
    Show();
    return;
  }
  text_ = std::move(valid);
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
  if (Text* label = textComponent.get()) label->text = text_;
  if (Graphic* hint = placeholder.get()) {
    GameObject* go = hint->gameObject();
    if (go && go->activeSelf() != text_.empty()) go->SetActive(text_.empty());
  }
}

void InputField::ActivateInputField() {
  if (IsActive() && IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared first, so a handler that ends the editing again raises no second event.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void InputField::OnDisable() {
  // Disabling drops the focus without raising onEndEdit.
  focused_ = false;
  Selectable::OnDisable();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
  if (!focused_) return;
  std::string edited = text_;
  if (Input::GetKeyDown(KeyCode::Backspace) && !edited.empty()) {
    // Steps back over continuation bytes to remove a whole code point: with "a" and a two-byte
    // letter, at goes from 2 to 1 and "a" is left.
    size_t at = edited.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(edited[at]) & 0xC0) == 0x80) --at;
    edited.erase(at);
  }
  // What does not fit is cut from the end, so a refused key leaves the text as it was.
  edited += Input::inputString();
  if (edited != text_) set_text(std::move(edited));
  // Comes after the edit, so onEndEdit carries text typed in the same frame.
  if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(textComponent);
  map.Remap(placeholder);
  onValueChanged.RemapReferences(map);
  onEndEdit.RemapReferences(map);
}

}  // namespace engine
