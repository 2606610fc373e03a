#pragma once
// Player: the ball of the Skipstone mode. Its root moves only along z, at
// SpeedMoving world units per second of game time; its child `jumpingPart`
// carries the visible ball and its rigid body, at local (offsetX, height,
// 0): the sideways steering and the arc of the hop between the level
// generator's platforms 0 (currentPlatform) and 1 (targetPlatform). The
// ball never reads the music time: the platforms are placed where its
// speed brings it on their notes' times.
//
// Each frame, unless the game is paused: steering while the game plays
// (a ray from `mainCamera` through the primary pointer onto `groundLayer`;
// the drag since the press, times the player's sensitivity, pulls offsetX
// within -5..5 by 0.4 a frame); then, while moving: forward, the hop, and
// the stretch along the motion. The primary pointer is touch 0 on a touch
// device and the mouse elsewhere; with no touch there is no pointer, and
// the frame's steering ends as when the ray meets no ground.
//
// At the end of each hop (the root at or past the target's z) the ball
// lands once: a sphere of radius 0.5 at the ball against `platformLayer`
// tells a hit from a miss. A hit rates the distance to 0.3 above the
// platform (perfect look below perfectDistance), sings the note, advances,
// scores (SkipstoneGameManager::AddScore), heals 1 and counts the note; a
// miss flashes the back platform, advances and costs the miss. A platform
// without a note (a filler) sings nothing and has no focus check. With the
// road not laid yet (the road comes 1 s after the audio) the hop waits.
//
// StopMoving hands the jumping part to physics with its speed along its
// heading; Revive puts the ball back on the platform it last left, the
// music at that platform's time; Reset puts it at rest on a new road.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/fx/Collider.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Rigidbody.h"
#include "engine/render/Camera.h"

namespace Skipstone {

class LevelGenerator;
class SkipstoneGameController;

class Player : public engine::Component {
  ENGINE_COMPONENT(Player)

 public:
  static constexpr float MAX_JUMP_HEIGHT = 4;
  static constexpr float kMaxOffsetX = 5;
  static constexpr float kSteeringLerp = 0.4f;
  static constexpr float kRayLength = 100;
  static constexpr float kLandingRadius = 0.5f;
  static constexpr float kLandingLift = 0.3f;
  static constexpr float kHopHeightFactor = 0.1f;
  // The least speed ChangeSpeed applies, so the ball never stands still.
  static constexpr float kLeastSpeedShare = 0.1f;

  engine::Ref<SkipstoneGameController> gameController;
  float SpeedMoving = 10;
  float jumpHeigh = 5;
  int groundLayer = 0;    // layer mask
  int platformLayer = 0;  // layer mask
  engine::Ref<engine::GameObject> jumpingPart;
  engine::Ref<engine::ParticleSystem> hitEffect;
  float baseSize = 1;
  float scaleMultiplyer = 1;
  engine::Ref<engine::Camera> mainCamera;

  float jumpDistance = 0;
  float jumpProgress = 0;
  float jumpArc = 0;
  float sensitivity = 0;
  float offsetX = 0;
  bool isDragging = false;
  bool isMoving = true;  // cleared when the ball wakes
  engine::Vec3 velocity;  // the jumping part's move over the last frame
  engine::Vec3 lastPosition;
  engine::Ref<engine::Transform> currentPlatform;
  engine::Ref<engine::Transform> targetPlatform;
  engine::Ref<engine::Transform> targetPlatformBack;
  engine::Ref<engine::Rigidbody> jumpingBody;
  engine::Vec3 touchStartPoint;
  // Set by the run's first press of the primary pointer.
  bool hasPointer = false;

  void StartMoving();
  void StopMoving();
  void Revive();
  void Reset();
  // ((baseSpeed + the level's offsetSpeed) x the song's speed multiple for
  // the difficulty) x the gameplay speed factor, at least kLeastSpeedShare
  // of baseSpeed (with a warning).
  void ChangeSpeed();

  void Awake() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // The steps of the frame, in its order.
  void HandleSteering();
  void MoveForward(float seconds);
  void UpdateJump();
  void UpdateStretch();

 private:
  LevelGenerator* Generator() const;
  void Land();
  void Advance(LevelGenerator& generator);
  // The primary pointer's screen point and whether it went down or up this
  // frame; false when there is none.
  static bool PrimaryPointer(engine::Vec2& screen, bool& down, bool& up);
  void SingLanded(int id, bool hold, bool first, bool last);
};

}  // namespace Skipstone
