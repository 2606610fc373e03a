#include "engine/render/DebugDraw.h"

#include <limits>

#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// After the other camera passes, so debug lines lie on top.
constexpr int kPassOrder = std::numeric_limits<int>::max();
// After the renderer's own Draw hook (order 0).
constexpr int kClearOrder = 1000;
}  // namespace

DebugDraw::DebugDraw(World& world) : world_(world) {
  passId_ = world.Service<Renderer>().AddCameraPass(kPassOrder, [this](RenderContext& ctx, const Camera&) { Draw(ctx); });
  clearHookId_ = world.AddStageHook(FrameStage::Draw, [this] { lines_.clear(); }, kClearOrder);
}

DebugDraw::~DebugDraw() {
  clearHookId_.reset();
  // Made after the renderer (the constructor asks for it), so destroyed before it.
  if (Renderer* renderer = world_.FindService<Renderer>()) renderer->RemovePass(passId_);
}

void DebugDraw::DrawLine(Vec3 start, Vec3 end, Color color) {
  World* world = World::Current();
  if (!world) return;
  world->Service<DebugDraw>().lines_.push_back({start, end, color});
}

void DebugDraw::Draw(RenderContext& ctx) const {
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  for (const Line& line : lines_) {
    Vec2 a = ctx.WorldToScreen(line.start), b = ctx.WorldToScreen(line.end);
    Vec2 along = b - a;
    float length = along.Length();
    // Half a pixel to each side of the line; a dot is a pixel square.
    Vec2 dir = length > 1e-4f ? along / length : Vec2{1, 0};
    if (length <= 1e-4f) {
      a -= dir * 0.5f;
      b += dir * 0.5f;
    }
    Vec2 side{-dir.y * 0.5f, dir.x * 0.5f};
    Vertex2D v[4] = {{a - side, {}, Color::White()}, {a + side, {}, Color::White()},
                     {b + side, {}, Color::White()}, {b - side, {}, Color::White()}};
    // The colour as the tint, so the draw list records it.
    ctx.DrawTriangles(nullptr, v, kIndices, {DrawKind::Line, kRecordName}, line.color);
  }
}

}  // namespace engine
