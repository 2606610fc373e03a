/*
 * Replaces the loaded scenes with a registered one, either at once or through an operation that
 * waits for the end of a frame. At most one operation is pending: the frame-start hook raises its
 * progress, and the end-of-frame hook switches and completes it once activation is allowed. Both
 * routes meet in Switch, which unloads, creates, builds and then announces. The static functions
 * at the end forward to the current world.
 */
#include "engine/scene/SceneManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneRegistry.h"

namespace engine {

const char* LoadSceneModeName(LoadSceneMode mode) { return mode == LoadSceneMode::Additive ? "Additive" : "Single"; }

SceneSystem::SceneSystem(World& world) : world_(world) {
  frameHook_ = world_.AddStageHook(FrameStage::FrameStart, [this] { OnFrameStart(); });
  switchHook_ = world_.AddStageHook(FrameStage::EndOfFrame, [this] { OnSwitchPoint(); });
}

// Both hooks capture `this`, so they must not outlast the object.
SceneSystem::~SceneSystem() {
  frameHook_.reset();
  switchHook_.reset();
}

void SceneSystem::Fail(const std::shared_ptr<SceneLoadOperation>& op, const std::string& why) {
  // Set before Complete, so that anyone who sees the operation finished can already read the
  // failure.
  op->failed_ = true;
  op->Complete();
  if (!why.empty()) Log::Error(why);
}

std::shared_ptr<SceneLoadOperation> SceneSystem::Load(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>(name);
  op->requestFrame_ = world_.time().frameCount;
  // Checked before the pending load is touched: an unknown name returns an operation already
  // failed and leaves an earlier request in place.
  if (!SceneRegistry::Has(name)) {
    Fail(op, "Scene '" + name + "' couldn't be loaded because it has not been registered");
    return op;
  }
  if (pending_) Fail(pending_, "");  // superseded by the newer load
  pending_ = op;
  return op;
}

void SceneSystem::OnFrameStart() {
  // A load asked for in frame 10 reaches 0.9 at the start of frame 11 at the earliest. One that
  // may activate at once can switch at the end of frame 10 without showing 0.9.
  if (pending_ && pending_->progress() < 0.9f && world_.time().frameCount > pending_->requestFrame_)
    pending_->SetProgress(0.9f);
}

void SceneSystem::OnSwitchPoint() {
  if (!pending_ || !pending_->allowSceneActivation) return;
  // Cleared before the switch, so a Load made by a listener or by the new scene becomes the next
  // pending one instead of superseding this one. The local `op` also keeps the name passed to
  // Switch alive.
  auto op = std::move(pending_);
  pending_.reset();
  Switch(op->sceneName());
  op->Complete();
}

// Does not touch a pending load, which still switches at its own time.
bool SceneSystem::LoadNow(const std::string& name) {
  if (!SceneRegistry::Has(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return false;
  }
  Switch(name);
  return true;
}

void SceneSystem::Switch(const std::string& name) {
  std::vector<Scene*> old;
  // Gathered first, because unloading may change the list being walked.
  for (auto& s : world_.scenes()) old.push_back(s.get());
  for (Scene* s : old) {
    // Copied while the scene still exists, for the listeners told after the unload.
    std::string oldName = s->name();
    world_.UnloadScene(*s);
    sceneUnloaded.Invoke(oldName);
  }
  Scene& scene = world_.CreateScene(name);
  world_.SetActiveScene(&scene);
  world_.time().levelLoadTime = world_.time().time;
  // Both callers have checked that the name is registered, and the call through `build` relies on
  // it.
  const SceneRegistry::Builder* build = SceneRegistry::Find(name);
  world_.BuildWithHooksHeld([&] {
    world_.SetBuildingScene(&scene);
    // Clears the building scene however the lambda is left, including by an exception the catch
    // below does not take.
    struct Done {
      World& w;
      ~Done() { w.SetBuildingScene(nullptr); }
    } done{world_};
    try {
      (*build)();
    } catch (const std::exception& e) {
      // A failed builder is only logged: the new scene stays active with whatever was built, and
      // sceneLoaded still fires.
      Log::Error("Scene '" + name + "' builder failed: " + e.what());
    }
  });
  sceneLoaded.Invoke(scene, LoadSceneMode::Single);
}

namespace {
// Needs a current world; the scene queries below test for one themselves and return null, an empty
// name or 0.
SceneSystem& System() { return World::Current()->Service<SceneSystem>(); }
}  // namespace

void SceneManager::LoadScene(const std::string& name) { System().Load(name); }
std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) { return System().Load(name); }
Scene* SceneManager::GetActiveScene() { return World::Current() ? World::Current()->activeScene() : nullptr; }
std::string SceneManager::activeSceneName() {
  Scene* s = GetActiveScene();
  return s ? s->name() : std::string();
}
int SceneManager::sceneCount() { return World::Current() ? static_cast<int>(World::Current()->scenes().size()) : 0; }
Subscription SceneManager::AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> cb) {
  return System().sceneLoaded.Add(std::move(cb));
}
Subscription SceneManager::AddSceneLoaded(std::function<void(Scene&)> cb) {
  return AddSceneLoaded([cb = std::move(cb)](Scene& scene, LoadSceneMode) { cb(scene); });
}
Subscription SceneManager::AddSceneUnloaded(std::function<void(const std::string&)> cb) {
  return System().sceneUnloaded.Add(std::move(cb));
}

}  // namespace engine
