/*
 * Keeps the selected index and the caption in step as options change or a selection is made.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) options.push_back({text});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (!captionText) return;
  // With no option at the index, the caption is blanked.
  captionText->text = value_ < static_cast<int>(options.size()) ? options[value_].text : std::string();
}

void Dropdown::Set(int index, bool notify) {
  // An empty list gives 0, keeping the clamp range valid; with three options, index 7 becomes 2.
  const int last = std::max(0, static_cast<int>(options.size()) - 1);
  const int clamped = std::clamp(index, 0, last);
  if (clamped == value_) return;
  value_ = clamped;
  // The caption is updated first, so listeners see the new text.
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(captionText);
  onValueChanged.RemapReferences(map);
}

}  // namespace engine
