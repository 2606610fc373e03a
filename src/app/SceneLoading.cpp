#include "app/SceneLoading.h"

#include <algorithm>
#include <random>

#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "util/RandomUtil.h"

namespace {

constexpr int kMaxClimb = 99;     // the percentage never reaches 100 by itself
constexpr int kLastClimbFrom = 98;  // the frame step adds only up to here

}  // namespace

engine::Ref<SceneLoading>& SceneLoading::Stored() {
  static engine::Ref<SceneLoading> instance;  // reads empty in a new world
  return instance;
}

engine::GameObject* SceneLoading::BuildBareOverlay() {
  return engine::World::Current()->BuildWithHooksHeld([] {
    engine::GameObject* bare = engine::GameObject::New("SceneLoading");
    auto* overlay = bare->AddComponent<SceneLoading>();
    engine::GameObject* bg = engine::GameObject::NewUI("bg", bare->transform());
    engine::GameObject* content = engine::GameObject::NewUI("content", bare->transform());
    // Both parts start inactive, so a freshly built overlay stays unseen until StartLoading.
    bg->SetActive(false);
    content->SetActive(false);
    overlay->bg = bg;
    overlay->content = content;
    overlay->loadingText = engine::GameObject::NewUI("loadingText", content->transform())->AddComponent<engine::Text>();
    return bare;
  });
}

SceneLoading* SceneLoading::Instance() {
  if (Stored()) return Stored().get();
  // With no current world there is nothing to build in; callers must be ready for null.
  if (!engine::World::Current()) return nullptr;
  engine::GameObject* object = nullptr;
  if (auto canvas = engine::Resources::Load<engine::Template>(std::string(kTemplatePath))) {
    object = engine::Instantiate(*canvas);
  }
  if (!object || !object->GetComponentInChildren<SceneLoading>(true)) {
    // Without its template every caller would be left with nothing to raise.
    engine::Log::Error(kNoTemplateError);
    // A template without a SceneLoading inside is of no use and would otherwise stay behind in the
    // scene.
    if (object) engine::Destroy(object);
    object = BuildBareOverlay();
  }
  engine::DontDestroyOnLoad(object);
  // Awake may have registered the overlay already; this covers the case where it has not run yet.
  if (!Stored()) Stored() = engine::Ref<SceneLoading>(object->GetComponentInChildren<SceneLoading>(true));
  return Stored().get();
}

void SceneLoading::Awake() {
  // The first overlay wins; a later copy does not replace it while the first is alive.
  if (!Stored()) Stored() = engine::Ref<SceneLoading>(this);
}

void SceneLoading::Start() { RefreshProgressText(); }

void SceneLoading::Update() {
  if (progress <= kLastClimbFrom && !progressSteps.empty()) {
    std::uniform_int_distribution<size_t> pick(0, progressSteps.size() - 1);
    // From 98 a step of 5 gives 103, cut to 99; the next frame finds 99 above the limit and the
    // climb stops.
    progress = std::min(progress + progressSteps[pick(RandomUtil::Generator())], kMaxClimb);
  }
  if (!hasCustomText) RefreshProgressText();
}

void SceneLoading::RemapReferences(const engine::CloneMap& map) {
  map.Remap(loadingText);
  map.Remap(bg);
  map.Remap(content);
  map.Remap(loadingImage);
  onHide.RemapReferences(map);
}

void SceneLoading::StartLoading() {
  // A hide still waiting from an earlier EndLoading would switch this
  // overlay off while the load it now covers runs.
  if (hideRoutine_) {
    StopCoroutine(hideRoutine_);
    hideRoutine_ = {};
  }
  isLoading_ = true;
  progress = 0;
  RefreshProgressText();
  ShowOverlay();
  ShowRandomPicture();
}

void SceneLoading::EndLoading() {
  isLoading_ = false;
  // At 100 Update no longer climbs, so the full value stays during the hide delay.
  progress = 100;
  // A second call replaces the pending hide, and the delay starts over.
  if (hideRoutine_) StopCoroutine(hideRoutine_);
  hideRoutine_ = StartCoroutine(HideCor());
}

engine::Routine SceneLoading::HideCor() {
  // Listeners run at the start of the hide, while the overlay is still up for another animTime
  // seconds.
  onHide.Invoke();
  engine::Log::Info(kHideLog);
  co_await engine::WaitForSeconds(animTime);
  // Forgotten before the routine ends, so a later StartLoading does not try to stop a finished
  // one.
  hideRoutine_ = {};
  HideOverlay();
}

void SceneLoading::ShowCustomLoadingText(const std::string& text) {
  hasCustomText = true;
  if (engine::Text* label = loadingText.get()) label->text = text;
}

std::string SceneLoading::shownText() const {
  const engine::Text* label = loadingText.get();
  return label ? label->text : std::string();
}

void SceneLoading::RefreshProgressText() {
  if (engine::Text* label = loadingText.get()) label->text = std::to_string(progress) + progressSuffix;
}

void SceneLoading::ShowOverlay() {
  if (engine::GameObject* object = bg.get()) object->SetActive(true);
  if (engine::GameObject* object = content.get()) object->SetActive(true);
}

void SceneLoading::HideOverlay() {
  if (engine::GameObject* object = bg.get()) object->SetActive(false);
  if (engine::GameObject* object = content.get()) object->SetActive(false);
}

void SceneLoading::ShowRandomPicture() {
  engine::Image* image = loadingImage.get();
  // An empty list must leave here: size() - 1 would wrap around to a huge index. With three
  // pictures the pick is 0, 1 or 2.
  if (!image || loadingSprites.empty()) return;
  std::uniform_int_distribution<size_t> pick(0, loadingSprites.size() - 1);
  image->sprite = loadingSprites[pick(RandomUtil::Generator())];
}
