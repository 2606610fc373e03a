#include "modes/text-game/TextGameController.h"

#include <string>

#include "engine/core/World.h"
#include "engine/scene/ActionRegistry.h"
#include "gameplay/OnTapSprite.h"

namespace {
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { TextGameController::ins = engine::Ref<TextGameController>(); });
  return true;
}();
}  // namespace

TextGameController::TextGameController() {
  // The message names a registered action; registered with the first
  // instance, since a message can only reach one that exists (copies are
  // made from an existing instance).
  static const bool registered = [] {
    engine::ActionRegistry::RegisterObject<TextGameController>(
        std::string(kTypeName) + "." + std::string(OnTapSprite::kTapMessage),
        [](TextGameController& game, engine::Object* tapped) {
          game.OnTapSpriteDown(dynamic_cast<OnTapSprite*>(tapped));
        });
    return true;
  }();
  (void)registered;
}

void TextGameController::Awake() { ins = engine::Ref<TextGameController>(this); }

void TextGameController::Play(int seconds) {
  maxTime = seconds;
  ++playCount;
}

void TextGameController::OnTapSpriteDown(OnTapSprite* tapped) {
  lastTapped = engine::Ref<OnTapSprite>(tapped);
  ++tapCount;
}
