#pragma once
// UiUtil: the scene component that store buttons bind to. OpenStore opens
// this app's store page (GameConstants::STORE_URL) through the engine's link
// opener, which accepts only http and https links.
#include "engine/core/Component.h"

class UiUtil : public engine::Component {
  ENGINE_COMPONENT(UiUtil)

 public:
  void OpenStore();
};
