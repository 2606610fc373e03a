#pragma once
// SongDataReader: reads a catalogue from its JSON form.
//
// The root is an object with "listSong" (array of song objects),
// "eventData" (object), "listNewSongsID" (array of texts),
// "weeksRelationships" (array) and "cloudSongDataUrl" (text). A song object
// carries Song's catalogue fields under their own names; "songUrlCollection"
// is {"songUrls": [{"difficultMode": 1, "assetUrl": "..."}]}; "unlockType",
// "difficultMode", "rewardType" and "hardMode" are ints; sprite references
// ("myCharacterIcon", "opCharacterIcon", "rewardIcon") are content paths,
// and a missing sprite reads as none.
//
// Lenient by design, because a catalogue comes from a server: a missing key
// or null keeps the parameterless default; an unknown key is ignored; a
// value of the wrong type (or an enum number that names nothing) keeps the
// default, and the whole catalogue logs one warning saying how many values
// were ignored and which was first.
//
// A song's "startTime" and "endTime" are seconds of 0 or more (each clock
// holds them to the audio's length when it has loaded); a number outside
// is 0, with the warning "SongData: <source>: song <id> startTime <value>
// replaced by 0". A decimal that no float holds is of the wrong type.
//
// Ids become file paths, so a song whose id, file id (when set) or week id
// (when set) is outside SafeFileId's set is dropped with one warning. A
// catalogue left without songs is refused (the play state needs one), as is
// a root that is not an object.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

class SongData;

namespace SongDataReader {

std::shared_ptr<SongData> Read(const nlohmann::json& root, const std::string& source, std::string* error);

}  // namespace SongDataReader
