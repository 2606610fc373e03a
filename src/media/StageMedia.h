#pragma once
// StageMedia: what the song players take from a stage: its own music
// tracks, its video and whether that video gives only the picture. The game
// fills one from its stage when it loads a song's audio; the values are
// set when the stage is built, before any song loads.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoPlayer.h"

struct StageMedia {
  // The stage's instrumental music; may be none. With it the song player
  // takes the stage's clips instead of the song's files.
  std::shared_ptr<engine::AudioClip> musicInst;
  // The vocal track, played with musicInst for a song with a vocal; may be none.
  std::shared_ptr<engine::AudioClip> musicVoice;
  // The stage's song video; may be empty.
  engine::Ref<engine::VideoPlayer> videoPlayer;
  // The video gives only the picture: the song's own audio plays.
  bool isYoutubeVideoOnly = false;
};
