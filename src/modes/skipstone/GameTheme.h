#pragma once
// GameTheme: the colour theme a Skipstone game is played under, one of
// SkipstoneLevelConfig::themeColors. RandomTheme draws another theme than
// the current one (uniformly among the others, by RandomUtil) and makes it
// current; the ring effects take currentGameColor. This is the theme's
// index and colour only: recolouring the scene with it is not done here.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Skipstone {

class GameTheme : public engine::Component {
  ENGINE_COMPONENT(GameTheme)

 public:
  int themeIndex = 0;
  engine::Color currentGameColor = engine::Color::White();

  void RandomTheme();
  // Makes theme `index` current; an index outside the list changes nothing.
  void SetTheme(int index);
};

}  // namespace Skipstone
