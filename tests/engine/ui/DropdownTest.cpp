/*
 * Changes a dropdown's options and selection in code and watches the caption text and the change
 * notifications, with no frames or taps involved.
 */
#include "UiTestSupport.h"

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

// The selection stays within the options, only a change notifies, and the
// caption follows it.
TEST_F(UiTest, ADropdownKeepsItsSelectionWithinItsOptionsAndShowsIt) {
  Image* box = Box("Kind", nullptr, {300, 60});
  auto* dropdown = box->gameObject()->AddComponent<Dropdown>();
  dropdown->captionText = NewLabel("Label", box->transform(), {300, 60}, {}, "", 20);
  std::vector<int> changes;
  dropdown->onValueChanged.AddListener([&](int value) { changes.push_back(value); });

  dropdown->set_value(2);
  EXPECT_EQ(dropdown->value(), 0) << "no options: the selection stays 0";
  // A second AddOptions appends to the first. The selection is still 0, so the caption picks up
  // the first option without any set_value call.
  dropdown->AddOptions({"Others", "Bug"});
  dropdown->AddOptions({"NewFeature"});
  ASSERT_EQ(dropdown->options.size(), 3u);
  EXPECT_EQ(dropdown->options[2].text, "NewFeature");
  EXPECT_EQ(dropdown->captionText->text, "Others");

  dropdown->set_value(2);
  dropdown->set_value(2);
  // With three options 9 is clamped to 2, which is already selected, so nobody is notified.
  dropdown->set_value(9);
  dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(changes, std::vector<int>{2}) << "one change, clamped values that change nothing, one silent";
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(dropdown->captionText->text, "Bug");
  // A negative value is clamped to the first option.
  dropdown->set_value(-3);
  EXPECT_EQ(dropdown->value(), 0);
  // With no options left the caption must be emptied too, or it would go on showing the last
  // choice.
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->captionText->text, "");
}

}  // namespace
}  // namespace ui_test
