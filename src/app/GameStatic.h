#pragma once
// GameStatic: the scene component that hands a scene's components the running
// game's controller, and the maker of the mode-specific song keys that the
// progress store's legacy keys are built with.
//
// `ins` is the GameStatic created last (newest wins). It is not cleared when
// that component goes; as a Ref it then reads empty, so callers test it.
// `gameController` is set by the game scene's builder; it is empty outside
// a game.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameController;

class GameStatic : public engine::Component {
  ENGINE_COMPONENT(GameStatic)

 public:
  static constexpr std::string_view PREFIX_TWO_JIVER = "-2jiver";
  static constexpr std::string_view PREFIX_SHOTTING_GAME = "shotting-";
  static constexpr std::string_view PREFIX_CHARACTER_TEST = "ctest-";

  static inline engine::Ref<GameStatic> ins;

  engine::Ref<GameController> gameController;

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // The ids and names go in unchanged, empty ones included.
  static std::string MakeKeyForSkipstoneMode(std::string_view id);      // "-2jiver" + id
  static std::string MakeKeyForShottingGameMode(std::string_view id);   // "shotting-" + id
  static std::string MakeKeyForCharacterTestMode(std::string_view songId,
                                                 std::string_view characterName);  // "ctest-" + name + "-" + songId
  static std::string MakeKeyForTwoJiverMode(std::string_view id);       // id + "-2jiver"
};
