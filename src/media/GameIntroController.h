#pragma once
// GameIntroController: shows each configured intro video once per
// installation on the home screen. PreloadGameIntro picks the first intro
// the intro store has not seen, shows the full-screen container, hides the
// home objects and preloads the video; PlayGameIntro plays it and marks it
// shown at once (so an intro skipped or left is not offered again); it ends
// after the player's length (FinishGameIntro) or at SkipGameIntro, which
// hide the container and show the home objects again.
//
// Decisions of this build:
//  - A preload that fails (the player's load error, raised by its stream
//    later or at once when the player has no stream; or no player at all)
//    hides the container and shows the home objects again, as a skip does;
//    IsPreloaded turns true, PlayGameIntro then does nothing and nothing is
//    marked shown.
//  - PreloadGameIntro logs the intro it prepares.
//  - On return to the foreground the intro resumes only while it is playing
//    (isPlaying); pausing the application pauses a ready intro.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/routine/Routine.h"
#include "media/GameIntroData.h"
#include "media/GameIntroDataConfig.h"

class YoutubeVideoPlayer;

class GameIntroController : public engine::Component {
  ENGINE_COMPONENT(GameIntroController)

 public:
  static inline engine::Ref<GameIntroController> ins;

  std::shared_ptr<GameIntroDataConfig> gameIntroDataConfig;
  engine::Ref<YoutubeVideoPlayer> youtubeVideoPlayer;
  engine::Ref<engine::GameObject> gameIntroContainer;
  std::vector<engine::Ref<engine::GameObject>> objectsDisableWhenPlay;
  std::shared_ptr<GameIntroData> currentIntro;
  bool isPlaying = false;

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void RemapReferences(const engine::CloneMap& map) override;

  // The first configured intro not shown yet, or none.
  std::shared_ptr<GameIntroData> GetGameIntroDataAvaiable() const;
  void PreloadGameIntro();
  bool HasGameIntroAvailable() const { return currentIntro != nullptr; }
  // No intro or no player: true. Else the player is ready and its seek landed
  // (a failed preload sets both).
  bool IsPreloaded() const;
  void PlayGameIntro();
  void SkipGameIntro();

 private:
  engine::Routine FinishGameIntro();
  void HideIntro();
  bool PlayerReady() const;

  engine::RoutineHandle finishRoutine;
  engine::Subscription introLoadError_;
};
