/*
 * Turns the frame's touches into a press and a release for one sprite, by polling. Update finds
 * the touch, calls Tap or TapUp, and carries isTapped from one to the other, so the two calls
 * alternate. Both tell the event, the message receiver and the running game, in that order.
 */
#include "gameplay/OnTapSprite.h"

#include <vector>

#include "engine/fx/Collider.h"
#include "engine/fx/Physics.h"
#include "engine/input/Input.h"
#include "engine/scene/SendMessage.h"
#include "engine/services/Haptics.h"
#include "gameplay/GameController.h"
#include "hud/RunningGame.h"
#include "save/SettingController.h"

void OnTapSprite::Update() {
  const std::vector<engine::Touch>& touches = engine::Input::touches();
  if (!touches.empty()) {
    // Can only become true while no tap is pending, so list order matters. Resting then beginning
    // touch: held is set, the tap follows, and the return leaves the tap-up to the next frame.
    // Beginning then resting: isTapped is already true, held stays false and the tap-up comes at
    // once.
    bool held = false;
    for (const engine::Touch& touch : touches) {
      switch (touch.phase) {
        case engine::TouchPhase::Began:
          // Testing isTapped first keeps a second finger that begins in the same frame from
          // tapping again.
          if (!isTapped && IsOnSprite(touch.position)) {
            Tap();
            isTapped = true;
          }
          break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
          if (!isTapped && IsOnSprite(touch.position)) held = true;
          break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
          break;
      }
    }
    if (held) return;
  }
  if (isTapped) {
    // Cleared before TapUp, so its handlers already see the sprite as released.
    isTapped = false;
    TapUp();
  }
}

bool OnTapSprite::IsOnSprite(engine::Vec2 screenPoint) const {
  const engine::Collider2D* hit = engine::Physics2D::RaycastScreenPoint(screenPoint);
  return hit && hit->gameObject() == gameObject();
}

void OnTapSprite::Tap() {
  onTap.Invoke();
  if (messageObject) engine::SendMessage(messageObject.get(), kTapMessage, this);
  if (GameController* game = RunningGame(); game && isPreventTouchNoteBehide)
    game->PushObjectPreventTouchDown(gameObject());
  if (SettingController::isVibration()) engine::Haptics::Impact(engine::HapticImpact::Medium);
}

void OnTapSprite::TapUp() {
  onTapUp.Invoke();
  if (messageObject) engine::SendMessage(messageObject.get(), kTapUpMessage, this);
  if (GameController* game = RunningGame(); game && isPreventTouchNoteBehide)
    game->PushObjectPreventTouchUp(gameObject());
}

void OnTapSprite::RemapReferences(const engine::CloneMap& map) {
  map.Remap(messageObject);
  onTap.RemapReferences(map);
  onTapUp.RemapReferences(map);
}
