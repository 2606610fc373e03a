#pragma once
// AudioDevice: SDL's audio output, pulling float stereo 48 kHz frames from
// the mixer core on SDL's audio thread. SDL converts if the hardware wants
// another format; only the buffer size may differ from the one asked for.
// Opening initialises SDL's audio subsystem and closing quits it again
// (SDL counts the users). SDL stays out of this header, which the mixer's
// public header includes.
#include <cstdint>
#include <string>

namespace engine::audio {

class MixerCore;

class AudioDevice {
 public:
  static constexpr int kDefaultBufferFrames = 512;  // ~10.7 ms at 48 kHz

  AudioDevice() = default;
  ~AudioDevice() { Close(); }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Starts pulling from `core` at once. False with `error` set on failure.
  bool Open(MixerCore& core, int bufferFrames, std::string* error);
  // Stops the callbacks (waits for a running one to end) and closes the device.
  void Close();
  bool isOpen() const { return device_ != 0; }
  int bufferFrames() const { return bufferFrames_; }
  std::string driverName() const;

 private:
  uint32_t device_ = 0;  // SDL_AudioDeviceID
  int bufferFrames_ = 0;
};

}  // namespace engine::audio
