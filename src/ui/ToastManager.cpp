#include "ui/ToastManager.h"

#include <string>

#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"
#include "ui/Toast.h"
#include "ui/ToastHolder.h"

void ToastManager::Awake() { pool = std::make_shared<GameObjectPool>(); }

void ToastManager::showToast(std::string_view message, bool /*flag*/, std::function<void()> onDone) {
  // Scripted and headless runs follow the screens' messages from the log.
  engine::Log::Info("toast: " + std::string(message));
  ToastHolder* holder = ToastHolder::Instance.get();
  if (!holder) {
    engine::Log::Error(std::string(kNoHolderError));
    return;
  }
  if (!pool) pool = std::make_shared<GameObjectPool>();

  engine::GameObject* toast = pool->Take();
  if (!toast) {
    toast = CreateToast();
    if (!toast) return;
    pool->AddInUse(toast);
  }

  toast->SetActive(true);
  engine::Transform* t = toast->transform();
  t->SetParent(holder->transform());
  t->set_localScale({1, 1, 1});
  t->set_position({0, 0, 0});

  if (Toast* view = toast->GetComponent<Toast>()) {
    view->showToast(this, message, std::move(onDone));
    return;
  }
  // Not a toast after all: end it as a finished show would, so the pool
  // keeps it as free and the caller still hears that it has gone.
  engine::Log::Error("Toast object '" + toast->name() + "' has no Toast component; nothing is shown");
  toast->SetActive(false);
  backToCache(toast);
  if (onDone) onDone();
}

void ToastManager::backToCache(engine::Ref<engine::GameObject> toast) {
  if (pool) pool->PutBack(toast);
}

engine::GameObject* ToastManager::CreateToast() {
  auto tmpl = engine::Resources::Load<engine::Template>(std::string(kTemplatePath));
  if (!tmpl) {
    engine::Log::Error(std::string(kNoTemplateError));
    return nullptr;
  }
  return engine::Instantiate(*tmpl);
}

void ShowToast(std::string_view message) {
  if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(message, false);
}
