#pragma once
// GameVersionInfo: a label showing "version " + GameConstants::GAME_VERSION,
// written once before the first frame. It shows the game's own version text,
// not the installed build's.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class GameVersionInfo : public engine::Component {
  ENGINE_COMPONENT(GameVersionInfo)

 public:
  static constexpr std::string_view kPrefix = "version ";

  engine::Ref<engine::Text> gameVersionText;

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
