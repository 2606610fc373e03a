/*
 * Lays out a centred row of bars and hands them to the component that animates them. Each bar is
 * an empty object whose scale changes, with a coloured quad as its child, and the bars join the
 * component's list in band order, since that list is read by index.
 */
#include "gameplay/SpectrumBarsContent.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/GameSpectrumAnalyser.h"
#include "gameplay/SpectrumEffects.h"
#include "gameplay/StageContent.h"

namespace SpectrumBarsContent {

SpectrumEffects* Build(const std::string& name, engine::Transform* parent) {
  engine::GameObject* row = engine::GameObject::New(name, parent);
  row->transform()->set_localPosition({0, kRowY, 0});
  auto* effects = row->AddComponent<SpectrumEffects>();
  effects->height = kBarHeight;
  effects->width = kBarWidth;
  constexpr int kBars = GameSpectrumAnalyser::kBands;
  // Four sprites are made once and shared by the bars; bar 5 takes colour 5 % 4 = 1.
  std::shared_ptr<engine::Sprite> colours[4];
  for (int lane = 0; lane < 4; ++lane) colours[lane] = StageContent::Quad(StageContent::kLaneColors[lane]);
  // Centres the row on x 0: eight bars, for instance, would run from -1.75 to 1.75.
  const float firstX = -kBarSpacing * float(kBars - 1) / 2;
  for (int i = 0; i < kBars; ++i) {
    engine::GameObject* bar = engine::GameObject::New("Bar" + std::to_string(i), row->transform());
    bar->transform()->set_localPosition({firstX + kBarSpacing * float(i), 0, 0});
    // Zero height, so a bar is flat until the first band values arrive.
    bar->transform()->set_localScale({kBarWidth, 0, kBarWidth});
    engine::GameObject* quad = engine::GameObject::New("Quad", bar->transform());
    quad->transform()->set_localPosition({0, 0.5f, 0});
    auto* renderer = quad->AddComponent<engine::SpriteRenderer>(colours[i % 4]);
    renderer->sortingOrder = kSortingOrder;
    effects->cubeList.push_back(engine::Ref<engine::GameObject>(bar));
  }
  return effects;
}

}  // namespace SpectrumBarsContent
