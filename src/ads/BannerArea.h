#pragma once
// BannerArea: the strip of a game screen kept for the in-game banner ad.
// The scene's area registers itself as `ins` when it wakes; Hide takes the
// strip off the screen (a game that needs the whole screen hides it).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BannerArea : public engine::Component {
  ENGINE_COMPONENT(BannerArea)

 public:
  static inline engine::Ref<BannerArea> ins;

  void Awake() override { ins = engine::Ref<BannerArea>(this); }
  void Hide() { gameObject()->SetActive(false); }
};
