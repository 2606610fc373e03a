#pragma once
// SongData: a song catalogue, an engine data asset. The play state holds
// three of them (the main catalogue, the character-test catalogue and the
// current event's), all as std::shared_ptr, and shares their songs by
// reference.
//
// Loading: Resources::Load<SongData>(path) reads the JSON data asset
// "<path>.json" from the content folder. Its object may carry
//   "listSong"            array of song objects, in catalogue order
//   "eventData"           object: "eventId"
//   "weeksRelationships"  array of objects: "weekId", "nextWeeksId",
//                         "previousWeeksId", "nextWeeksIdCanUnlock"
// and a song object the keys "id", "singer", "week", "weekId",
// "opCharacterIcon" (a sprite's content path), "hasVocal",
// "isIncludeInBuild", "hasNoteUpMode", "isFreePlayOnly",
// "numCoinBonusEasy", "numCoinBonusNormal", "numCoinBonusHard",
// "numCoinBonusHell", "unlockType" (0 to 3) and "numCoinUnlock". Keys are
// the field names. A key left out, or null, keeps the field's default;
// keys the record does not have (other catalogue data) are ignored. A value
// of the wrong type, or an unlock type outside 0..3, fails the whole load
// with one error line naming the path: a half-read catalogue would give
// wrong prices and weeks.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "catalogue/EventData.h"
#include "catalogue/Song.h"
#include "engine/scene/Resources.h"
#include "modes/story/WeekRelationship.h"

class SongData {
 public:
  std::vector<std::shared_ptr<Song>> listSong;
  EventData eventData;
  // The catalogue's own week graph; empty when it brings none. The records
  // are shared: the play state's graph holds these very records (and sorts
  // them in place).
  std::vector<std::shared_ptr<WeekRelationship>> weeksRelationships;

  // Forgets the cached-asset time of every song in the profile store.
  // True when every removal succeeded or there was nothing to remove; the
  // catalogue item adds the removal of the downloaded files, which can fail.
  bool CleanAllSongCaches();

  // The catalogue described by a JSON object (see above), or none with the
  // reason in `error`.
  static std::shared_ptr<SongData> FromJson(const nlohmann::json& json, std::string* error = nullptr);
};

namespace engine {
template <>
struct ResourceLoader<SongData> {
  // None for a missing path (quietly, as for any resource), and with one
  // error line for a file that is no catalogue.
  static std::shared_ptr<SongData> Load(const std::string& path);
};
}  // namespace engine
