#pragma once
// AudioClipLoadOperation: the result of AudioClip::LoadAsync. Awaitable from
// a routine; done on the main thread with a clip, or with no clip and an
// error text.
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace engine {

class AudioClip;

class AudioClipLoadOperation : public AsyncOperation {
 public:
  explicit AudioClipLoadOperation(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Empty on success.
  const std::string& error() const { return error_; }

  // Main thread only: stores the result and completes the operation.
  void Finish(std::shared_ptr<AudioClip> clip, std::string error);

 private:
  std::string path_;
  std::shared_ptr<AudioClip> clip_;
  std::string error_;
};

}  // namespace engine
