#pragma once
// Camera: an orthographic view of the 2D world drawn into a part of the screen.
//
// The camera looks along +z from its transform's position; rotation about z
// turns the view (other rotations and the transform's scale are ignored).
//
// Tilt: `tiltDegrees` t (0 by default) turns the view about x, so that a
// camera can look down onto a floor that runs away along +z. Relative to
// the camera a point p is drawn at (p.x, p.y cos t + p.z sin t) before the
// turn about z, and its depth (the screen point's z) is p.z cos t - p.y sin t:
// the view direction is (0, -sin t, cos t). An untilted camera is the plain
// view below. A tilted camera culls what it draws by that projection and
// draws renderables of one sorting layer and order far first (by depth;
// equal depths in creation order), so nearer things cover farther ones.
// It shows 2 * orthographicSize world units of height, and aspect() times
// that of width, in its viewport `rect` (0..1 of the screen, bottom-left
// origin). Screen points are pixels with the origin at the bottom-left; a
// screen point's z is the distance in front of the camera in world units
// (world z - camera z), as for a camera looking down +z.
//
// Cameras draw in order of depth (lower first; equal depths in creation
// order); each first clears its viewport as clearFlags says, then draws the
// world's renderables it sees, then the renderer's camera passes.
//
// Camera::main(): the first enabled camera (creation order) whose object is
// tagged "MainCamera", else the first enabled camera, else nullptr.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
  ENGINE_COMPONENT(Camera)

 public:
  Camera();
  Camera(const Camera& other);

  float orthographicSize = 5;
  // Only orthographic projection is drawn; the flag is kept for code that reads it.
  bool orthographic = true;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  float depth = 0;
  Rect rect{0, 0, 1, 1};
  // Bit i set: objects on GameObject layer i are drawn.
  int cullingMask = ~0;
  // Degrees of the turn about x (see the header comment).
  float tiltDegrees = 0;

  static Camera* main();
  // Enabled cameras in draw order.
  static std::vector<Camera*> allCameras();

  // The viewport in screen pixels, and its width / height.
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  float aspect() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;

  // The ray from the camera's plane through a screen point (pixels,
  // bottom-left origin) along the view direction.
  Ray ScreenPointToRay(Vec2 screen) const;

  bool isTilted() const { return tiltDegrees != 0; }
  // Depth of a world point along the view direction, from the camera.
  float DepthOf(Vec3 world) const;
  // Whether a flat world rectangle at depth z (a renderable's bounds) lies
  // at least partly in the view, edges included.
  bool Sees(const Rect& worldRect, float z) const;

  // World-space bounding rectangle of what an untilted camera shows (the
  // rotated view's bounding box); renderables outside it are culled. For a
  // tilted camera, the rectangle its plane through the camera shows.
  Rect viewBounds() const;
  // Draws renderables on this GameObject layer?
  bool SeesLayer(int layer) const { return layer < 0 || layer > 31 || ((cullingMask >> layer) & 1) != 0; }
};

}  // namespace engine
