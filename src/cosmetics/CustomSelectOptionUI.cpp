/*
 * Steps through a set of objects so that the current one is active and the others are not. Start
 * counts the options, wires the buttons and selects index 0; after that Next, Previous and
 * SetCurrentSelection change `currentIndex` and refresh both options and arrows. Only the two step
 * methods report the new index, after the display is up to date.
 */
#include "cosmetics/CustomSelectOptionUI.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Button.h"
#include "util/GameExtensions.h"

void CustomSelectOptionUI::Start() {
  // Counted once and before SetCurrentSelection(0), which would reject index 0 while the count is
  // still 0. Options added later are not reached.
  optionCount = static_cast<int>(optionObjs.size());
  const std::pair<engine::Button*, void (CustomSelectOptionUI::*)()> bindings[] = {
      {btnNext.get(), &CustomSelectOptionUI::Next},
      {btnPrevious.get(), &CustomSelectOptionUI::Previous},
      {btnSelection.get(), &CustomSelectOptionUI::Next},
  };
  engine::Ref<CustomSelectOptionUI> self(this);
  for (const auto& [button, step] : bindings) {
    if (!button) continue;
    GameExtensions::RemoveAllClickListeners(button);
    // The listener holds a Ref instead of `this`, so a click after the stepper is gone does
    // nothing.
    button->onClick.AddListener([self, step = step] {
      if (CustomSelectOptionUI* ui = self.get()) (ui->*step)();
    });
  }
  SetCurrentSelection(0);
}

void CustomSelectOptionUI::SetCurrentSelection(int index) {
  if (index < 0 || index >= optionCount || index == currentIndex) return;
  currentIndex = index;
  RefreshOptions();
  RefreshArrows();
}

void CustomSelectOptionUI::Next() {
  if (!isCircleLoop && currentIndex >= optionCount - 1) return;
  // With three options and `isCircleLoop`, index 2 gives 2 + 1 == 3 and wraps to 0; Previous from
  // 0 gives -1 and wraps to 2.
  currentIndex = currentIndex + 1 == optionCount ? 0 : currentIndex + 1;
  RefreshArrows();
  RefreshOptions();
  if (onNextAction) onNextAction(currentIndex);
}

void CustomSelectOptionUI::Previous() {
  if (!isCircleLoop && currentIndex <= 0) return;
  currentIndex = currentIndex - 1 < 0 ? optionCount - 1 : currentIndex - 1;
  RefreshArrows();
  RefreshOptions();
  if (onPreviousAction) onPreviousAction(currentIndex);
}

void CustomSelectOptionUI::RefreshOptions() {
  // The second bound protects against `optionObjs` having shrunk since Start.
  for (int i = 0; i < optionCount && i < static_cast<int>(optionObjs.size()); ++i)
    if (engine::GameObject* option = optionObjs[i].get()) option->SetActive(i == currentIndex);
}

void CustomSelectOptionUI::RefreshArrows() {
  if (isCircleLoop) return;
  if (engine::Button* next = btnNext.get()) next->gameObject()->SetActive(currentIndex < optionCount - 1);
  if (engine::Button* previous = btnPrevious.get()) previous->gameObject()->SetActive(currentIndex > 0);
}

void CustomSelectOptionUI::RemapReferences(const engine::CloneMap& map) {
  for (auto& option : optionObjs) map.Remap(option);
  map.Remap(btnNext);
  map.Remap(btnPrevious);
  map.Remap(btnSelection);
}
