// Time to draw one offscreen frame of 2,000 sprites and 200 texts on the
// headless target, draw list included. Offscreen, pixels are rasterised by
// SDL's software renderer only when read, so the "WithPixels" runs read the
// frame back each time to show what a screenshot frame costs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

std::shared_ptr<Texture2D> Checker(int size) {
  auto t = std::make_shared<Texture2D>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      t->SetPixel(x, y, ((x / 8 + y / 8) % 2) ? Color{1, 1, 1, 1} : Color{0.6f, 0.6f, 0.9f, 0.8f});
  t->Apply();
  return t;
}

// state.range(0) sprites, state.range(1) texts, state.range(2): 1 to turn
// most sprites (the slower triangle path), 0 to keep them axis-aligned,
// state.range(3): 1 to rasterise and read the pixels every frame.
void BM_Frame(benchmark::State& state) {
  const int spriteCount = int(state.range(0)), textCount = int(state.range(1));
  const bool turned = state.range(2) != 0;
  const bool readPixels = state.range(3) != 0;
  World world;
  HeadlessBackend backend;
  world.Service<Platform>().AttachBackend(&backend);
  GameObject* camObject = GameObject::New("Main Camera");
  camObject->transform()->set_position({0, 0, -10});
  camObject->AddComponent<Camera>();

  auto sprite = Sprite::Create(Checker(64), {}, {0.5f, 0.5f}, 100);
  std::vector<SpriteRenderer*> sprites;
  for (int i = 0; i < spriteCount; ++i) {
    GameObject* go = GameObject::New("Sprite");
    // Spread over the view (about 5.6 x 10 units), some rotated, some flipped.
    go->transform()->set_position({float(i % 50) * 0.11f - 2.7f, float(i / 50) * 0.25f - 4.9f, 0});
    go->transform()->set_eulerAngles({0, 0, turned ? float(i % 7) * 15 : 0});
    auto* sr = go->AddComponent<SpriteRenderer>(sprite);
    sr->sortingOrder = i % 5;
    sr->flipX = i % 3 == 0;
    sr->color = {1, float(i % 10) / 10, 0.5f, 1};
    sprites.push_back(sr);
  }
  TextSettings text;
  text.fontSize = 18;
  text.alignment = TextAnchor::MiddleCenter;
  int frame = 0;
  Renderer::Get().AddOverlayPass(0, [&](RenderContext& ctx) {
    DrawInfo info;
    info.kind = DrawKind::Text;
    info.name = "Label";
    for (int i = 0; i < textCount; ++i) {
      // Texts that change every frame, as counters and timers do.
      std::string s = "Score <color=#FFD000>" + std::to_string(frame * 37 + i) + "</color> x" + std::to_string(i);
      Rect box{float(i % 4) * 135, float(i / 4) * 19, 135, 19};
      ctx.DrawText(s, text, Quad::FromRect(box), info);
    }
  });

  for (auto _ : state) {
    ++frame;
    Renderer::Get().RenderFrame();
    benchmark::DoNotOptimize(Renderer::Get().lastFrame().size());
    if (readPixels) benchmark::DoNotOptimize(Renderer::Get().ReadPixels());
  }
  state.counters["records"] = double(Renderer::Get().lastFrame().size());
}
// The frame the engine is sized for: 2,000 sprites and 200 texts.
BENCHMARK(BM_Frame)->Name("FrameOf2000SpritesAnd200Texts")->Args({2000, 200, 1, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame)->Name("FrameOf2000SpritesAnd200Texts_WithPixels")->Args({2000, 200, 1, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame)->Name("FrameOf2000AxisAlignedSpritesAnd200Texts_WithPixels")->Args({2000, 200, 0, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame)->Name("FrameOf200Texts_WithPixels")->Args({0, 200, 0, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
