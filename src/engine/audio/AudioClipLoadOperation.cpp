/*
 * Stores the outcome of an asynchronous clip load and completes the operation once, logging a
 * failure on the way.
 */
#include "engine/audio/AudioClipLoadOperation.h"

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace engine {

// A second call changes nothing. The result is stored before Complete(), so code that sees the
// operation done finds it in place.
void AudioClipLoadOperation::Finish(std::shared_ptr<AudioClip> clip, std::string error) {
  if (isDone()) return;
  if (!clip) Log::Error("AudioClip: " + path_ + ": " + (error.empty() ? std::string("no clip") : error));
  clip_ = std::move(clip);
  error_ = std::move(error);
  Complete();
}

}  // namespace engine
