#pragma once
// LandscapeGameController: the game controller of the landscape modes
// ("GameLandscape", and "GameDownToUpLandscape" in portrait). The screen
// carries two sets of four lanes, each with its own tap area: the first set
// `defaulBoxPos` with `tTapArea` and its touch effects `listTouchEffect`,
// the second `defaultBoxPos2` with `tTapArea2` and `listNoteTargetEffect`.
// The layout chosen before the song (LevelController::isSelectTapArea1,
// read anew at every decision) gives one set to the player:
//
//   side        layout 1 (true)   layout 2 (false)
//   player      first set         second set
//   opponent    second set        first set
//
// The player's notes run on that set, only touches in its lanes count (a
// touch anywhere else does nothing at all: no hit, no wrong-tap damage, no
// animation), its tap area plays the touch animations, and the opponent's
// tap area is shown dimmed. The notes' direction is never read: rising and
// falling notes are placed and animated alike.
//
// Beyond the lanes: the stage is fitted into the screen (scaled by the
// scene's stageScale, 1.7 by default, after the base fit, drawn only inside
// the scene's sprite mask, its videos on
// the layer "LuckyStar"), the camera pans the stage on both axes to the
// focused character, rating popups stand at world x 0, the banner ad stays
// hidden during play, there is no intro zoom, and leaving returns to
// "LevelSelectLandscape" in portrait (or to a registered event scene).
//
// Decisions:
// - Both tap areas' receptors are set to their lane set's x: the stage's
//   tap area is the portrait one, whose receptors stand at the portrait
//   lanes.
// - The second tap area follows the first one's height
//   (`tapAreaPositionY`), so both sit at one height.
// - The event id comes with event data: it is loaded only when the build
//   registers such a scene; otherwise "Landscape game: event scene '<id>'
//   is unknown; going to LevelSelectLandscape" is logged.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "gameplay/GameController.h"

class LandscapeGameController : public GameController {
  ENGINE_COMPONENT(LandscapeGameController)

 public:
  static constexpr float kLaneHalfWidth = 0.79f;
  static constexpr float kStageScale = 1.7f;
  static constexpr float kTapSpriteLift = 0.9f;
  static constexpr float kRatingDrop = 1.5f;
  static constexpr float kFocusSeconds = 0.5f;
  static constexpr float kBannerAfterRevivalSeconds = 0.5f;
  static constexpr float kHomeDelaySeconds = 1;
  static constexpr engine::Color kDimmedReceptor{1, 1, 1, 0.5f};
  static constexpr const char* kMissingTapAreaScript = "TapArea missing script TapAreaController, please add it";

  std::array<engine::Ref<engine::Transform>, 4> defaultBoxPos2;
  float laneHalfWidth = kLaneHalfWidth;
  // The scene's fit of the play field: the stage's scale after the base
  // camera fit, and the width a lane is drawn at, its receptors' and its
  // notes' alike (the notes keep their share of the receptor's width; 0
  // keeps the tap area's and the notes' own).
  float stageScale = kStageScale;
  float laneWidth = 0;
  // The camera of the layer "LuckyStar" over the main one; the camera fit
  // gives it the main camera's size.
  engine::Ref<engine::Camera> luckyStarCamera;

  // The layout gives the first lane set to this side.
  static bool UsesFirstLaneSet(bool isOpponent);

  void FocusCharacter(Character* character) override;
  void BeginPlay() override;
  engine::Routine LoadTapArea() override;
  void ResumeGame() override;
  std::vector<engine::Ref<ImageAnimate>> GetListTouchEffect() override;
  void Revival(bool halfHealth) override;
  void PlayTouchAnim(int lane, bool downToUp) override;
  void StopLoopTouchAnime(int lane, bool downToUp) override;
  TextScoreBonusEffect* TakeRatingEffect() override;
  // y <= 0, in a lane of the player's set.
  bool IsPressLine(float x, float y) override;
  bool IsReversedLayout() override { return true; }
  engine::Routine PlayIntroZoom() override;
  // The first lane of that side's set whose zone (x +- laneHalfWidth,
  // bounds in) holds x; -1 for none.
  int GetLanePress(float x, bool isOpponent) override;
  void StartLoopTouchAnim(int lane, bool downToUp) override;
  void SetupCamera() override;
  void UpdateTapAreaPosition(float duration) override;
  void PlayTouchAnimMiss(int lane, bool downToUp) override;
  engine::Routine GoToHomeCor() override;
  std::array<engine::Ref<engine::Transform>, 4> GetDefaultBoxPos(bool downToUp, bool isOpponent) override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Transform* TapAreaOf(bool isOpponent) const;
  void AlignReceptors(engine::Transform* tapArea, const std::array<engine::Ref<engine::Transform>, 4>& lanes);
  void DimOpponentTapArea();
  void AdjustStage();
  void FitLanesToWidth();
  static void HideBannerByForce();
};
