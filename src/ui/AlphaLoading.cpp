/*
 * Hands out, shows and closes a single loading overlay. A live overlay sits in one of two shared
 * static references: `instance` while it is shown, hiddenKept_ while it waits hidden for reuse.
 * Showing goes through Instance, which returns, wakes or builds; closing goes through Hide, whose
 * routine CloseAfter later destroys or hides the object. Update moves the percentage, watches the
 * back key and starts the automatic close.
 */
#include "ui/AlphaLoading.h"

#include <algorithm>
#include <random>

#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "util/RandomUtil.h"

AlphaLoading* AlphaLoading::Instance() {
  if (instance) return instance.get();
  if (AlphaLoading* kept = hiddenKept_.get()) {
    // Cleared before Wake, which registers the overlay in `instance`, so that it is never held as
    // both shown and hidden.
    hiddenKept_.reset();
    kept->Wake();
    return kept;
  }
  if (!engine::World::Current()) return nullptr;
  auto tmpl = engine::Resources::Load<engine::Template>(std::string(kTemplatePath));
  if (!tmpl) {
    engine::Log::Error(std::string(kNoTemplateError));
    return nullptr;
  }
  engine::GameObject* root = engine::Instantiate(*tmpl);
  if (!root) return nullptr;
  engine::DontDestroyOnLoad(root);
  AlphaLoading* overlay = root->GetComponentInChildren<AlphaLoading>(true);
  if (!overlay) {
    engine::Log::Error("Template AlphaLoadingCanvas carries no AlphaLoading");
    engine::Destroy(root);
    return nullptr;
  }
  instance = overlay;
  return overlay;
}

void AlphaLoading::Awake() {
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  // Wake restores these three values, so they are noted here, before a fade or a caller's text can
  // change them.
  builtMaxTimeDestroy_ = maxTimeDestroy;
  if (bg) builtAlpha_ = bg->color.a;
  if (loadingText) builtText_ = loadingText->text;
}

void AlphaLoading::Start() { Init(); }

void AlphaLoading::Prepare() {
  if (AlphaLoading* shown = instance.get()) {
    shown->keptWhenClosed = true;
    return;
  }
  if (hiddenKept_) return;
  AlphaLoading* overlay = Instance();
  if (!overlay) return;
  overlay->keptWhenClosed = true;
  // If `instance` still named the hidden overlay, the next Instance() would return it at its first
  // line, inactive and never woken.
  instance.reset();
  hiddenKept_ = engine::Ref<AlphaLoading>(overlay);
  overlay->gameObject()->SetActive(false);
}

void AlphaLoading::ReleaseKept() {
  if (AlphaLoading* kept = hiddenKept_.get()) {
    hiddenKept_.reset();
    engine::Destroy(kept->gameObject());
  }
  if (AlphaLoading* shown = instance.get()) shown->keptWhenClosed = false;
}

void AlphaLoading::Wake() {
  // A fade begun during the closing wait may still run on the hidden
  // overlay; a built one starts with none.
  if (bg) engine::Tweens::KillByTarget(bg.get());
  instance = this;
  progress = 0;
  isCustomText = false;
  elapsedTime = 0;
  autoClosing_ = false;
  backTakenFrame_ = -1;
  maxTimeDestroy = builtMaxTimeDestroy_;
  if (bg) bg->color.a = builtAlpha_;
  if (loadingText) loadingText->text = builtText_;
  initPending_ = true;
  // Update compares this with the current frame, so Init waits for a later frame even if Update
  // still runs in this one.
  wokenFrame_ = engine::Time::frameCount();
  gameObject()->SetActive(true);
}

void AlphaLoading::StartLoading(float fadeSeconds) {
  Init();
  if (bg) engine::DoFade(bg.get(), 1, fadeSeconds);
}

void AlphaLoading::EndLoading(float fadeSeconds) { Hide(fadeSeconds); }

void AlphaLoading::ShowCustomLoadingText(std::string_view text) {
  isCustomText = true;
  if (loadingText) loadingText->text = std::string(text);
}

void AlphaLoading::OfferClose(std::function<void()> onClose) {
  if (onClose) closeActions_.push_back(std::move(onClose));
  if (engine::GameObject* button = closeButton.get()) button->SetActive(true);
}

void AlphaLoading::CloseByPlayer() {
  if (closeActions_.empty()) return;
  // Taken out before Hide, because Hide ends the offer and clears closeActions_. A second press
  // then finds the list empty and runs nothing.
  std::vector<std::function<void()>> actions = std::move(closeActions_);
  Hide(kAutoCloseFade);
  for (const auto& action : actions) action();
}

void AlphaLoading::EndCloseOffer() {
  closeActions_.clear();
  if (engine::GameObject* button = closeButton.get()) button->SetActive(false);
}

bool AlphaLoading::HoldsBackKey() {
  const AlphaLoading* overlay = instance.get();
  // After a back press the offer is already gone, so the recorded frame keeps the claim until the
  // frame ends, whichever component asks first.
  return overlay && (overlay->offersClose() || overlay->backTakenFrame_ == engine::Time::frameCount());
}

void AlphaLoading::Init() {
  WriteProgress();
  elapsedTime = 0;
  if (bg) engine::DoFade(bg.get(), 0, 0);
}

void AlphaLoading::Hide(float seconds) {
  EndCloseOffer();
  if (bg) engine::DoFade(bg.get(), 0, seconds);
  // A value above 98 also stops the random growth in Update, so the label stays at 100 during the
  // fade.
  progress = 100;
  StartCoroutine(CloseAfter(engine::Ref<AlphaLoading>(this), seconds));
}

void AlphaLoading::Update() {
  if (initPending_) {
    // A built overlay has neither Start nor Update in the frame it is made.
    if (wokenFrame_ == engine::Time::frameCount()) return;
    initPending_ = false;
    Init();
  }
  if (offersClose() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    backTakenFrame_ = engine::Time::frameCount();
    CloseByPlayer();
  }
  if (progress <= 98) {
    std::uniform_int_distribution<int> pick(0, static_cast<int>(progressSteps.size()) - 1);
    // At 98 a step of 5 would give 103, and the minimum makes it 99. From 99 on the branch is
    // skipped, so only Hide brings 100.
    progress = std::min(progress + progressSteps[static_cast<size_t>(pick(RandomUtil::Generator()))], 99);
  }
  if (!isCustomText) WriteProgress();
  elapsedTime += engine::Time::deltaTime();
  if (elapsedTime > static_cast<float>(maxTimeDestroy) && !autoClosing_) {
    autoClosing_ = true;
    Hide(kAutoCloseFade);
  }
}

void AlphaLoading::RemapReferences(const engine::CloneMap& map) {
  map.Remap(loadingText);
  map.Remap(bg);
  map.Remap(closeButton);
}

void AlphaLoading::WriteProgress() {
  if (loadingText) loadingText->text = std::to_string(progress) + progressSuffix;
}

engine::Routine AlphaLoading::CloseAfter(engine::Ref<AlphaLoading> overlay, float seconds) {
  co_await engine::WaitForSeconds(seconds);
  // The overlay may have been destroyed during the wait, for instance by another close that
  // finished first.
  if (!overlay) co_return;
  // A new Instance() in this same frame must build a fresh overlay, not
  // hand out the one being destroyed.
  if (instance == overlay) instance.reset();
  // Read after the wait, so a ReleaseKept or Prepare called during the fade still decides what
  // happens here.
  if (overlay->keptWhenClosed) {
    overlay->gameObject()->SetActive(false);
    hiddenKept_ = overlay;
    co_return;
  }
  engine::Destroy(overlay->gameObject());
}
