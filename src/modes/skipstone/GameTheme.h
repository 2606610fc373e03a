#pragma once
// GameTheme: the colour theme a Skipstone game is played under, one of
// SkipstoneLevelConfig::themeColors, and the scene's instance of it (the
// newest one made). Applying a theme fades the background objects of
// `bgList` to the theme colour, the shared road materials to a translucent
// tint of it and the shared platform materials to a brightened version of
// it, all over `tweenTime` seconds, side by side: fades of an earlier theme
// still running are left to run. The ring effects take currentGameColor.
#include <memory>
#include <span>
#include <vector>

#include "app/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "modes/skipstone/GameColor.h"
#include "modes/skipstone/SkipstoneLevelConfig.h"

namespace Skipstone {

class GameTheme : public Singleton<GameTheme> {
  ENGINE_COMPONENT(GameTheme)

 public:
  static constexpr float kOwnAlpha = -1;

  // Recoloured with the theme colour: UI images, UI texts and sprites fade,
  // particle emitters start between the colour and white.
  std::vector<engine::Ref<engine::GameObject>> bgList;
  // The road's material colour takes the theme with alpha `roadAlpha`.
  std::vector<std::shared_ptr<engine::Material>> roadShaderList;
  // The platforms' material colour takes the theme times `platformColorFactor`.
  std::vector<std::shared_ptr<engine::Material>> platformShaderList;
  float roadAlpha = 0.4f;
  float platformColorFactor = 1.3f;
  float tweenTime = 2;
  int themeIndex = 0;
  engine::Color currentGameColor = engine::Color::White();
  // The themes drawn from: the mode's list (a test may narrow it).
  std::span<const GameColor> themes = SkipstoneLevelConfig::themeColors;

  // Applies a theme other than the current one, drawn uniformly among the
  // others; with one theme that one, with none nothing (and a warning).
  void RandomTheme();
  // Applies theme `index`; an index outside the list is an error and
  // recolours nothing.
  void SetTheme(int index);
  // The colour with `alpha`, or with its own alpha when `alpha` is negative.
  static engine::Color GetColor(GameColor color, float alpha);
  // Recolours one background object (see bgList).
  void SetColor(engine::GameObject& object, engine::Color color) const;

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Skipstone
