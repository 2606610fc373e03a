#pragma once
// Button: runs onClick when a finger that pressed it is released over it
// (see EventSystem), while it is active and interactable. onClick keeps the
// listeners content bound (persistent) apart from those code adds at run
// time (see EventAction.h).
#include "engine/ui/EventAction.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Button)

 public:
  EventAction<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace engine
