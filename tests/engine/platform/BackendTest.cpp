// The headless backend's platform queries and the SDL window's events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessEngine.h"

using namespace engine;

namespace {
// Checks that platform state and window events travel from a backend to the code that reads them.
// The headless tests set values or queue a pause, then read the result through the static query
// classes or a component. The window test pushes raw SDL events, has the backend poll them into a
// World, and reads the input service once a frame has run, so push, poll, frame and assert must
// stay in that order.
class PauseProbe : public Component {
  ENGINE_COMPONENT(PauseProbe)
 public:
  std::vector<bool> seen;
  void OnApplicationPause(bool p) override { seen.push_back(p); }
};
}  // namespace

TEST(Platform, HeadlessSettersAndOrientationSwapTheScreen) {
  engine::testing::HeadlessEngine app;
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
  Screen::set_orientation(ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::width(), 960);
  EXPECT_EQ(Screen::height(), 540);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 960, 540}));
  // Leaves 30 pixels free at both ends of the 540-pixel height: 30 + 480 = 510.
  Platform::Get().safeArea = Rect{0, 30, 960, 480};
  EXPECT_EQ(Screen::safeArea().y, 30);
  QualitySettings::SetQualityLevel(7);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << "clamped to the levels there are";
  Platform::Get().appVersion = "2.3.4";
  EXPECT_EQ(Application::version(), "2.3.4");
}

TEST(Platform, AppPauseReachesComponents) {
  engine::testing::HeadlessEngine app;
  auto* probe = GameObject::New("Probe")->AddComponent<PauseProbe>();
  // A frame runs after each queued change, so both values are delivered; comparing the whole
  // vector also catches a repeated callback.
  app.backend().QueuePause(true);
  app.RunFrame();
  app.backend().QueuePause(false);
  app.RunFrame();
  EXPECT_EQ(probe->seen, (std::vector<bool>{true, false}));
}

// The SDL window backend with SDL's dummy video driver: events pushed into
// SDL's queue arrive as engine input, Escape and the back key as one key.
TEST(SdlBackendEvents, KeysTouchesAndQuitArriveAsEngineInput) {
  // Must come before the backend is built, because SDL reads the variable when video starts. The
  // final 0 keeps a driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  World world;
  SdlBackend backend("test");
  if (!backend.ok()) GTEST_SKIP() << backend.error();
  world.Service<Platform>().AttachBackend(&backend);
  auto& input = world.Service<InputSystem>();
  EXPECT_EQ(backend.screenSize(), (Vec2{540, 960}));

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_AC_BACK;
  SDL_PushEvent(&key);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 4;
  // SDL gives finger positions as fractions with y growing downwards: 0.5 * 540 = 270, and (1 -
  // 0.25) * 960 = 720 once y is flipped.
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  SDL_PushEvent(&finger);
  backend.PollEvents(world);
  world.RunFrame(1.0 / 60);
  EXPECT_TRUE(input.keyDown(KeyCode::Escape));
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].fingerId, 4);
  EXPECT_NEAR(input.touches()[0].position.x, 270, 1e-3);
  EXPECT_NEAR(input.touches()[0].position.y, 720, 1e-3) << "screen y grows upwards";

  backend.SetOrientation(ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(backend.screenSize(), (Vec2{960, 540}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  backend.PollEvents(world);
  EXPECT_TRUE(backend.quitRequested());
}
