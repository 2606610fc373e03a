#pragma once
// MapData: the stage description carried by a stage template ("maps/" + song
// id). So far its music, its video and its two singers; the gameplay core
// adds the other characters, note visuals, areas, charts and animations.
#include <memory>

#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoPlayer.h"

class Character;

class MapData : public engine::Component {
  ENGINE_COMPONENT(MapData)

 public:
  engine::Ref<Character> myPlayer;  // the player-side character
  engine::Ref<Character> opPlayer;  // the opponent
  // The stage's instrumental music; may be none. With it the song player
  // takes the stage's clips instead of the song's files.
  std::shared_ptr<engine::AudioClip> musicInst;
  // The vocal track, played with musicInst for a song with a vocal; may be none.
  std::shared_ptr<engine::AudioClip> musicVoice;
  // The voice chart (the notes the characters sing); none: no voices.
  std::shared_ptr<engine::TextAsset> voiceData;
  // The stage's song video; may be empty. Its object carries the streamed
  // video player (YoutubeVideoPlayer) when the video is streamed.
  engine::Ref<engine::VideoPlayer> videoPlayer;
  // The video gives only the picture: the song's own audio plays.
  bool isYoutubeVideoOnly = false;

  // A voice chart and the player or the opponent with its voice on.
  bool HasVoicePlayer() const;
  // A voice chart and both characters with their voices on.
  bool HasBothVoicePlayer() const;

  void RemapReferences(const engine::CloneMap& map) override;
};
