/*
 * Passes load, seek and play requests on to the VideoStream on the same object, and skips them
 * when there is none.
 */
#include "modes/skipstone/MyYoutubePlayer.h"

#include "modes/skipstone/YoutubeController.h"

namespace Skipstone {

void MyYoutubePlayer::Play(float start) {
  engine::VideoStream* stream = Stream();
  if (!stream) return;
  if (start > 0) stream->Seek(start);
  stream->Play();
}

void MyYoutubePlayer::LoadYoutubeVideo(YoutubeController* owner, const std::string& address) {
  // Kept even when there is no stream to load.
  controller = engine::Ref<YoutubeController>(owner);
  if (engine::VideoStream* stream = Stream()) stream->Preload(address);
}

void MyYoutubePlayer::RemapReferences(const engine::CloneMap& map) { map.Remap(controller); }

}  // namespace Skipstone
