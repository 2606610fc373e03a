/*
 * Lays out each label it is handed and logs a warning the first time one loses text. Records are
 * indexed by handle slot and checked by generation, so a reused slot starts over. Cheap tests come
 * first, and a layout is made only when the text, settings or size differ from the record.
 */
#include "engine/ui/TextFitReport.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The text on one log line.
std::string OneLine(const std::string& text) {
  std::string line;
  line.reserve(text.size());
  for (char c : text) {
    if (c == '\n') {
      line += "\\n";
    } else if (c != '\r') {
      line += c;
    }
  }
  return line;
}

// Matches only the field's own text component; another label below the same field is still judged.
bool IsInputFieldText(const Text& label) {
  const InputField* field = label.GetComponentInParent<InputField>();
  return field && field->textComponent.get() == &label;
}

}  // namespace

void TextFitReport::LabelMade(const Text& label) {
  const uint32_t slot = label.handle().slot;
  // At least doubles when it grows, so a run of new labels does not resize the list one by one.
  if (slot >= judged_.size()) judged_.resize(std::max<size_t>(size_t(slot) + 1, judged_.size() * 2));
}

void TextFitReport::Judge(const Text& label) {
  const bool overflows = label.horizontalOverflow == HorizontalWrapMode::Overflow ||
                         label.verticalOverflow == VerticalWrapMode::Overflow;
  if ((overflows && label.maxLines <= 0) || !label.gameObject()) return;
  const RectTransform* rect = label.rectTransform();
  const Vec2 size = rect ? rect->rect().size() : Vec2{};
  const TextSettings settings = label.settings();
  const HandleId id = label.handle();
  // Covers labels made before the report existed. It may move the list, so the reference below is
  // taken afterwards.
  LabelMade(label);
  Judged& judged = judged_[id.slot];
  if (judged.generation != id.generation) {
    // Another object in the slot: judged afresh, in the storage kept there.
    judged.generation = id.generation;
    judged.text.clear();
    judged.settings = TextSettings{};
    // A size no ordinary rectangle has, so the comparison below cannot mistake the cleared record
    // for a judged label.
    judged.size = Vec2{-1, -1};
    judged.warned = false;
  }
  if (judged.warned) return;
  if (judged.size == size && judged.text == label.text && SameLayoutSettings(judged.settings, settings)) return;
  // Recorded before the input field test, so an unchanged field text skips the parent search next
  // time.
  judged.text = label.text;
  judged.settings = settings;
  judged.size = size;
  if (IsInputFieldText(label)) return;
  LayoutTextInto(label.text, settings, size, layout_);
  if (layout_.fits) return;
  judged.warned = true;
  judged.text.clear();
  Log::Warning("text does not fit its box: " + ObjectPath(*label.gameObject()) + ": \"" + OneLine(label.text) + "\"");
}

}  // namespace engine
