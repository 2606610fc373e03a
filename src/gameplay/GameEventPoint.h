#pragma once
// GameEventPoint: the moments of a game at which chart events are asked.
enum class GameEventPoint { GENERATE_NOTE = 0, TOUCHED_NOTE = 1, DATA_MUSIC_TRIGGER = 2, MISS_NOTE = 3, NONE = 4 };
