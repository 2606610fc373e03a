/*
 * Drives a whole engine world from test code, one frame at a time. The constructor makes a
 * temporary data folder, a headless backend and a world and joins them; scripted input and queries
 * about what was drawn or played then go through the engine's own services. Touch and key calls
 * only hand events over, so a frame has to run before the world reacts. The helpers that run
 * several frames all go through RunFrame, which fixes the order of background work, events, world
 * step and frame end.
 */
#include "engine/testing/HeadlessEngine.h"

#include <atomic>
#include <random>
#include <unistd.h>

#include "engine/audio/AudioMixer.h"
#include "engine/input/InputSystem.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/net/WebRequestService.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/AppPaths.h"

namespace engine::testing {
namespace {
// The process id keeps parallel test runs apart and the counter keeps engines within one process
// apart. create_directories returns true only for a folder it made itself, so a leftover of the
// same name leads to another try under a new name.
std::filesystem::path MakeTempFolder() {
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path();
  std::random_device rd;
  for (;;) {
    auto p = base / ("engine-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                     std::to_string(rd() % 100000));
    std::error_code ec;
    if (std::filesystem::create_directories(p, ec)) return p;
  }
}
}  // namespace

HeadlessEngine::HeadlessEngine(double frameStep)
    : dataFolder_(MakeTempFolder()),
      backend_(std::make_unique<HeadlessBackend>(frameStep)),
      world_(std::make_unique<World>()) {
  world_->Service<Platform>().AttachBackend(backend_.get());
  world_->Service<InputSystem>();
  world_->Service<SceneSystem>();
  // Set before SetUpWorld, so set-up code that asks for the data path already gets the temporary
  // folder.
  AppPaths::SetPersistentDataPath(dataFolder_);
  SetUpWorld(*world_);
}

HeadlessEngine::~HeadlessEngine() {
  // The world goes first: it was given a raw pointer to the backend, and it may still use the data
  // folder until it is gone.
  world_.reset();
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(dataFolder_, ec);
}

bool HeadlessEngine::LoadScene(const std::string& name) { return world_->Service<SceneSystem>().LoadNow(name); }

void HeadlessEngine::RunFrame() {
  // Background asset work handed out before this frame has finished by the
  // time it runs: on the virtual clock a load takes the same frames on a busy
  // machine as on an idle one.
  WaitForBackgroundWork(*world_);
  backend_->PollEvents(*world_);
  world_->RunFrame(backend_->frameStep());
  backend_->EndFrame(0);
}

void HeadlessEngine::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) RunFrame();
}

void HeadlessEngine::RunFor(double seconds) {
  // The small slack absorbs rounding in the summed time: at 1/60 per frame, 2 seconds should take
  // 120 frames, not 121 because the sum fell just short.
  double end = world_->time().unscaledTime + seconds - 1e-9;
  while (world_->time().unscaledTime < end) RunFrame();
}

bool HeadlessEngine::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    RunFrame();
  }
  // Checked once more, so a condition met by the very last frame still counts as success.
  return done();
}

void HeadlessEngine::RunFrameAwaitingNetwork(double longestWait) {
  RunFrame();
  // The wait follows the frame, so requests which that frame started are already included.
  world_->Service<WebRequestService>().WaitForActivity(longestWait);
}

bool HeadlessEngine::RunUntilAnswered(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    RunFrameAwaitingNetwork();
  }
  return done();
}

void HeadlessEngine::TouchBegin(int finger, Vec2 p) {
  world_->Service<InputSystem>().PushTouch(finger, TouchPhase::Began, p, backend_->Now());
}
void HeadlessEngine::TouchMove(int finger, Vec2 p) {
  world_->Service<InputSystem>().PushTouch(finger, TouchPhase::Moved, p, backend_->Now());
}
void HeadlessEngine::TouchEnd(int finger, Vec2 p) {
  world_->Service<InputSystem>().PushTouch(finger, TouchPhase::Ended, p, backend_->Now());
}
void HeadlessEngine::Tap(Vec2 p, int finger) {
  TouchBegin(finger, p);
  // Without this frame, press and release would arrive together in one frame.
  RunFrame();
  TouchEnd(finger, p);
  RunFrame();
}
void HeadlessEngine::KeyDown(KeyCode key) { world_->Service<InputSystem>().PushKey(key, true, backend_->Now()); }
void HeadlessEngine::KeyUp(KeyCode key) { world_->Service<InputSystem>().PushKey(key, false, backend_->Now()); }
void HeadlessEngine::PressKey(KeyCode key) {
  KeyDown(key);
  RunFrame();
  KeyUp(key);
  RunFrame();
}

const DrawList& HeadlessEngine::drawList() { return Renderer::Get().lastFrame(); }

bool HeadlessEngine::Screenshot(const std::string& path) { return Renderer::Get().Screenshot(path); }

const std::vector<OneShotRecord>& HeadlessEngine::oneShots() { return world_->Service<AudioMixer>().oneShots(); }

FakeWebTransport& HeadlessEngine::UseFakeHttp() {
  return WebRequestService::Current().SetTransport(std::make_unique<FakeWebTransport>());
}

}  // namespace engine::testing
