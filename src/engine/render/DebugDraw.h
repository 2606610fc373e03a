#pragma once
// DebugDraw: lines for development views (a spectrum, a path, a bound).
//
// DrawLine queues a line in world units for the current frame. Every camera
// draws the queued lines after its renderables and passes, one screen pixel
// wide, in the line's colour, each recorded in the draw list as a
// DrawKind::Line record named kRecordName (a line of zero length is a one
// pixel dot). After the frame is drawn the queue is emptied, so a view that
// should stay on screen draws its lines every frame. Lines queued after the
// frame's drawing (end-of-frame routines) are dropped with the queue.
//
// Without a current world DrawLine does nothing.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

class RenderContext;
class Camera;

class DebugDraw final : public WorldService {
 public:
  static constexpr std::string_view kRecordName = "DebugLine";

  struct Line {
    Vec3 start;
    Vec3 end;
    Color color;
  };

  explicit DebugDraw(World& world);
  ~DebugDraw() override;

  static void DrawLine(Vec3 start, Vec3 end, Color color = Color::White());

  // The lines queued for this frame, in the order they were queued.
  const std::vector<Line>& lines() const { return lines_; }

 private:
  void Draw(RenderContext& ctx) const;

  World& world_;
  int passId_ = 0;
  Subscription clearHookId_;
  std::vector<Line> lines_;
};

}  // namespace engine
