/*
 * Runs the ball along the road, one hop per pair of platforms. The component's own object carries
 * the depth, while its child jumpingPart carries the sideways offset and the height. Each frame
 * Update steers, moves forward, sets the arc between currentPlatform and targetPlatform, and then
 * shapes the ball from the movement that resulted, so these steps depend on their order. When a
 * hop is complete, Land judges it and Advance asks the level generator for the next target.
 * StartMoving and StopMoving switch the motion, and Reset and Revive put the ball back on a
 * platform.
 */
#include "modes/skipstone/Player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "chart/LevelData.h"
#include "engine/core/Transform.h"
#include "engine/fx/Physics.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/MusicController.h"
#include "hud/HealthBar.h"
#include "modes/skipstone/LevelGenerator.h"
#include "modes/skipstone/Platform.h"
#include "modes/skipstone/SkipstoneGameController.h"
#include "modes/skipstone/SkipstoneGameManager.h"
#include "modes/skipstone/SkipstoneLevelConfig.h"
#include "save/SettingController.h"
#include "ui/MovingLoop.h"
#include "util/TextUtil.h"

namespace Skipstone {

namespace {

constexpr float kPi = 3.14159265358979f;

// The forward axis (+z turned by the yaw about y and the pitch about x).
engine::Vec3 Forward(engine::Vec3 euler) {
  const float pitch = euler.x * engine::kDeg2Rad, yaw = euler.y * engine::kDeg2Rad;
  // A positive pitch points down, hence the minus sign on y.
  return {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

// The angles that turn the forward axis along `direction`.
engine::Vec3 LookAlong(engine::Vec3 direction) {
  const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  // The inverse of Forward, without roll. Direction (1, 0, 1) gives a yaw of 45 degrees, and (0,
  // 1, 1) a pitch of -45, which is upwards.
  return {-std::atan2(direction.y, flat) * engine::kRad2Deg, std::atan2(direction.x, direction.z) * engine::kRad2Deg,
          0};
}

}  // namespace

void Player::Awake() {
  if (jumpingPart) jumpingBody = engine::Ref<engine::Rigidbody>(jumpingPart->GetComponent<engine::Rigidbody>());
  isMoving = false;
}

// Looked up through the game manager at each call; null without a manager, so callers check it.
LevelGenerator* Player::Generator() const {
  SkipstoneGameManager* manager = SkipstoneGameManager::ins.get();
  return manager ? manager->levelGenerator.get() : nullptr;
}

void Player::StartMoving() {
  // Dragging is on from the start, so a pointer that has pressed before can steer without a new
  // press.
  isDragging = true;
  isMoving = true;
  // Read once here: a changed setting takes effect at the next start.
  sensitivity = SettingController::PlayerSensitivity();
}

void Player::StopMoving() {
  // A second call must not launch the ball again.
  if (!isMoving) return;
  isMoving = false;
  if (jumpingBody && jumpingPart) {
    // The ball is handed over to physics and flies on at its running speed in the direction
    // UpdateStretch last turned it. Reset and Revive take it back by making the body kinematic.
    jumpingBody->isKinematic = false;
    jumpingBody->velocity = Forward(jumpingPart->transform()->eulerAngles()) * SpeedMoving;
  }
  velocity = {};
}

void Player::Revive() {
  isMoving = false;
  if (jumpingBody) jumpingBody->isKinematic = true;
  velocity = {};
  // Before the first hop there is no platform to return to, so the ball is only halted.
  if (!currentPlatform) return;
  const engine::Vec3 at = transform()->position();
  const engine::Vec3 platform = currentPlatform->position();
  // Only the depth goes to this object; the platform's x goes to the jumping part and to offsetX,
  // so the next hop sets out from that lane.
  transform()->set_position({at.x, at.y, platform.z});
  offsetX = platform.x;
  if (jumpingPart) {
    jumpingPart->transform()->set_localPosition({platform.x, 0, 0});
    jumpingPart->transform()->set_localScale({baseSize, baseSize, baseSize});
  }
  // Stops a moving platform from sliding away from under the waiting ball.
  if (auto* mover = currentPlatform->GetComponent<MovingLoop>()) mover->set_enabled(false);
  const Platform* standing = currentPlatform->GetComponent<Platform>();
  MusicController* music = gameController ? gameController->musicController.get() : nullptr;
  // The song goes back to the time this platform stands for, to match the ball's depth.
  if (music && standing) music->SetTimePlayMusic(standing->timePlay);
}

// The road has to be laid first, since the ball is set on its first platform; without one the
// depth becomes 0. The ball stays halted until StartMoving.
void Player::Reset() {
  isMoving = false;
  if (jumpingBody) jumpingBody->isKinematic = true;
  velocity = {};
  // Cleared so that UpdateJump picks its platforms from the new road, not from recycled ones.
  currentPlatform = targetPlatform = targetPlatformBack = {};
  LevelGenerator* generator = Generator();
  const engine::Transform* first = generator ? generator->GetSpecificPlatform(0) : nullptr;
  const engine::Vec3 platform = first ? first->position() : engine::Vec3{};
  const engine::Vec3 at = transform()->position();
  transform()->set_position({at.x, at.y, platform.z});
  offsetX = 0;
  lastPosition = {};
  if (jumpingPart) {
    jumpingPart->transform()->set_localPosition({platform.x, 0, 0});
    jumpingPart->transform()->set_localScale({baseSize, baseSize, baseSize});
  }
}

void Player::ChangeSpeed() {
  const MusicController* music = gameController ? gameController->musicController.get() : nullptr;
  const float offset = music && music->levelData ? music->levelData->offsetSpeed : 0.0f;
  const LevelController* level = LevelController::ins.get();
  const auto song = level ? level->GetCurrentSong() : nullptr;
  const float multiple = song ? song->GetSpeedMultiple(LevelController::CurrentDifficulty()) : 1.0f;
  const float speed = ((SkipstoneLevelConfig::baseSpeed + offset) * multiple) * GameplayModifiers::GetSpeedFactor();
  const float least = kLeastSpeedShare * SkipstoneLevelConfig::baseSpeed;
  // The negated test also catches NaN, for which every comparison is false; speed < least would
  // let it through.
  if (!(speed >= least)) {
    engine::Log::Warning("Skipstone speed " + TextUtil::ShortestText(speed) + " replaced by " +
                         TextUtil::ShortestText(least));
    SpeedMoving = least;
    return;
  }
  SpeedMoving = speed;
}

void Player::Update() {
  const SkipstoneGameController* game = gameController.get();
  // Without a controller the state counts as PREPARING: no steering, but a moving ball goes on.
  const auto state = game ? game->gameState() : GameController::GameState::PREPARING;
  if (state == GameController::GameState::PAUSE) return;
  if (state == GameController::GameState::PLAYING) HandleSteering();
  if (!isMoving) return;
  MoveForward(engine::Time::deltaTime());
  UpdateJump();
  UpdateStretch();
}

// Where touch is supported only the first finger counts and the mouse is not read. False means no
// finger is down, and the outputs are then left as they were. A mouse always gives a position, so
// there the answer is true even with no button held.
bool Player::PrimaryPointer(engine::Vec2& screen, bool& down, bool& up) {
  using engine::Input;
  if (Input::touchSupported()) {
    if (Input::touchCount() == 0) return false;
    const engine::Touch& touch = Input::touches().front();
    screen = touch.position;
    down = touch.phase == engine::TouchPhase::Began;
    up = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
    return true;
  }
  screen = Input::mousePosition();
  down = Input::GetMouseButtonDown(0);
  up = Input::GetMouseButtonUp(0);
  return true;
}

void Player::HandleSteering() {
  engine::Vec2 screen;
  bool down = false, up = false;
  if (!mainCamera || !PrimaryPointer(screen, down, up)) return;
  // Before the first touch there is no pointer to steer by (a mouse that
  // never pressed would drag from the world's origin).
  if (down) hasPointer = true;
  if (!hasPointer) return;
  engine::RaycastHit hit;
  // Steering works on points of the ground, not of the screen, so a frame whose ray misses the
  // ground layer changes nothing.
  if (!engine::Physics3D::Raycast(mainCamera->ScreenPointToRay(screen), hit, kRayLength, groundLayer)) return;
  if (down) {
    isDragging = true;
    touchStartPoint = hit.point;
  }
  if (up) {
    isDragging = false;
    return;
  }
  if (!isDragging) return;
  // The target is measured from the point of the press, not added to the present offset. Pressed
  // at x 1 and held at 2.5 with sensitivity 2, it is 3. The offset closes a share of the distance
  // each frame, and the clamp acts on the stored value, so no excess builds up beyond the edge.
  const float target = (hit.point.x - touchStartPoint.x) * sensitivity;
  offsetX = std::clamp(engine::Lerp(offsetX, target, kSteeringLerp), -kMaxOffsetX, kMaxOffsetX);
}

void Player::MoveForward(float seconds) {
  const engine::Vec3 at = transform()->position();
  transform()->set_position({at.x, at.y, at.z + SpeedMoving * seconds});
}

void Player::UpdateJump() {
  LevelGenerator* generator = Generator();
  if (!generator || !generator->GetSpecificPlatform(0)) return;
  // The two platforms are picked up on successive frames after a Reset, and the first arc is drawn
  // on the frame after that.
  if (!currentPlatform) {
    currentPlatform = engine::Ref<engine::Transform>(generator->GetSpecificPlatform(0));
    return;
  }
  if (!targetPlatform) {
    targetPlatform = engine::Ref<engine::Transform>(generator->GetSpecificPlatform(1));
    return;
  }
  if (!targetPlatformBack) targetPlatformBack = engine::Ref<engine::Transform>(generator->GetSpecificPlatformBack(1));
  // Positions are read anew each frame, so the hop follows a platform that moves.
  const engine::Vec3 from = currentPlatform->position();
  const engine::Vec3 to = targetPlatform->position();
  jumpDistance = engine::Vec3::Distance(from, to);
  const float span = to.z - from.z;
  const float travelled = transform()->position().z - from.z;
  // Progress runs over depth only. Platforms at 10 and 30 with the ball at 15 give 0.25. A span of
  // 0 or less counts as complete, which also avoids dividing by zero.
  jumpProgress = span > 0 ? std::clamp(travelled / span, 0.0f, 1.0f) : 1.0f;
  // Zero at both ends and 1 in the middle: progress 0.25 gives cos(-45 degrees), about 0.71. The
  // height then grows with the distance between the platforms up to MAX_JUMP_HEIGHT.
  jumpArc = std::fabs(std::cos((jumpProgress - 0.5f) * kPi));
  const float height = std::clamp(jumpArc * jumpHeigh * jumpDistance * kHopHeightFactor, 0.0f, MAX_JUMP_HEIGHT);
  // Must be set before Land, which tests the ball at this position.
  if (jumpingPart) jumpingPart->transform()->set_localPosition({offsetX, height, 0});
  if (jumpProgress >= 1) Land();
}

void Player::SingLanded(int id, bool hold, bool first, bool last) {
  SkipstoneGameController* game = gameController.get();
  if (!game) return;
  // A short note sings once. A hold sings at its first and its last part, and the parts between
  // leave the singing as it is.
  if (!hold) {
    game->PlayCharacterSing(id, true);
  } else if (first) {
    game->PlayCharacterSingLongStart(id, true);
  } else if (last) {
    game->PlayCharacterSingLongEnd(id, true);
  }
}

// The order matters: GetNextPlatform recycles the platform just left and shifts the road by one,
// so the landed platform becomes index 0. Only then is index 1 the back platform beneath the new
// target.
void Player::Advance(LevelGenerator& generator) {
  currentPlatform = targetPlatform;
  targetPlatform = engine::Ref<engine::Transform>(generator.GetNextPlatform());
  targetPlatformBack = engine::Ref<engine::Transform>(generator.GetSpecificPlatformBack(1));
}

void Player::Land() {
  LevelGenerator* generator = Generator();
  SkipstoneGameController* game = gameController.get();
  Platform* target = targetPlatform ? targetPlatform->GetComponent<Platform>() : nullptr;
  if (!generator || !target || !jumpingPart) return;
  const engine::Vec3 ball = jumpingPart->transform()->position();
  // Kept here: the advance recycles platforms.
  const std::shared_ptr<TileNote> note = target->noteData;
  const int id = target->noteID;
  if (engine::Physics3D::CheckSphere(ball, kLandingRadius, platformLayer)) {
    const engine::Vec3 platform = targetPlatform->position();
    if (hitEffect) {
      hitEffect->transform()->set_position(platform);
      hitEffect->Play();
    }
    // Measured to a point kLandingLift above the platform's position. A smaller distance is a
    // better landing, and below perfectDistance it is perfect.
    const float landingDistance = engine::Vec3::Distance(ball, platform + engine::Vec3{0, kLandingLift, 0});
    target->Hit(landingDistance < SkipstoneLevelConfig::perfectDistance);
    if (note)
      SingLanded(id, note->length > 2 * SkipstoneLevelConfig::holdStep, !note->isHoldPart,
                 note->isHoldPart && note->isHoldEnd);
    Advance(*generator);
    // The score goes through the manager and is counted even without a game controller; the steps
    // after it need one.
    if (SkipstoneGameManager* manager = SkipstoneGameManager::ins.get()) manager->AddScore(landingDistance);
    if (!game) return;
    if (game->healthBar) game->healthBar->Increase(1);
    game->TruePressButton(false);
    game->countBoxPass(true);
    if (note) game->OnBoxTriggerPrefectLine(note.get());
    return;
  }
  // The flash has to start before Advance, which replaces targetPlatformBack with the next one.
  if (targetPlatformBack)
    if (Platform* back = targetPlatformBack->GetComponent<Platform>()) back->PlayFailEff();
  if (game && note) game->OnBoxTriggerPrefectLine(note.get());
  // A miss moves on to the next hop just as a hit does, so the ball keeps running.
  Advance(*generator);
  if (!game) return;
  game->MissPressButton(id, false);
  game->PlayCharacterMiss(id, true);
  game->countBoxPass(true);
}

void Player::UpdateStretch() {
  if (!jumpingPart) return;
  engine::Transform* part = jumpingPart->transform();
  const engine::Vec3 at = part->position();
  // The movement since the last frame in world space, not a speed per second; it includes the
  // forward motion of the parent object.
  velocity = at - lastPosition;
  lastPosition = at;
  const float speed = velocity.Length();
  // A ball that did not move has no direction, so it keeps its last angles.
  if (speed != 0) part->set_eulerAngles(LookAlong(velocity));
  // The ball gets thinner and longer along its path. With baseSize 1, a movement of 0.5 and a
  // multiplier of 0.8 it is 0.6 across and 1.4 along. The lower limit of 0.4 keeps a fast ball
  // from shrinking to nothing or turning inside out.
  const float across = std::clamp(baseSize - speed * scaleMultiplyer, 0.4f, 2.0f);
  const float along = std::clamp(baseSize + speed * scaleMultiplyer, 0.4f, 3.0f);
  part->set_localScale({across, across, along});
}

void Player::RemapReferences(const engine::CloneMap& map) {
  map.Remap(gameController);
  map.Remap(jumpingPart);
  map.Remap(hitEffect);
  map.Remap(mainCamera);
  // The platforms of the current hop are remapped too, so that a copy does not hop along another
  // ball's road.
  map.Remap(currentPlatform);
  map.Remap(targetPlatform);
  map.Remap(targetPlatformBack);
  map.Remap(jumpingBody);
}

}  // namespace Skipstone
