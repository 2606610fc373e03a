#pragma once
// ScreenKind: whether a scene is a menu or a game screen, set on the scene's
// GameStatic. A running game pauses when the app goes to the background, and
// resumes when it returns, only on a GAME_SCREEN.
#include <cstdint>

enum class ScreenKind : int32_t {
  MAIN_MENU_SCREEN = 0,
  GAME_SCREEN = 1,
};
