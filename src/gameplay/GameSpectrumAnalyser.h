#pragma once
// GameSpectrumAnalyser: the game scene's beat-and-spectrum analyser, an
// engine::BeatDetector on the instrumental music source: 12 octave bands
// (the top one ending at half the clip's sample rate, the lowest starting at
// 0 Hz) of a 1024-value Blackman-Harris spectrum of the first channel. The
// stage's spectrum bars (SpectrumEffects) find it in the scene. Over 1024
// values band 1 is narrower than one value and reads 0.
#include "engine/audio/AudioSource.h"
#include "engine/audio/BeatDetector.h"

namespace GameSpectrumAnalyser {

inline constexpr int kBands = 12;
inline constexpr int kSpectrumSize = 1024;

// Adds the analyser to the object of `instrumental`, listening to it.
engine::BeatDetector* AddTo(engine::AudioSource& instrumental);

}  // namespace GameSpectrumAnalyser
