#pragma once
// ToastManager: the one service through which screens show a short message
// (a toast) over the current screen, reached through Singleton<ToastManager>.
//
// It becomes the instance only through Instance(): its creation step
// replaces the base's registration. So far it checks for a holder and logs
// the message; the toast pool and view arrive with the UI toolkit's toasts.
#include <functional>
#include <string_view>

#include "app/Singleton.h"

class ToastManager : public Singleton<ToastManager> {
  ENGINE_COMPONENT(ToastManager)

 public:
  static constexpr std::string_view kNoHolderError = "Can not find toast holder. Please add one";

  // The creation step of its own: the base's registration does not run.
  void Awake() override {}

  // Without a live ToastHolder: logs kNoHolderError and does nothing else.
  // Otherwise logs "Toast: " + message at info level. `flag` is not read.
  // `onDone` is kept for the toast view, which runs it once the toast has
  // gone; no toast shows yet, so it does not run.
  void showToast(std::string_view message, bool flag, std::function<void()> onDone = {});
};
