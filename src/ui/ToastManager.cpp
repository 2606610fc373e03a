#include "ui/ToastManager.h"

#include <string>

#include "engine/log/Log.h"
#include "ui/ToastHolder.h"

void ToastManager::showToast(std::string_view message, bool /*flag*/, std::function<void()> /*onDone*/) {
  if (!ToastHolder::Instance) {
    engine::Log::Error(kNoHolderError);
    return;
  }
  engine::Log::Info("Toast: " + std::string(message));
}
