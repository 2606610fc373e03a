#include "gameplay/MapData.h"

#include "gameplay/Character.h"

namespace {
bool VoiceOn(const engine::Ref<Character>& character) { return character && character->IsVoiceEnabled(); }
}  // namespace

bool MapData::HasVoicePlayer() const { return voiceData && (VoiceOn(myPlayer) || VoiceOn(opPlayer)); }

bool MapData::HasBothVoicePlayer() const { return voiceData && VoiceOn(myPlayer) && VoiceOn(opPlayer); }

void MapData::RemapReferences(const engine::CloneMap& map) {
  map.Remap(myPlayer);
  map.Remap(opPlayer);
  map.Remap(videoPlayer);
}
