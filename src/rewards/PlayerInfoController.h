#pragma once
// PlayerInfoController: a coin display. Each enabled display is registered;
// UpdatePlayerCoin() writes the stored coin count into every one of them
// after the count changed elsewhere (an unlock bought with coins). The
// register starts empty in every world.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class PlayerInfoController : public engine::Component {
  ENGINE_COMPONENT(PlayerInfoController)

 public:
  engine::Ref<engine::Text> txtCoin;

  void OnEnable() override;
  void OnDisable() override;

  // The stored coins into this display.
  void ShowCoin();
  static void UpdatePlayerCoin();
  static void ResetDisplays();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  static std::vector<engine::Ref<PlayerInfoController>> displays_;
};
