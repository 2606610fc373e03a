#pragma once
// The replay both the game-over screen and the pause panel end with: the
// running game starts its held scene load at once, and `seconds` of game
// time later replays the song (the held load then activates). Without a
// running game at either step that step does nothing.
#include "engine/routine/Routine.h"

engine::Routine ReplayAfterHeldLoad(float seconds);
