#include "modes/skipstone/GameTheme.h"

#include <random>
#include <string>

#include "engine/fx/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "util/RandomUtil.h"

namespace Skipstone {

void GameTheme::RandomTheme() {
  const int count = static_cast<int>(themes.size());
  if (count < 2) {
    engine::Log::Warning("GameTheme: fewer than two themes");
    if (count == 1) SetTheme(0);
    return;
  }
  std::uniform_int_distribution<int> pick(0, count - 1);
  int index = pick(RandomUtil::Generator());
  while (index == themeIndex) index = pick(RandomUtil::Generator());
  SetTheme(index);
}

void GameTheme::SetTheme(int index) {
  if (index < 0 || index >= static_cast<int>(themes.size())) {
    engine::Log::Error("GameTheme: theme " + std::to_string(index) + " is out of range (" +
                       std::to_string(themes.size()) + " themes)");
    return;
  }
  themeIndex = index;
  const GameColor theme = themes[index];
  currentGameColor = GetColor(theme, kOwnAlpha);
  for (const auto& entry : bgList)
    if (entry) SetColor(*entry, currentGameColor);
  for (const auto& road : roadShaderList) engine::DoColor(road, GetColor(theme, roadAlpha), tweenTime);
  for (const auto& platform : platformShaderList)
    engine::DoColor(platform, GetColor(theme.ScaleRGB(platformColorFactor), kOwnAlpha), tweenTime);
}

engine::Color GameTheme::GetColor(GameColor color, float alpha) {
  return {color.r, color.g, color.b, alpha >= 0 ? alpha : color.a};
}

void GameTheme::SetColor(engine::GameObject& object, engine::Color color) const {
  if (auto* image = object.GetComponent<engine::Image>()) engine::DoColor(image, color, tweenTime);
  if (auto* text = object.GetComponent<engine::Text>()) engine::DoColor(text, color, tweenTime);
  if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) engine::DoColor(sprite, color, tweenTime);
  if (auto* emitter = object.GetComponent<engine::ParticleSystem>())
    emitter->SetStartColorBetween(color, engine::Color::White());
}

void GameTheme::RemapReferences(const engine::CloneMap& map) {
  for (auto& entry : bgList) map.Remap(entry);
}

}  // namespace Skipstone
