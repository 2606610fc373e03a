// The option stepper: what it shows, which buttons stay visible and which
// callbacks run, for each number of options, with and without wrapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cosmetics/CustomSelectOptionUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"

namespace {

// Builds a stepper from bare game objects, drives it through its two buttons or
// SetCurrentSelection, and compares the outcome with a table of cases. Make wires the options, the
// buttons and two callbacks that append to calls, then runs a frame so the stepper can set itself
// up. Shown and Buttons reduce the active flags to short strings that the table can spell out.
// Since ui is null until Make has run, a test must call Make before either of them.
class CustomSelectOptionUITest : public ::testing::Test {
 protected:
  void Make(int options, bool wrap) {
    engine::GameObject* root = engine::GameObject::New("Options");
    ui = root->AddComponent<CustomSelectOptionUI>();
    ui->isCircleLoop = wrap;
    for (int i = 0; i < options; ++i)
      ui->optionObjs.emplace_back(engine::GameObject::New("Option" + std::to_string(i), root->transform()));
    ui->btnNext = engine::Ref<engine::Button>(engine::GameObject::New("Next", root->transform())->AddComponent<engine::Button>());
    ui->btnPrevious =
        engine::Ref<engine::Button>(engine::GameObject::New("Previous", root->transform())->AddComponent<engine::Button>());
    // The callbacks get the index after the step, so the first next from option 0 records "next
    // 1".
    ui->onNextAction = [this](int i) { calls.push_back("next " + std::to_string(i)); };
    ui->onPreviousAction = [this](int i) { calls.push_back("previous " + std::to_string(i)); };
    // This frame has to come after the fields are filled: until a frame has run the index is -1
    // and selections are ignored.
    app.RunFrames(1);
  }
  // The shown options as a string: "010" for option 1 of three.
  std::string Shown() const {
    std::string shown;
    for (const auto& option : ui->optionObjs) shown += option->activeSelf() ? '1' : '0';
    return shown;
  }
  // Previous comes first, then next, with a dash for a hidden button: "->" is the first option
  // without wrapping, "<>" a middle option or any wrapping case.
  std::string Buttons() const {
    return std::string(ui->btnPrevious->gameObject()->activeSelf() ? "<" : "-") +
           (ui->btnNext->gameObject()->activeSelf() ? ">" : "-");
  }

  engine::testing::HeadlessEngine app;
  CustomSelectOptionUI* ui = nullptr;
  std::vector<std::string> calls;
};

TEST_F(CustomSelectOptionUITest, StepsShowsButtonsAndCallbacks) {
  enum Step { kNext, kPrevious, kSet2, kSet9, kSetCurrent };
  struct Case {
    const char* name;
    int options;
    bool wrap;
    std::vector<Step> steps;
    int index;
    std::string shown, buttons;
    std::vector<std::string> calls;
  } cases[] = {
      {"3, off: set-up", 3, false, {}, 0, "100", "->", {}},
      {"3, off: next twice", 3, false, {kNext, kNext}, 2, "001", "<-", {"next 1", "next 2"}},
      {"3, off: a third next calls nothing", 3, false, {kNext, kNext, kNext}, 2, "001", "<-", {"next 1", "next 2"}},
      {"3, off: previous at 0", 3, false, {kPrevious}, 0, "100", "->", {}},
      {"3, on: next from 2", 3, true, {kNext, kNext, kNext}, 0, "100", "<>", {"next 1", "next 2", "next 0"}},
      {"3, on: previous from 0", 3, true, {kPrevious}, 2, "001", "<>", {"previous 2"}},
      {"0, off: next", 0, false, {kNext, kPrevious}, -1, "", "<>", {}},
      {"0, on: next", 0, true, {kNext}, 0, "", "<>", {"next 0"}},
      {"1, off: set-up", 1, false, {}, 0, "1", "--", {}},
      {"3, off: set calls nothing", 3, false, {kSet2}, 2, "001", "<-", {}},
      {"3, off: out of range or current ignored", 3, false, {kSet9, kSetCurrent}, 0, "100", "->", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one calls vector, so it is emptied before each set-up; a callback fired by
    // the set-up itself would then show up as a mismatch.
    calls.clear();
    Make(c.options, c.wrap);
    for (Step step : c.steps) {
      switch (step) {
        case kNext: ui->btnNext->onClick.Invoke(); break;
        case kPrevious: ui->btnPrevious->onClick.Invoke(); break;
        case kSet2: ui->SetCurrentSelection(2); break;
        // Tries an index past each end, 9 and -1; both must leave the selection as it was.
        case kSet9: ui->SetCurrentSelection(9); ui->SetCurrentSelection(-1); break;
        case kSetCurrent: ui->SetCurrentSelection(ui->GetCurrentSelection()); break;
      }
    }
    EXPECT_EQ(ui->GetCurrentSelection(), c.index);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Buttons(), c.buttons);
    EXPECT_EQ(calls, c.calls);
    // Removes this case's stepper at once, before the next case builds its own under the same
    // names.
    engine::DestroyImmediate(ui->gameObject());
  }
}

TEST_F(CustomSelectOptionUITest, SelectionsBeforeTheFirstFrameAreIgnored) {
  engine::GameObject* root = engine::GameObject::New("Options");
  auto* early = root->AddComponent<CustomSelectOptionUI>();
  early->optionObjs.emplace_back(engine::GameObject::New("Option0", root->transform()));
  // Index 0 is valid here, so it can only be refused because no frame has run yet.
  early->SetCurrentSelection(0);
  EXPECT_EQ(early->GetCurrentSelection(), -1);
}

}  // namespace
