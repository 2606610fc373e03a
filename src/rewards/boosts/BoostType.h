#pragma once
// BoostType: the boosts a player can take into a song. Only Health, GhostTap
// and LuckyStar have an auto-use popup on the result scene.
enum class BoostType { Health, SpeedDown, SpeedUp, GhostTap, LuckyStar };
