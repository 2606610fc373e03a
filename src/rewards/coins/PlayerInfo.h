#pragma once
// PlayerInfo: a coin view on a text element. When it starts it registers
// with PlayerInfoController, shows itself only while
// GameConstants::IS_COIN_SYSTEM_ENABLED is above 0 (a hidden view stays
// registered and is refreshed all the same) and writes the balance of
// PlayerDataPrefs::GetCoin as a plain decimal number ("1250", "-5").
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class PlayerInfo : public engine::Component {
  ENGINE_COMPONENT(PlayerInfo)

 public:
  engine::Ref<engine::Text> coinText;

  void Start() override;
  void OnDestroy() override;
  void UpdateCoinInfo();
  void UpdateInfo() { UpdateCoinInfo(); }

  void RemapReferences(const engine::CloneMap& map) override { map.Remap(coinText); }
};
