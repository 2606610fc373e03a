#pragma once
// HeadlessEngine: the real engine for tests — a fresh world on the headless
// backend (virtual clock, fixed frame step, scripted input, no window, an
// offscreen renderer, the headless audio sink), a temporary data folder
// removed afterwards, and log capture.
//
//   engine::testing::HeadlessEngine engine;
//   engine.LoadScene("Home");
//   engine.Tap({270, 480});
//   engine.RunFor(2.0);
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/testing/LogCapture.h"

namespace engine {
class FakeWebTransport;
struct OneShotRecord;
}  // namespace engine

namespace engine::testing {

class HeadlessEngine {
 public:
  explicit HeadlessEngine(double frameStep = 1.0 / 60.0);
  ~HeadlessEngine();
  HeadlessEngine(const HeadlessEngine&) = delete;
  HeadlessEngine& operator=(const HeadlessEngine&) = delete;

  World& world() { return *world_; }
  HeadlessBackend& backend() { return *backend_; }
  LogCapture& logs() { return logs_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

  // Builds a registered scene at once (hooks run; Start waits for the first frame).
  bool LoadScene(const std::string& name);

  void RunFrame();
  void RunFrames(int frames);
  // Runs whole frames until at least `seconds` of virtual time have passed.
  void RunFor(double seconds);
  // Runs frames until `done` holds (checked before each frame); false if
  // `maxFrames` ran out first.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 6000);
  // One frame, then a wait for the network's next event, at most
  // `longestWait` seconds (WebRequestService::WaitForActivity; none with
  // nothing in flight): a test against a loopback server then runs frames
  // only as fast as the server answers instead of spinning while it works.
  static constexpr double kLongestNetworkWait = 0.01;
  void RunFrameAwaitingNetwork(double longestWait = kLongestNetworkWait);
  // RunUntil over such frames.
  bool RunUntilAnswered(const std::function<bool()>& done, int maxFrames = 6000);

  // Scripted input, delivered at the next frame. Positions in screen pixels
  // with the origin at the bottom left.
  void TouchBegin(int finger, Vec2 position);
  void TouchMove(int finger, Vec2 position);
  void TouchEnd(int finger, Vec2 position);
  // A press and a release one frame apart.
  void Tap(Vec2 position, int finger = 0);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  // A key press and release one frame apart.
  void PressKey(KeyCode key);

  // What the last frame drew, and a PNG of it.
  const DrawList& drawList();
  bool Screenshot(const std::string& path);
  // One-shot sounds played so far (clip name and volume).
  const std::vector<OneShotRecord>& oneShots();
  // Replaces the web transport with a fake (routes, delays, a record of
  // requests) for the rest of this engine's life, and returns it.
  FakeWebTransport& UseFakeHttp();

 private:
  LogCapture logs_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<HeadlessBackend> backend_;
  std::unique_ptr<World> world_;
};

}  // namespace engine::testing
