#pragma once
// Haptics: short vibrations for feedback, through SDL's haptic device where
// one is present, else nothing happens. The on/off switch is the platform's
// `hapticsEnabled` (a settings toggle); while it is off no call plays or is
// recorded.
//
// The device is used only when the app has started SDL (the windowed
// backend does); headless runs and tests never open one. Every call that
// passes the switch is counted for the current world and the most recent
// ones are kept, so tests check what would have played; the record is
// bounded and made up front, so a call never allocates (gameplay plays one
// per hit).
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/World.h"

struct _SDL_Haptic;

namespace engine {

enum class HapticImpact { Light, Medium, Heavy };

struct HapticCall {
  enum class Kind { Vibrate, Cancel } kind = Kind::Vibrate;
  int durationMs = 0;
  float strength = 0;  // 0..1
  bool operator==(const HapticCall&) const = default;
};

class Haptics : public WorldService {
 public:
  explicit Haptics(World& world);
  ~Haptics() override;

  // Durations are clamped to 1..5000 ms, strength to 0..1.
  static void Vibrate(int durationMs, float strength = 1.0f);
  // A short tap: light 10 ms at 0.3, medium 20 ms at 0.6, heavy 35 ms at 1.
  static void Impact(HapticImpact impact);
  static void Cancel();

  static bool enabled();
  static void SetEnabled(bool on);
  // True when a rumble-capable device is open.
  static bool hasDevice();
  // The most recent calls (at most kRecentCalls), oldest first.
  static std::vector<HapticCall> calls();
  // Every call since the world began or the last ClearCalls, kept or not.
  static uint64_t callCount();
  static void ClearCalls();
  static constexpr size_t kRecentCalls = 256;

 private:
  static Haptics& Current();
  void Play(const HapticCall& call);
  bool OpenDevice();

  std::array<HapticCall, kRecentCalls> recent_{};  // a ring: call n sits at n % kRecentCalls
  uint64_t callCount_ = 0;
  _SDL_Haptic* device_ = nullptr;
  bool triedDevice_ = false;
  bool initedSubsystem_ = false;
};

}  // namespace engine
