#pragma once
// ShottingGameController: the game controller of the shooting mode
// (FreePlayShottingGame). The notes scroll to a tap area fixed at height
// GameConstants::SHOOTING_LINE_Y as in the core, but the player does not tap
// lanes: a gun is made for the game (the template "guns/" + the stored
// current gun id) with its sight on the tap-area line, the gun steers itself
// after a sideways drag, and while the finger stays down every note of the
// player under the sight is hit and the gun fires. A held long note lasts
// while the sight stays on it; lifting the finger ends every held one.
// Judging, score, health, revival and results are the core's.
//
// The shooting pass (ShootNotes) looks at every note in use, short and
// special ones first, then long ones, twice: a strict sight test, then a
// lenient one that widens by the speed margin for the notes the first phase
// did not handle. A special note always counts as a short one.
//
// Decisions:
// - The stored gun id comes from outside: one that names none of the guns
//   of GunsConfig (an empty, unknown, differently cased or unsafe id)
//   plays with the list's first gun, with the warning
//   `ShottingGame: saved gun "<id>" is not an owned gun; using <first>`,
//   and the stored value stays as it is.
// - With no live gun (no template for the gun, or the gun of an earlier
//   scene gone) HandleTouch does nothing.
// - The handled set of a pass lives in a buffer the controller reuses: the
//   pass first lists its notes in pool order, then both phases walk that
//   list, so a pass allocates nothing once the buffer has grown.
// - The touch position is never read here: the gun moves its own sight.
// - The stage's tap area is never placed: the scene's default tap area is,
//   and a note theme gives its notes only.
// - The sight's bounds are half the camera's size either side of the
//   centre: the size the stage set the camera to (baseCameraSize), not the
//   size of the moment, which the intro zoom is still changing when the gun
//   is made.
// - One frame after the gun is made it is shown, or hidden while the
//   stage's start animations still run (the HUD shows it when they end);
//   start animations already over when the gun comes leave it shown.
// - Leaving loads "LevelSelectShottingGame" after the interstitial step,
//   with the running week event's id cleared.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "gameplay/GameController.h"

class BoxBase;

class ShottingGameController : public GameController {
  ENGINE_COMPONENT(ShottingGameController)

 public:
  static constexpr std::string_view kGunFolder = "guns/";
  static constexpr float kHomeDelaySeconds = 1;
  // The strict test's half width around a note, in world units.
  static constexpr float kSightHalfWidth = 0.79f;
  static constexpr float kPulseAlpha = 0.2f;
  static constexpr float kPulseHalfSeconds = 1;

  engine::Ref<engine::Transform> gunContainerTrans;
  engine::Ref<engine::SpriteRenderer> tapAreaSprite;
  float sightMarginFactor = 0.3f;

  void Start() override;
  void HandleTouch() override;
  engine::Routine LoadTapArea() override;
  void PlayTouchAnim(int lane, bool downToUp) override;
  void StopLoopTouchAnime(int lane, bool downToUp) override;
  engine::Routine LoadSongRoutine(std::shared_ptr<Song> song) override;
  bool IsHasNoteDownToUp() override { return true; }
  void LoadConfig() override;
  void StartLoopTouchAnim(int lane, bool downToUp) override;
  int GetCoinBonus(ChallengeResult result) override;
  engine::Routine GoToHomeCor() override;

  // The sight tests against the live gun's sight (false without one); both
  // include their bounds.
  bool IsInSight(const BoxBase& note) const;
  bool IsInSightWithMargin(const BoxBase& note) const;
  // clamp(sightMarginFactor x boxSpeed / "DBSPEED", 0, 1).
  float SightMargin() const;

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  struct PassNote {
    engine::Ref<BoxBase> note;
    bool isLong = false;
    bool handled = false;
  };

  void ShootNotes();
  void StopShooting();
  void ListPassNotes();
  bool InSight(const BoxBase& note, engine::Vec3 sight) const;
  bool InSightWithMargin(const BoxBase& note, engine::Vec3 sight, float margin) const;
  void MakeGun();
  // The id of the gun to play with: the stored one when it names a gun of
  // GunsConfig, else the list's first (warned).
  static std::string GunInUseId();
  float StageCameraSize() const;
  void PulseTapArea();

  std::vector<PassNote> passNotes_;
};
