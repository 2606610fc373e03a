/*
 * Answers screen, application and quality queries from one settings service per world, which the
 * static facades look up through Platform::Get on each call. Screen size and orientation come from
 * the attached backend when there is one, and from fallback values held here otherwise. The
 * facades need a current world, except isQuitting, which checks for one first.
 */
#include "engine/platform/Platform.h"

#include <algorithm>

namespace engine {

Platform& Platform::Get() { return World::Current()->Service<Platform>(); }

Vec2 Platform::screenSize() const {
  if (backend_) return backend_->screenSize();
  Vec2 portrait{540, 960};
  return orientation_ == ScreenOrientation::Portrait ? portrait : Vec2{portrait.y, portrait.x};
}

Rect Platform::effectiveSafeArea() const {
  // Both sides must be positive for the override to count, so a 540x0 rectangle also falls back to
  // the whole screen.
  if (safeArea.width > 0 && safeArea.height > 0) return safeArea;
  Vec2 s = screenSize();
  return Rect{0, 0, s.x, s.y};
}

void Platform::SetOrientation(ScreenOrientation o) {
  // Stored even when a backend takes the change, but orientation() reads this copy only while none
  // is attached.
  orientation_ = o;
  if (backend_) backend_->SetOrientation(o);
}

ScreenOrientation Platform::orientation() const { return backend_ ? backend_->orientation() : orientation_; }

int Screen::width() { return static_cast<int>(Platform::Get().screenSize().x); }
int Screen::height() { return static_cast<int>(Platform::Get().screenSize().y); }
Rect Screen::safeArea() { return Platform::Get().effectiveSafeArea(); }
ScreenOrientation Screen::orientation() { return Platform::Get().orientation(); }
void Screen::set_orientation(ScreenOrientation o) { Platform::Get().SetOrientation(o); }
std::vector<Resolution> Screen::resolutions() { return Platform::Get().resolutions; }
Resolution Screen::currentResolution() {
  Vec2 s = Platform::Get().screenSize();
  return Resolution{static_cast<int>(s.x), static_cast<int>(s.y), Platform::Get().targetFrameRate};
}

std::string Application::version() { return Platform::Get().appVersion; }
std::string Application::identifier() { return Platform::Get().appIdentifier; }

bool Application::isMobilePlatform() { return Platform::Get().isMobile; }
RuntimePlatform Application::platform() { return Platform::Get().runtimePlatform; }
int Application::targetFrameRate() { return Platform::Get().targetFrameRate; }
void Application::set_targetFrameRate(int fps) { Platform::Get().targetFrameRate = fps; }
bool Application::isQuitting() { return World::Current() && World::Current()->isQuitting(); }
void Application::Quit() {
  // Does nothing without a backend.
  if (auto* b = Platform::Get().backend()) b->RequestQuit();
}

std::vector<std::string> QualitySettings::names() { return Platform::Get().qualityNames; }
int QualitySettings::GetQualityLevel() { return Platform::Get().qualityLevel; }
void QualitySettings::SetQualityLevel(int level) {
  auto& p = Platform::Get();
  // With no names the upper bound would be -1, below the lower one, which std::clamp does not
  // allow. With three names, level 7 becomes 2 and -1 becomes 0.
  if (p.qualityNames.empty()) return;
  p.qualityLevel = std::clamp(level, 0, static_cast<int>(p.qualityNames.size()) - 1);
}

}  // namespace engine
