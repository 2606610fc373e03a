#pragma once
// Small fixtures for the UI toolkit's tests: headless video, named sprites
// (a sprite's texture carries its name, so the draw list shows which frame
// is drawn), and a component that records beat ticks.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "ui/IBeatTickListener.h"

namespace toolkit_test {

inline const bool kHeadlessVideo = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

inline std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name) {
  auto texture = std::make_shared<engine::Texture2D>(4, 4);
  texture->name = name;
  auto sprite = engine::Sprite::Create(texture);
  sprite->name = name;
  return sprite;
}

// Sprites "<prefix>0" ... "<prefix><n-1>".
inline std::vector<std::shared_ptr<engine::Sprite>> Frames(const std::string& prefix, int n) {
  std::vector<std::shared_ptr<engine::Sprite>> frames;
  for (int i = 0; i < n; ++i) frames.push_back(NamedSprite(prefix + std::to_string(i)));
  return frames;
}

// Name of a shown sprite, "" for none.
inline std::string NameOf(const std::shared_ptr<engine::Sprite>& sprite) { return sprite ? sprite->name : ""; }

class BeatRecorder : public engine::Component, public IBeatTickListener {
  ENGINE_COMPONENT(BeatRecorder)

 public:
  std::vector<int> bpms;
  void Tick(int bpm) override { bpms.push_back(bpm); }
};

}  // namespace toolkit_test
