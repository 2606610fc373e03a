#pragma once
// MapData: the stage description carried by a stage template ("maps/" + song
// id). So far its music, its video, its two singers, its charts with their
// note mapping and its per-difficulty settings; the gameplay core adds the
// other characters, note visuals, areas, animations and operations.
#include <cstdint>
#include <memory>
#include <vector>

#include "chart/MapDataConfig.h"
#include "chart/MapDataConfigV2.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoPlayer.h"

class Character;
class NoteMappingData;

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
  // The built-in charts by difficulty (easy, normal, hard, hell); chart
  // loading takes the entry at the difficulty clamped to the list, and an
  // empty list sends it to the downloaded file or the chart resources.
  std::vector<std::shared_ptr<engine::TextAsset>> noteDatas;
  // The voice chart (the notes the characters sing); none: no voices.
  std::shared_ptr<engine::TextAsset> voiceData;
  // Beats before and after a voice note within which a main-chart note
  // decides which side sings it.
  float voiceBpmBefore = 0.5f;
  float voiceBpmAfter = 0.5f;
  // The longest a voice note is sung, in beats.
  float voiceBpmMaxTime = 2;
  // The stage's note mapping; optional. The asset is shared by every stage
  // object that refers to it (a copy of the stage keeps the same asset).
  std::shared_ptr<NoteMappingData> noteMappingData;
  // The stage's song video; may be empty. Its object carries the streamed
  // video player (YoutubeVideoPlayer) when the video is streamed.
  engine::Ref<engine::VideoPlayer> videoPlayer;
  // The video gives only the picture: the song's own audio plays.
  bool isYoutubeVideoOnly = false;
  // Health the player loses per opponent hit (times the difficulty's
  // damage ratio); 0 or less: none.
  float enemyDamage = 0;
  // The opponent's damage never takes the player's health below this.
  int32_t minHPRemainWhenEnemyDamage = 0;
  // Per-difficulty settings: damage ratio, note gaps, maximum health, miss
  // and wrong-press damage; and opponent damage, its floor, least speed.
  MapDataConfig mapDataConfig;
  MapDataConfigV2 mapDataConfigV2;

  // A voice chart and the player or the opponent with its voice on.
  bool HasVoicePlayer() const;
  // A voice chart and both characters with their voices on.
  bool HasBothVoicePlayer() const;

  void RemapReferences(const engine::CloneMap& map) override;
};
