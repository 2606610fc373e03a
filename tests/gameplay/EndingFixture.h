#pragma once
// A game in the real "Game" scene for the tests of pausing, losing, reviving
// and ending a song: a test stage (a few late notes, a silent instrumental)
// through TestMap, the play state on a mode and song of the built-in
// catalogue, optional revive and game-over panels on the HUD, an analytics
// recorder, and an AdsManager over the local provider when a test asks.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameplayTestSupport.h"
#include "LossReplay.h"
#include "MusicFixture.h"
#include "ads/AdsManager.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "devtools/TestMap.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Ads.h"
#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/StageContent.h"
#include "hud/GameUI.h"

namespace gameplay_test {

// Keeps the progression events; everything else is dropped.
class RecordingAnalytics : public engine::AnalyticsService {
 public:
  struct Progression {
    engine::ProgressionStatus status;
    std::string name;
    std::optional<int> value;
  };
  std::vector<Progression> progressions;

  void AddProgressionEvent(engine::ProgressionStatus status, std::string_view first, std::string_view, std::string_view,
                           std::optional<int> value) override {
    progressions.push_back({status, std::string(first), value});
  }
  std::vector<Progression> Of(engine::ProgressionStatus status) const {
    std::vector<Progression> found;
    for (const auto& p : progressions)
      if (p.status == status) found.push_back(p);
    return found;
  }
  void AddDesignEvent(std::string_view, std::optional<double>) override {}
  void AddAdEvent(engine::AdAction, engine::AdEventType, std::string_view, std::string_view) override {}
  void AddBusinessEvent(std::string_view, int, std::string_view, std::string_view, std::string_view) override {}
  void AddErrorEvent(engine::ErrorSeverity, std::string_view) override {}
  bool IsRemoteConfigsReady() const override { return false; }
  uint64_t RemoteConfigsRevision() const override { return 0; }
  std::string GetRemoteConfigsValueAsString(std::string_view, std::string_view fallback) const override {
    return std::string(fallback);
  }
  int AddRemoteConfigListener(std::function<void(engine::RemoteConfigEvent)>) override { return 0; }
  void RemoveRemoteConfigListener(int) override {}
};

// A revive panel and a game-over panel whose next button asks the
// controller for the revive check, as the HUD's panels do.
struct RevivePanels {
  engine::GameObject* replay;
  engine::GameObject* gameOver;
  engine::Button* next;
};

inline RevivePanels AddRevivePanels(GameController& game) {
  GameUI* hud = game.gameUI.get();
  engine::GameObject* replay = engine::GameObject::New("ReplayScreen", hud->transform());
  replay->SetActive(false);
  hud->gReplayScreen = engine::Ref<engine::GameObject>(replay);
  engine::GameObject* gameOver = engine::GameObject::New("GameOver", hud->transform());
  auto* next = engine::GameObject::New("Next", gameOver->transform())->AddComponent<engine::Button>();
  engine::Ref<GameController> controller(&game);
  next->onClick.AddListener([controller] {
    if (controller) controller->CheckAndShowRevivalPopup();
  });
  gameOver->SetActive(false);
  hud->gGameOver = engine::Ref<engine::GameObject>(gameOver);
  return {replay, gameOver, next};
}

struct EndingGame {
  explicit EndingGame(GameMode mode = GameMode::FreePlay, const std::string& songId = "song1", bool tryWeek = false) {
    RegisterGameScenes();
    auto recorder = std::make_unique<RecordingAnalytics>();
    analytics = recorder.get();
    engine::Analytics::Install(std::move(recorder));
    GameProcessObject::Create(true);
    level = LevelController::ins.get();

    MapData* made = TestMap::HoldNewStage("EndingStage");
    made->noteDatas = {Text("ending", Chart(120, {N(25, 0, 1), N(26, 0, 2)}))};
    made->musicInst = SilentClip(30);
    level->StartGame(mode, songId, tryWeek);
  }

  // Loads "Game" and runs until it plays (false when it never does).
  bool Start() {
    if (!app.LoadScene("Game")) return false;
    game = engine::FindObjectOfType<GameController>();
    if (!game) return false;
    return app.RunUntil([&] { return game->isPlaying(); }, 600);
  }

  // Runs until the music time reaches `seconds`.
  bool RunToMusicTime(float seconds) {
    return app.RunUntil([&] { return game->musicController->GetCurrentTimePlay() >= seconds; }, 6000);
  }

  float musicTime() const { return game->musicController->GetCurrentTimePlay(); }

  static std::string scene() { return engine::SceneManager::activeSceneName(); }

  bool RunUntilScene(const std::string& name, int maxFrames = 1200) {
    return app.RunUntil([&] { return scene() == name; }, maxFrames);
  }

  void AddPanels() {
    const RevivePanels panels = AddRevivePanels(*game);
    replayPanel = panels.replay;
    gameOverPanel = panels.gameOver;
    nextButton = panels.next;
  }

  // An AdsManager over the local provider; `fill` false: no ad is shown.
  AdsManager* AddAds(bool fill) {
    if (!fill) {
      engine::LocalAdBehaviour none;
      none.failToLoad = true;
      engine::Ads::Local()->Configure(engine::AdKind::Interstitial, none);
    }
    auto* ads = engine::GameObject::New("Ads")->AddComponent<AdsManager>();
    return ads;
  }

  engine::testing::HeadlessEngine app;
  RecordingAnalytics* analytics = nullptr;
  LevelController* level = nullptr;
  GameController* game = nullptr;
  engine::GameObject* replayPanel = nullptr;
  engine::GameObject* gameOverPanel = nullptr;
  engine::Button* nextButton = nullptr;
};

}  // namespace gameplay_test
