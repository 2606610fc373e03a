#pragma once
// CustomSelectOptionUI: a general option stepper: of `optionObjs` exactly
// the one at `currentIndex` is shown; `btnNext` (and `btnSelection`, when
// set) steps forward, `btnPrevious` back, wrapping at both ends with
// `isCircleLoop`, else stopping there with the button of a closed end
// hidden. After each step `onNextAction`/`onPreviousAction` gets the new
// index; SetCurrentSelection never calls them. Until its first frame it
// has no options and ignores every selection.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

class CustomSelectOptionUI : public engine::Component {
  ENGINE_COMPONENT(CustomSelectOptionUI)

 public:
  int currentIndex = -1;
  int optionCount = 0;
  bool isCircleLoop = false;
  std::vector<engine::Ref<engine::GameObject>> optionObjs;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Button> btnPrevious;
  engine::Ref<engine::Button> btnSelection;
  std::function<void(int)> onNextAction;
  std::function<void(int)> onPreviousAction;

  void Start() override;
  void SetCurrentSelection(int index);
  int GetCurrentSelection() const { return currentIndex; }
  void Next();
  void Previous();
  void RefreshOptions();
  void RefreshArrows();

  void RemapReferences(const engine::CloneMap& map) override;
};
