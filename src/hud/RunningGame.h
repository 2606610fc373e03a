#pragma once
// The game controller the HUD's screens act on: the one the scene's
// GameStatic names, or none outside a game scene (every caller then does
// nothing).
#include "app/GameStatic.h"
#include "gameplay/GameController.h"

inline GameController* RunningGame() { return GameStatic::ins ? GameStatic::ins->gameController.get() : nullptr; }
