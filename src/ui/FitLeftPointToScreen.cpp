/*
 * Rescales the object once from the camera's visible half-width and the left point's distance;
 * each failed check logs its reason and returns before the scale is touched.
 */
#include "ui/FitLeftPointToScreen.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

void FitLeftPointToScreen::Start() {
  auto warn = [this](const std::string& why) {
    engine::Log::Warning("FitLeftPointToScreen on '" + gameObject()->name() + "': " + why + "; the scale stays.");
  };
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return warn("no main camera");
  if (!leftPoint) return warn("no left point");
  const float height = static_cast<float>(engine::Screen::height());
  if (height <= 0) return warn("the screen has no height");
  // Distance is measured from world x = 0, so the fit assumes a camera centred there.
  const float divisor = padding + std::fabs(leftPoint->position().x);
  if (divisor <= 0) return warn("padding + |left point x| is not above 0");
  // With orthographic size 5 on a 1920 x 1080 screen, half is about 8.89; a left point at x = -7
  // with padding 1 gives divisor 8 and a factor of about 1.11.
  const float half = camera->orthographicSize * static_cast<float>(engine::Screen::width()) / height;
  transform()->set_localScale(transform()->localScale() * (half / divisor));
}

void FitLeftPointToScreen::RemapReferences(const engine::CloneMap& map) { map.Remap(leftPoint); }
