#pragma once
// AudioClipLoadOperation: the result of AudioClip::LoadAsync (a file) or
// LoadFromMemoryAsync (bytes in hand, whose name hint stands in for the
// path). Awaitable from a routine; done on the main thread with a clip, or
// with no clip and an error text.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class AudioClip;

class AudioClipLoadOperation : public AsyncOperation {
 public:
  explicit AudioClipLoadOperation(std::string path) : path_(std::move(path)) {}
  AudioClipLoadOperation(std::string nameHint, std::vector<uint8_t> bytes)
      : path_(std::move(nameHint)), bytes_(std::move(bytes)), fromMemory_(true) {}

  const std::string& path() const { return path_; }
  // Decoding from bytes rather than from the file at path().
  bool fromMemory() const { return fromMemory_; }
  // The worker's use: hands over the bytes to decode (once).
  std::vector<uint8_t> TakeBytes() { return std::move(bytes_); }
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Empty on success.
  const std::string& error() const { return error_; }

  // Main thread only: stores the result and completes the operation.
  void Finish(std::shared_ptr<AudioClip> clip, std::string error);

 private:
  std::string path_;
  std::vector<uint8_t> bytes_;
  bool fromMemory_ = false;
  std::shared_ptr<AudioClip> clip_;
  std::string error_;
};

}  // namespace engine
