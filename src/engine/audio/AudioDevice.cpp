/*
 * Connects a MixerCore to an SDL output device, whose callback asks the core for each buffer. The
 * core must outlive the open device, because SDL holds a bare pointer to it.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/MixerCore.h"

namespace engine::audio {
namespace {

// SDL's audio thread: mixes straight into the device buffer.
void SDLCALL PullFromMixer(void* user, Uint8* stream, int length) {
  // Taken before mixing, so the stamp marks when the callback began and not how long Render took.
  const double stamp = MixerCore::Now();
  auto* core = static_cast<MixerCore*>(user);
  // SDL gives the length in bytes: 4096 bytes of stereo floats are 512 frames.
  core->Render(reinterpret_cast<float*>(stream), length / int(sizeof(float) * kOutputChannels), stamp);
}

}  // namespace

bool AudioDevice::Open(MixerCore& core, int bufferFrames, std::string* error) {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *error = std::string("SDL audio: ") + SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kOutputRate;
  want.format = AUDIO_F32SYS;
  want.channels = kOutputChannels;
  want.samples = static_cast<Uint16>(bufferFrames);
  want.callback = &PullFromMixer;
  want.userdata = &core;
  SDL_AudioSpec have{};
  // Only the buffer size may change, so the callback can rely on the float format and channel
  // count.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device_ == 0) {
    *error = std::string("SDL audio device: ") + SDL_GetError();
    // Close() does nothing while device_ is 0, so the subsystem must be released here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  bufferFrames_ = have.samples;
  // SDL opens a device paused; this starts the callbacks.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioDevice::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  bufferFrames_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string AudioDevice::driverName() const {
  const char* name = device_ ? SDL_GetCurrentAudioDriver() : nullptr;
  return name ? name : "";
}

}  // namespace engine::audio
