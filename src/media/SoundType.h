#pragma once
// SoundType: which resources folder a named clip of AudioManager2 comes from.
enum class SoundType : int { Background = 0, Voice = 1, SFX = 2 };
