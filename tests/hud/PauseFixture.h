#pragma once
// A game playing in the real "Game" scene (the gameplay suite's ending
// game: a test stage, the built-in catalogue) with the HUD's pause button
// and "PausePanel" as the scene builds them; presses go through the
// buttons' own bindings, as an input script's do.
#include <string>

#include "../gameplay/EndingFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "hud/GameUI.h"

namespace hud_test {

struct PausedGame : gameplay_test::EndingGame {
  using EndingGame::EndingGame;

  engine::GameObject* Find(const std::string& path) const {
    engine::Transform* found = game->gameUI->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
  }
  void Press(const std::string& path) const { Find(path)->GetComponent<engine::Button>()->onClick.Invoke(); }
  bool PanelOpen() const { return Find("PausePanel")->activeSelf(); }
  int StateChanges(const std::string& change) {
    return app.logs().Count(engine::LogLevel::Info, std::string(GameController::kStateLinePrefix) + change);
  }
  static float timeScale() { return engine::Time::timeScale(); }
};

}  // namespace hud_test
