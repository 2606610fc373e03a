#pragma once
// OnTapSprite: makes a sprite with a 2D collider tappable during play. Once
// per frame it looks at the frame's touches in the order the input lists
// them; a touch is on the sprite when the 2D collider under its screen point
// (through the main camera) is the sprite's own.
//  - A touch that begins on the sprite taps it: onTap, the message
//    "OnTapSpriteDown" (with this component) to messageObject, the sprite's
//    object listed in the controller's preventTouchDownObjects, and a
//    medium haptic pulse when the player's vibration setting is on.
//  - The tap-up follows in the same frame (onTapUp, "OnTapSpriteUp",
//    preventTouchUpObjects, never a haptic), unless a touch that was already
//    resting on the sprite is listed before the tapping one: then it comes
//    one frame later.
//  - A finger that stays on the sprite, lifts, or slides onto it from
//    elsewhere raises nothing.
// Listing the object keeps the touch from also pressing, holding or
// releasing the lane behind the sprite; the controller's touch handling
// reads the lists and empties them once no finger is down, and its frame
// order decides whether the tap frame itself is protected (a sprite that
// updates before the controller protects it, one created later protects
// from the next frame on). With isPreventTouchNoteBehide the sprite's
// object needs a BoxCollider2D, whose bounds that check reads.
//
// Decisions:
// - Outside a game scene (no GameStatic, or one without a game controller)
//   the events, messages and haptic still come; only the listing is skipped.
// - Each object is listed once, however often it is tapped before the lists
//   are emptied.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventAction.h"

class OnTapSprite : public engine::Component {
  ENGINE_COMPONENT(OnTapSprite)

 public:
  static constexpr std::string_view kTapMessage = "OnTapSpriteDown";
  static constexpr std::string_view kTapUpMessage = "OnTapSpriteUp";

  engine::EventAction<> onTap;
  engine::EventAction<> onTapUp;
  engine::Ref<engine::GameObject> messageObject;  // optional receiver of the two messages
  bool isPreventTouchNoteBehide = true;
  bool isTapped = false;  // a tap is done and its tap-up still due

  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  bool IsOnSprite(engine::Vec2 screenPoint) const;
  void Tap();
  void TapUp();
};
