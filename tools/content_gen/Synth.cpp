/*
 * Computes sounds sample by sample as sums of sines under a decaying envelope, and packs samples
 * into WAV bytes. Each generator depends on its arguments alone: time comes from the sample index,
 * and nothing is kept between calls. Level factors are chosen per sound so that the sums stay
 * within -1..1, the range that Wav can store without clipping.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace contentgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A linear rise over `attack` seconds times an exponential decay that already runs from t = 0, so
// the peak is just under 1: attack 0.005 and decay 0.15 reach about 0.97. An attack of 0 skips the
// ramp and its division.
double Envelope(double t, double attack, double decay) {
  double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  return rise * std::exp(-t / decay);
}

// Twelve keys double the frequency: key 69 is 440 Hz, key 81 is 880 Hz.
double KeyToHz(double key) { return 440.0 * std::pow(2.0, (key - 69.0) / 12.0); }

}  // namespace

// Relies on unsigned wrap-around at 32 bits. Reading bytes as unsigned char keeps those above 127
// from being sign-extended, so the result doesn't depend on the platform's char. Empty text
// returns the starting value.
uint32_t Seed(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

std::vector<float> Effect(int index) {
  const double seconds = 0.4;
  const int n = int(seconds * kEffectRate);
  // Each effect has its own pair of notes, a fifth or a third apart.
  const double first = KeyToHz(67 + 2 * index);
  // Index 0 goes from 392 to 588 Hz, index 1 from 440 to 550 Hz.
  const double second = first * (index % 2 == 0 ? 1.5 : 1.25);
  std::vector<float> out(n);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kEffectRate;
    double hz = t < seconds / 2 ? first : second;
    // Adding up the phase keeps the wave continuous when the pitch jumps halfway; sin(2 * kPi * hz
    // * t) would jump there and click.
    phase += 2 * kPi * hz / kEffectRate;
    double tone = std::sin(phase) + 0.3 * std::sin(2 * phase);
    // The last factor fades the final 10 ms towards zero, since the decay alone would leave an
    // audible cut.
    out[i] = float(0.45 * tone * Envelope(t, 0.005, 0.15) * std::min(1.0, (seconds - t) / 0.01));
  }
  return out;
}

std::vector<float> Click(double hz) {
  const int n = int(0.06 * kEffectRate);
  std::vector<float> out(n);
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kEffectRate;
    out[i] = float(0.5 * std::sin(2 * kPi * hz * t) * Envelope(t, 0.001, 0.015));
  }
  return out;
}

std::vector<float> PianoNote(int key, double seconds) {
  const int n = int(seconds * kEffectRate);
  const double hz = KeyToHz(key);
  std::vector<float> out(n);
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kEffectRate;
    double tone = std::sin(2 * kPi * hz * t) + 0.4 * std::sin(4 * kPi * hz * t) + 0.15 * std::sin(6 * kPi * hz * t);
    out[i] = float(0.35 * tone * Envelope(t, 0.003, 0.12) * std::min(1.0, (seconds - t) / 0.01));
  }
  return out;
}

std::vector<float> Instrumental(uint32_t seed, double seconds) {
  const int n = int(seconds * kSongRate);
  const double beat = 60.0 / kSongBpm;
  // A bass line of four notes per bar (keys 33..50: 55 Hz to 147 Hz, and
  // the octave above at most 294 Hz), chosen by the seed.
  static const int kLines[4][4] = {{36, 43, 41, 38}, {33, 40, 38, 45}, {38, 45, 43, 41}, {40, 36, 43, 38}};
  const int* line = kLines[seed % 4];
  const int transpose = int((seed / 4) % 5);  // keeps the line below 400 Hz
  std::vector<float> out(n);
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kSongRate;
    // A beat lasts 0.5 s, so t = 1.3 falls in beat 2 with inBeat 0.3. The envelope and kick run on
    // inBeat and restart with each note.
    int b = int(t / beat);
    double inBeat = t - b * beat;
    double hz = KeyToHz(line[b % 4] + transpose);
    double bass = std::sin(2 * kPi * hz * t) + 0.5 * std::sin(4 * kPi * hz * t);
    // The frequency term drops from 110 towards 50 within the beat, which gives the thump.
    double kick = std::sin(2 * kPi * (50 + 60 * std::exp(-inBeat / 0.03)) * inBeat) * std::exp(-inBeat / 0.08);
    out[i] = float(0.3 * bass * Envelope(inBeat, 0.01, 0.35) + 0.35 * kick);
  }
  return out;
}

std::vector<float> Voice(uint32_t seed, double seconds) {
  const int n = int(seconds * kSongRate);
  const double beat = 60.0 / kSongBpm;
  const double hz = 880.0;
  (void)seed;
  std::vector<float> out(n);
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kSongRate;
    // Only the envelope restarts; the sine runs on t. 880 Hz fits 440 whole cycles into a beat, so
    // each restart meets the sine near zero.
    double inBeat = std::fmod(t, beat);
    out[i] = float(0.3 * std::sin(2 * kPi * hz * t) * Envelope(inBeat, 0.01, 0.3));
  }
  return out;
}

std::vector<float> SungTone(int key, uint32_t seed) {
  const int n = int(kSungToneSeconds * kEffectRate);
  const double hz = KeyToHz(key);
  // Each singer colours the sine with an overtone of its own strength.
  const double overtone = 0.1 + 0.05 * double(seed % 5);
  std::vector<float> out(n);
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kEffectRate;
    double tone = std::sin(2 * kPi * hz * t) + overtone * std::sin(4 * kPi * hz * t);
    out[i] = float(0.35 * tone * Envelope(t, 0.01, 0.4) * std::min(1.0, (kSungToneSeconds - t) / 0.02));
  }
  return out;
}

std::vector<uint8_t> Wav(const std::vector<float>& samples, int rate) {
  std::vector<uint8_t> out;
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
  };
  auto put16 = [&](uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
  };
  auto text = [&](const char* s) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(s[i]));
  };
  // Two bytes per sample. The RIFF size below excludes its own 8-byte tag and size, hence 36 of
  // the 44 header bytes plus the data.
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  text("RIFF");
  put32(36 + dataBytes);
  text("WAVE");
  text("fmt ");
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(uint32_t(rate));
  put32(uint32_t(rate) * 2);
  put16(2);
  put16(16);
  text("data");
  put32(dataBytes);
  for (float s : samples) {
    // Clamping comes first because a larger value would wrap in the 16-bit cast and flip sign. 1.0
    // becomes 32767 and -1.0 becomes -32767.
    double v = std::clamp(double(s), -1.0, 1.0) * 32767.0;
    put16(uint16_t(int16_t(std::lround(v))));
  }
  return out;
}

}  // namespace contentgen
