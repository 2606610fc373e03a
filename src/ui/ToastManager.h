#pragma once
// ToastManager: the one service through which screens show a short message
// (a toast) over the current screen, reached through
// Singleton<ToastManager>::Instance(), which gives a ToastManager* (null
// only once the application has begun to quit).
//
// Its creation step (Awake) replaces the base's: it only makes the empty
// pool, so the manager becomes the instance only through Instance().
//
// showToast puts each toast under ToastHolder::Instance and lets the Toast
// view run it; toasts are neither queued nor replaced: every call shows one
// at once, drawn over the earlier ones, each running its own 2.5 s. Every
// call first logs "toast: " + the text at info level. Toast
// objects are recycled through `pool`: a free toast is reused; with none
// free the pool copies its oldest toast in use; only when that fails too
// (nothing in use, or the oldest in use was destroyed with its scene) is the
// "Toast" template loaded and copied.
//
// Failures, each one error line and no other effect (nothing shown, the
// pool unchanged, onDone never run):
//   - no live holder: kNoHolderError, before any template load;
//   - no template at kTemplatePath: kNoTemplateError.
#include <functional>
#include <memory>
#include <string_view>

#include "app/Singleton.h"
#include "ui/GameObjectPool.h"
#include "ui/IToastCache.h"

class ToastManager : public Singleton<ToastManager>, public IToastCache {
  ENGINE_COMPONENT(ToastManager)

 public:
  static constexpr std::string_view kTemplatePath = "Toast";
  static constexpr std::string_view kNoHolderError = "Can not find toast holder. Please add one";
  static constexpr std::string_view kNoTemplateError = "Can not load toast template: Toast";

  std::shared_ptr<GameObjectPool> pool;

  // The creation step of its own: the empty pool, nothing else.
  void Awake() override;

  // Shows `message` as a toast and returns at once. `flag` is not read.
  // `onDone`, when given, runs once after the toast has gone (inactive and
  // back in the pool).
  void showToast(std::string_view message, bool flag, std::function<void()> onDone = {});

  // Takes a finished toast back into the pool as it is.
  void backToCache(engine::Ref<engine::GameObject> toast) override;

 private:
  engine::GameObject* CreateToast();
};

// Shows `message` as a toast through the manager; nothing once the
// application has begun to quit.
void ShowToast(std::string_view message);
