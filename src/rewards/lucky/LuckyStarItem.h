#pragma once
// LuckyStarItem: the falling lucky star. It appears above a random lane at
// defaultPosY, falls at boxSpeed x speedRate, hops to a neighbouring lane
// every numBpmChangeLane beats (every beat for 0 or 1; never in the two
// landscape modes, whose lanes stand apart) and ends once below y -10. A
// touch that takes it flies it to the health bar's right end, where it
// shrinks to 0.5 and pulses for its window.
//
// A reused star starts like a new copy: the template's scale, no sideways
// motion. Without a game controller or camera a generated star ends at
// once; tapped without a health bar it pulses where it was taken.
#include <cstdint>
#include <memory>

#include "app/GameMode.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "rewards/lucky/LuckyItem.h"
#include "ui/IBeatTickListener.h"

class LuckyStarItem : public LuckyItem, public IBeatTickListener {
  ENGINE_COMPONENT(LuckyStarItem)

 public:
  static constexpr float kBottomY = -10;

  std::shared_ptr<engine::AudioClip> activateSoundEff;
  float speedRate = 2;
  int32_t numBpmChangeLane = 0;
  float speedChangeLane = 3;
  float defaultPosY = 10;
  GameMode gameMode = GameMode::FreePlay;
  int32_t currentLane = 0;
  int32_t bpmCount = 0;
  float targetPosX = 0;
  engine::Vec3 velocity{0, 0, 0};

  void OnFinishActivating() override;
  void Init(const LuckyItemInfo& settings) override;
  void OnActivate() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void Tick(int bpm) override;

 private:
  // Joins the song's beat listeners (once; a copy made ahead joins as it
  // is made, not when it is first shown in play).
  void JoinBeat();
  void ChangeLane();
  void StartPulse();
  void KillTweens();
  float LaneX(int lane) const;
};
