#pragma once
// PlayerHealth2: a stage component that keeps a whole-number health beside
// the health bar, for stages whose tools count hits in whole points. Stage
// tools set and change it, a revival restores it, its ranges fire their
// actions (in list order, every range that holds the health, several in
// one call), and reaching 0 starts the game controller's pre-game-over
// sequence.
//
// SetHP and Change act only while the running game (GameStatic's
// controller) is PLAYING, so a tool firing during the countdown, a pause
// or the end sequence changes nothing; RecoverFull always acts. `ins` is
// set, and the ranges evaluated once, before the first frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/PlayerHealthChange.h"

class PlayerHealth2 : public engine::Component {
  ENGINE_COMPONENT(PlayerHealth2)

 public:
  static inline engine::Ref<PlayerHealth2> ins;

  int maxHealth = 20;
  int currentHealth = 20;
  std::vector<PlayerHealthChange> listHealthChangeTrigger;

  void Start() override;

  void SetHP(int value);
  void Change(int delta);
  void RecoverFull();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ApplyHealth(int value);
  void EvaluateHealthTriggers();
};
