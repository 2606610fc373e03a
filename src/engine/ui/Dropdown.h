#pragma once
// Dropdown: a list of text options with one selected, shown in
// `captionText` when set. The selected index, value(), is kept within the
// options (0 while there are none); set_value notifies onValueChanged with
// the new index when it changes, SetValueWithoutNotify changes it silently.
// AddOptions appends options and keeps the selection.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/EventAction.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Dropdown : public Selectable {
  ENGINE_COMPONENT(Dropdown)

 public:
  struct OptionData {
    std::string text;
  };

  std::vector<OptionData> options;
  Ref<Text> captionText;
  EventAction<int> onValueChanged;

  int value() const { return value_; }
  void set_value(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }

  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  // Shows the selected option's text in captionText.
  void RefreshShownValue();

  void RemapReferences(const CloneMap& map) override;

 private:
  void Set(int index, bool notify);
  int value_ = 0;
};

}  // namespace engine
