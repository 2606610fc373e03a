#pragma once
// The sounds, made from plain arithmetic on doubles, so every run and every
// machine gives the same samples.
#include <cstdint>
#include <string>
#include <vector>

namespace contentgen {

constexpr int kEffectRate = 44100;
constexpr int kSongRate = 44100;

// A short effect, distinct for each `index`: a two-tone chirp with a quick
// attack and a decay, about 0.4 s long.
std::vector<float> Effect(int index);
// A click of `hz`, 0.06 s.
std::vector<float> Click(double hz);
// A piano-like note of MIDI key `key`, `seconds` long.
std::vector<float> PianoNote(int key, double seconds);

// A test character's voice for one lane: a sine tone of MIDI key `key`
// (the lane's key in the character configuration), kSungToneSeconds long,
// with an overtone whose strength `seed` picks.
constexpr double kSungToneSeconds = 0.6;
std::vector<float> SungTone(int key, uint32_t seed);

// Songs: 12 s (or `seconds`) at 120 beats per minute. The instrumental
// stays below 400 Hz (a bass line and a kick); the voice is a tone near
// 880 Hz on the beats; a song without vocal gets the instrumental alone.
// `seed` varies the line.
constexpr double kSongSeconds = 12.0;
constexpr double kSongBpm = 120.0;
std::vector<float> Instrumental(uint32_t seed, double seconds = kSongSeconds);
std::vector<float> Voice(uint32_t seed, double seconds = kSongSeconds);

// A stable number from a text (FNV-1a).
uint32_t Seed(const std::string& text);

// A 16-bit mono PCM WAV file of `samples` at `rate`.
std::vector<uint8_t> Wav(const std::vector<float>& samples, int rate);

}  // namespace contentgen
