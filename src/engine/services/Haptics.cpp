/*
 * Plays rumble through one SDL haptic device and keeps a ring of the latest calls. Vibrate, Impact
 * and Cancel check the platform switch, then Play records the call and looks for a device on first
 * use. Recording comes before the device check, so a run without hardware still shows its calls.
 */
#include "engine/services/Haptics.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

Haptics::Haptics(World&) {}

Haptics::~Haptics() {
  if (device_) SDL_HapticClose(device_);
  // Quits the subsystem only if this service started it, and after closing the device that depends
  // on it.
  if (initedSubsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

Haptics& Haptics::Current() {
  World* world = World::Current();
  if (!world) throw std::logic_error("Haptics used with no current World");
  return world->Service<Haptics>();
}

bool Haptics::enabled() { return Platform::Get().hapticsEnabled; }
void Haptics::SetEnabled(bool on) {
  Platform::Get().hapticsEnabled = on;
  Haptics& self = Current();
  if (!on && self.device_) SDL_HapticRumbleStop(self.device_);  // stop one in progress
}

bool Haptics::OpenDevice() {
  // One search per world: a failed one is remembered too, so later calls don't repeat it.
  if (triedDevice_) return device_ != nullptr;
  triedDevice_ = true;
  if (SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return false;  // SDL not started: headless
  if (SDL_WasInit(SDL_INIT_HAPTIC) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
    initedSubsystem_ = true;
  }
  // Stops at the first device that can rumble; the others tried are closed again.
  for (int i = 0; i < SDL_NumHaptics() && !device_; ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (!h) continue;
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
      device_ = h;
    } else {
      SDL_HapticClose(h);
    }
  }
  if (device_) Log::Info("Haptics: using rumble device");
  return device_ != nullptr;
}

void Haptics::Play(const HapticCall& call) {
  // Call 256 lands in slot 0 and overwrites call 0.
  recent_[callCount_ % kRecentCalls] = call;
  ++callCount_;
  if (!OpenDevice()) return;
  if (call.kind == HapticCall::Kind::Cancel) {
    SDL_HapticRumbleStop(device_);
  } else {
    SDL_HapticRumblePlay(device_, call.strength, static_cast<Uint32>(call.durationMs));
  }
}

void Haptics::Vibrate(int durationMs, float strength) {
  if (!enabled()) return;
  Current().Play({HapticCall::Kind::Vibrate, std::clamp(durationMs, 1, 5000), std::clamp(strength, 0.0f, 1.0f)});
}

void Haptics::Impact(HapticImpact impact) {
  switch (impact) {
    case HapticImpact::Light: return Vibrate(10, 0.3f);
    case HapticImpact::Medium: return Vibrate(20, 0.6f);
    case HapticImpact::Heavy: return Vibrate(35, 1.0f);
  }
}

void Haptics::Cancel() {
  if (!enabled()) return;
  Current().Play({HapticCall::Kind::Cancel, 0, 0});
}

// Doesn't search for a device, so it is false until a first call has been played.
bool Haptics::hasDevice() { return Current().device_ != nullptr; }
std::vector<HapticCall> Haptics::calls() {
  const Haptics& self = Current();
  const uint64_t kept = std::min<uint64_t>(self.callCount_, kRecentCalls);
  std::vector<HapticCall> out;
  out.reserve(kept);
  // After 300 calls, n runs from 44 to 299, which starts at the oldest call kept.
  for (uint64_t n = self.callCount_ - kept; n < self.callCount_; ++n) out.push_back(self.recent_[n % kRecentCalls]);
  return out;
}

uint64_t Haptics::callCount() { return Current().callCount_; }
// The slots keep their old contents, but calls() reads none of them at a count of 0.
void Haptics::ClearCalls() { Current().callCount_ = 0; }

}  // namespace engine
