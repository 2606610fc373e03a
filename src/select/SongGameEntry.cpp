#include "select/SongGameEntry.h"

#include <memory>
#include <utility>

#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "app/SceneController.h"
#include "app/SceneLoading.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "save/PlayerDataPrefs.h"
#include "ui/ToastManager.h"

engine::Routine SongGameEntry::EnterGameCor(std::function<void()> loadGameScene) {
  co_await engine::WaitForSeconds(kWaitSeconds);
  if (PlayerDataPrefs::GetPlayGameCount() < GameConstants::TPGSCSA) {
    if (loadGameScene) loadGameScene();
    co_return;
  }
  // Shared by both answers of the ad gate, so a load can never start twice.
  auto load = std::make_shared<std::function<void()>>(std::move(loadGameScene));
  AdsManager::ThenAfterInterstitial(false, [load] {
    std::function<void()> step = std::move(*load);
    *load = nullptr;
    if (step) step();
  });
}

std::string SongGameEntry::ProgressText(float progress) {
  // Float arithmetic on purpose: 0.9f * 100 is 90 in float, 89.99... in double.
  const float percent = progress * 100.0f;
  return std::to_string(static_cast<int>(percent)) + "%";
}

engine::Routine SongGameEntry::LoadSceneWithProgress(std::string sceneName) {
  std::shared_ptr<engine::SceneLoadOperation> operation = engine::SceneManager::LoadSceneAsync(sceneName);
  if (operation->failed()) {
    engine::Log::Error(std::string(kUnknownSceneError) + sceneName);
    if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
    co_return;
  }
  // Turned only for a load that goes ahead; nothing is drawn in between.
  SceneController::SetScreenOrientation(sceneName);
  while (!operation->isDone()) {
    if (SceneLoading* overlay = SceneLoading::Instance()) overlay->ShowCustomLoadingText(ProgressText(operation->progress()));
    co_await engine::NextFrame{};
  }
}

void SongGameEntry::NoAdsAvailable() {
  engine::Log::Info(kNoAdsLog);
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
  ShowToast(kNoAdsToast);
}
