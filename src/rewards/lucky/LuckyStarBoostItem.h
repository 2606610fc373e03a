#pragma once
// LuckyStarBoostItem: the star the pre-game lucky-star boost brings. It
// stands 0.5 units right of the health bar's end at scale 0.5 (1.5 in the
// landscape modes, 0.8 lower in the Skipstone mode), its unlit star pulsing
// and a hand hinting at it for 6 s, until tapped (its OnTapSprite) or taken
// by a press-line touch. Then the lit star pulses for the window and goes.
//
// Without a game controller, camera or health bar there is nowhere to stand:
// the item ends at once with a warning.
#include <memory>

#include "app/GameMode.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "rewards/lucky/LuckyItem.h"

class LuckyStarBoostItem : public LuckyItem {
  ENGINE_COMPONENT(LuckyStarBoostItem)

 public:
  engine::Ref<engine::SpriteRenderer> iconOn;
  engine::Ref<engine::SpriteRenderer> iconOff;
  engine::Ref<engine::SpriteRenderer> iconHand;
  std::shared_ptr<engine::AudioClip> activateSoundEff;
  GameMode gameMode = GameMode::FreePlay;

  void OnFinishActivating() override;
  void Init(const LuckyItemInfo& settings) override;
  void OnActivate() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void KillTweens();
  void SetTapDetector(bool on);
};
