#pragma once
// SceneManager: single-scene loading at the frame's switch point (the end of
// the frame, after deferred destroys).
//
// LoadSceneAsync reports progress 0.9 from the frame after the request; with
// allowSceneActivation false it holds there. Once allowed, the switch happens
// at the next switch point: every object of the loaded scenes (not the kept
// ones) gets OnDisable and OnDestroy, the new scene is built, its Awake and
// OnEnable run, sceneLoaded fires, and the operation completes with progress 1.
// An unknown name logs one error and completes the operation as failed, so
// nothing waits for ever. A new load replaces a pending one that has not
// activated yet; the replaced operation completes as failed (superseded).
//
// sceneLoaded reports the load mode with the scene. Every load here is a
// single-scene load (the loaded scenes are replaced); the mode is passed
// through all the same, so listeners that log or branch on it stay right
// once additive loads exist.
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };
// "Single", "Additive".
const char* LoadSceneModeName(LoadSceneMode mode);

class SceneLoadOperation final : public AsyncOperation {
 public:
  explicit SceneLoadOperation(std::string name) : sceneName_(std::move(name)) {}
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return sceneName_; }
  bool failed() const { return failed_; }

 private:
  friend class SceneSystem;
  std::string sceneName_;
  bool failed_ = false;
  int64_t requestFrame_ = 0;
};

// The per-world scene state behind SceneManager.
class SceneSystem final : public WorldService {
 public:
  explicit SceneSystem(World& world);
  ~SceneSystem() override;

  std::shared_ptr<SceneLoadOperation> Load(const std::string& name);
  // Builds a scene now (start-up and tests); returns false for an unknown name.
  bool LoadNow(const std::string& name);

  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<const std::string&> sceneUnloaded;

 private:
  void OnFrameStart();
  void OnSwitchPoint();
  void Switch(const std::string& name);
  void Fail(const std::shared_ptr<SceneLoadOperation>& op, const std::string& why);

  World& world_;
  std::shared_ptr<SceneLoadOperation> pending_;
  Subscription frameHook_, switchHook_;
};

class SceneManager {
 public:
  static void LoadScene(const std::string& name);
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
  static Scene* GetActiveScene();
  static std::string activeSceneName();
  static int sceneCount();
  // Each callback stays for as long as its handle is kept (and the world lives).
  [[nodiscard]] static Subscription AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> cb);
  [[nodiscard]] static Subscription AddSceneLoaded(std::function<void(Scene&)> cb);
  [[nodiscard]] static Subscription AddSceneUnloaded(std::function<void(const std::string&)> cb);
};

}  // namespace engine
