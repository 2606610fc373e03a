#pragma once
// The mixer's output format: float stereo at 48 kHz, interleaved. Clips at
// other frequencies are resampled while they play.
namespace engine::audio {

inline constexpr int kOutputRate = 48000;
inline constexpr int kOutputChannels = 2;

}  // namespace engine::audio
