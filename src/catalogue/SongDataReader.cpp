/*
 * Builds a SongData from a parsed JSON catalogue, field by field, so that one bad value costs a
 * default and not the whole catalogue. Read makes a single FieldReader and hands it down to
 * ReadSong, ReadUrls and ReadEvent, so its count and first bad key cover the complete pass. Each
 * song is built whole, then tested by UnsafeIdOf, and enters the list when its ids pass. A refusal
 * comes back as a null pointer with the reason in the error text, while ignored values and dropped
 * songs are reported in the log.
 */
#include "catalogue/SongDataReader.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "catalogue/SongData.h"
#include "engine/assets/Json.h"
#include "engine/log/Log.h"
#include "engine/render/ImageResources.h"
#include "util/SafeFileId.h"

namespace SongDataReader {
namespace {

using nlohmann::json;

// Reads fields out of JSON objects, counting the values it had to ignore.
class FieldReader {
 public:
  // Goes up once per refused value, values inside songs that are dropped later included. Missing
  // keys and nulls do not count.
  int ignored = 0;
  // First in reading order, not in the order of the JSON text: with a bad "singer" and a bad
  // "cloudSongDataUrl" it is "singer", since Read takes the songs before the URL.
  std::string firstIgnored;

  // The field is assigned only from a value of the right type, so whatever the struct was built
  // with serves as the default.
  void Text(const json& object, const char* key, std::string& field) {
    if (const json* v = Find(object, key)) {
      if (v->is_string()) field = v->get<std::string>();
      else Ignore(key);
    }
  }
  void Int(const json& object, const char* key, int32_t& field) {
    if (const json* v = Find(object, key)) {
      // The range is tested in 64 bits because get<int32_t> would cut a larger number silently:
      // 4294967297 would read as 1. A number written with a decimal point, such as 3.0, is not an
      // integer here and is ignored.
      if (v->is_number_integer() && v->get<int64_t>() >= INT32_MIN && v->get<int64_t>() <= INT32_MAX)
        field = v->get<int32_t>();
      else Ignore(key);
    }
  }
  // A number that does not fit a float is of the wrong kind too.
  void Float(const json& object, const char* key, float& field) {
    if (const json* v = Find(object, key)) {
      // Compared as a double before narrowing: 1e39 is a valid double but lies beyond FLT_MAX
      // (about 3.4e38), and converting it to float would be undefined.
      if (v->is_number() && std::fabs(v->get<double>()) <= FLT_MAX) field = v->get<float>();
      else Ignore(key);
    }
  }
  // A time in the song, in seconds: 0 or more (the clocks cut it to the
  // audio's length); any other number is 0, with a warning naming it.
  void Seconds(const json& object, const char* key, float& field, const std::string& where) {
    const json* v = Find(object, key);
    if (!v) return;
    if (!v->is_number()) return Ignore(key);
    const double seconds = v->get<double>();
    // A number such as -2 or 1e39 falls through to the replacement below. Unlike a wrong type, it
    // does not raise the ignored count but gets a warning of its own.
    if (seconds >= 0 && seconds <= FLT_MAX) {
      field = static_cast<float>(seconds);
      return;
    }
    field = 0;
    engine::Log::Warning(where + key + " " + engine::DumpJson(*v) + " replaced by 0");
  }
  void Bool(const json& object, const char* key, bool& field) {
    if (const json* v = Find(object, key)) {
      if (v->is_boolean()) field = v->get<bool>();
      else Ignore(key);
    }
  }
  void Texts(const json& object, const char* key, std::vector<std::string>& field) {
    const json* v = Find(object, key);
    if (!v) return;
    if (!v->is_array()) return Ignore(key);
    // Collected aside so that a list is taken whole or not at all: ["a", 5] leaves the field as it
    // was and counts as one ignored value.
    std::vector<std::string> out;
    for (const json& item : *v) {
      if (!item.is_string()) return Ignore(key);
      out.push_back(item.get<std::string>());
    }
    field = std::move(out);
  }
  // An enum stored as an int in [0, last].
  template <class E>
  void Enum(const json& object, const char* key, E& field, int32_t last) {
    // Starts from the field's current value, so with a missing key an in-range default is simply
    // written back.
    int32_t value = static_cast<int32_t>(field);
    const int before = ignored;
    Int(object, key, value);
    // Int has already counted a value of the wrong type; going on to the range test could count it
    // a second time.
    if (ignored != before) return;
    // With "unlockType", whose last is BY_EVENT (3), 3 is stored while 4 and -1 are ignored and
    // keep the default.
    if (value < 0 || value > last) return Ignore(key);
    field = static_cast<E>(value);
  }
  void Sprite(const json& object, const char* key, std::shared_ptr<engine::Sprite>& field) {
    std::string path;
    Text(object, key, path);
    // An empty or refused path never reaches the loader, and the field keeps what it had.
    if (!path.empty()) field = engine::Resources::Load<engine::Sprite>(path);
  }
  // The array under `key`, or none (missing, null or of another type).
  const json* Array(const json& object, const char* key) {
    const json* v = Find(object, key);
    if (v && !v->is_array()) {
      Ignore(key);
      return nullptr;
    }
    return v;
  }
  const json* Object(const json& object, const char* key) {
    const json* v = Find(object, key);
    if (v && !v->is_object()) {
      Ignore(key);
      return nullptr;
    }
    return v;
  }
  // An element of an array that should be an object.
  bool IsObject(const json& item, const char* what) {
    if (item.is_object()) return true;
    Ignore(what);
    return false;
  }

 private:
  // Treats a missing key and an explicit null alike, as no value; this is why the readers return
  // without counting either.
  static const json* Find(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
  }
  // The key is stored only when the count leaves 0, so later refusals do not overwrite it.
  void Ignore(const char* key) {
    if (ignored++ == 0) firstIgnored = key;
  }
};

// Replaces the default entries only once a real array is found. A song without "songUrls" keeps
// its four empty entries, while an empty array leaves it with none.
void ReadUrls(FieldReader& r, const json& song, SongUrlCollection& urls) {
  const json* collection = r.Object(song, "songUrlCollection");
  if (!collection) return;
  const json* list = r.Array(*collection, "songUrls");
  if (!list) return;
  urls.songUrls.clear();
  for (const json& item : *list) {
    if (!r.IsObject(item, "songUrls")) continue;
    // An entry without a usable "difficultMode" stays at SongUrl's default, normal.
    SongUrl url;
    r.Enum(item, "difficultMode", url.difficultMode, static_cast<int32_t>(Difficulty::hell));
    r.Text(item, "assetUrl", url.assetUrl);
    urls.songUrls.push_back(std::move(url));
  }
}

// Fills a fresh Song and never refuses it; the ids are judged afterwards by Read, so sprites are
// loaded even for a song that is then dropped.
std::shared_ptr<Song> ReadSong(FieldReader& r, const json& object, const std::string& source) {
  auto song = std::make_shared<Song>();
  r.Text(object, "songName", song->songName);
  r.Text(object, "singer", song->singer);
  r.Text(object, "id", song->id);
  r.Text(object, "fileId", song->fileId);
  r.Float(object, "speedMultipleEasy", song->speedMultipleEasy);
  r.Float(object, "speedMultiple", song->speedMultiple);
  r.Float(object, "speedMultipleHard", song->speedMultipleHard);
  r.Float(object, "speedMultipleHell", song->speedMultipleHell);
  r.Bool(object, "hasVocal", song->hasVocal);
  r.Int(object, "week", song->week);
  r.Text(object, "weekId", song->weekId);
  r.Sprite(object, "myCharacterIcon", song->myCharacterIcon);
  r.Sprite(object, "opCharacterIcon", song->opCharacterIcon);
  r.Bool(object, "isDataSwap", song->isDataSwap);
  r.Bool(object, "isSelectBackground", song->isSelectBackground);
  r.Bool(object, "isIncludeInBuild", song->isIncludeInBuild);
  r.Bool(object, "isFastFollow", song->isFastFollow);
  r.Bool(object, "isInstallTime", song->isInstallTime);
  r.Bool(object, "isMappingNote", song->isMappingNote);
  r.Bool(object, "hasNoteUpMode", song->hasNoteUpMode);
  r.Bool(object, "isFreePlayOnly", song->isFreePlayOnly);
  // Must come after "id" has been read, since the warnings from Seconds name the song by it.
  const std::string where = "SongData: " + source + ": song " + song->id + " ";
  r.Seconds(object, "startTime", song->startTime, where);
  r.Seconds(object, "endTime", song->endTime, where);
  r.Bool(object, "isConvertData", song->isConvertData);
  r.Int(object, "numCoinBonusEasy", song->numCoinBonusEasy);
  r.Int(object, "numCoinBonusNormal", song->numCoinBonusNormal);
  r.Int(object, "numCoinBonusHard", song->numCoinBonusHard);
  r.Int(object, "numCoinBonusHell", song->numCoinBonusHell);
  r.Enum(object, "unlockType", song->unlockType, static_cast<int32_t>(SongUnlockType::BY_EVENT));
  r.Int(object, "numCoinUnlock", song->numCoinUnlock);
  r.Text(object, "bfIconAssetUrl", song->bfIconAssetUrl);
  r.Text(object, "opIconAssetUrl", song->opIconAssetUrl);
  ReadUrls(r, object, song->songUrlCollection);
  return song;
}

// Appends to the event's lists without clearing them, so it relies on the freshly made SongData
// that Read passes in. A bad element is skipped and the rest still load.
void ReadEvent(FieldReader& r, const json& root, EventData& event) {
  const json* object = r.Object(root, "eventData");
  if (!object) return;
  r.Text(*object, "eventId", event.eventId);
  r.Text(*object, "eventName", event.eventName);
  if (const json* rewards = r.Array(*object, "listEventReward")) {
    for (const json& item : *rewards) {
      if (!r.IsObject(item, "listEventReward")) continue;
      EventReward reward;
      r.Int(item, "weekIndex", reward.weekIndex);
      r.Enum(item, "rewardType", reward.rewardType, static_cast<int32_t>(EventRewardType::ArrowTheme));
      r.Text(item, "rewardId", reward.rewardId);
      r.Text(item, "rewardName", reward.rewardName);
      r.Sprite(item, "rewardIcon", reward.rewardIcon);
      r.Int(item, "number", reward.number);
      event.listEventReward.push_back(std::move(reward));
    }
  }
  if (const json* settings = r.Array(*object, "listWeekSetting")) {
    for (const json& item : *settings) {
      if (!r.IsObject(item, "listWeekSetting")) continue;
      EventWeekSetting setting;
      r.Int(item, "index", setting.index);
      r.Text(item, "weekName", setting.weekName);
      r.Enum(item, "hardMode", setting.hardMode, static_cast<int32_t>(Difficulty::hell));
      event.listWeekSetting.push_back(std::move(setting));
    }
  }
}

// Why a song may not enter the catalogue, or "" when it may.
std::string UnsafeIdOf(const Song& song) {
  // The id is tested even when empty, whereas the two below are optional and pass when empty. The
  // first failing one is the only one named.
  if (!SafeFileId::IsSafe(song.id)) return "id";
  if (!song.fileId.empty() && !SafeFileId::IsSafe(song.fileId)) return "file id";
  if (!song.weekId.empty() && !SafeFileId::IsSafe(song.weekId)) return "week id";
  return {};
}

}  // namespace

std::shared_ptr<SongData> Read(const json& root, const std::string& source, std::string* error) {
  // Lets each refusal be a single return: stores the reason when the caller gave a place for it,
  // then yields null.
  auto fail = [&](std::string why) -> std::shared_ptr<SongData> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (!root.is_object()) return fail("the catalogue is not an object");

  FieldReader r;
  auto data = std::make_shared<SongData>();
  // Counts songs refused for their ids, not elements that are no objects; it selects the error
  // text when no song is left.
  size_t dropped = 0;
  if (const json* songs = r.Array(root, "listSong")) {
    // Runs by index because the warning names the song by its place in the source array, skipped
    // elements included. An unsafe id cannot serve as the name there.
    for (size_t i = 0; i < songs->size(); ++i) {
      const json& item = (*songs)[i];
      if (!r.IsObject(item, "listSong")) continue;
      std::shared_ptr<Song> song = ReadSong(r, item, source);
      if (const std::string why = UnsafeIdOf(*song); !why.empty()) {
        ++dropped;
        engine::Log::Warning("SongData: " + source + ": song " + std::to_string(i) + " dropped: its " + why +
                             " cannot name a file");
        continue;
      }
      data->listSong.push_back(std::move(song));
    }
  }
  ReadEvent(r, root, data->eventData);
  r.Texts(root, "listNewSongsID", data->listNewSongsID);
  if (const json* weeks = r.Array(root, "weeksRelationships")) {
    for (const json& item : *weeks) {
      if (!r.IsObject(item, "weeksRelationships")) continue;
      auto relationship = std::make_shared<WeekRelationship>();
      r.Text(item, "weekId", relationship->weekId);
      r.Texts(item, "nextWeeksId", relationship->nextWeeksId);
      r.Texts(item, "previousWeeksId", relationship->previousWeeksId);
      r.Texts(item, "nextWeeksIdCanUnlock", relationship->nextWeeksIdCanUnlock);
      data->weeksRelationships.push_back(std::move(relationship));
    }
  }
  r.Text(root, "cloudSongDataUrl", data->cloudSongDataUrl);

  // Logged before the empty-list test, so a catalogue that is refused for having no song still
  // reports its ignored values.
  if (r.ignored > 0)
    engine::Log::Warning("SongData: " + source + ": " + std::to_string(r.ignored) +
                         " value(s) of the wrong type kept their defaults (first: \"" + r.firstIgnored + "\")");
  // For [5] the number is ignored and dropped stays 0, giving "the catalogue has no song"; one
  // object with an unsafe id makes dropped 1 and gives the other text.
  if (data->listSong.empty())
    return fail(dropped > 0 ? "no song is left once the unsafe ones are dropped" : "the catalogue has no song");
  return data;
}

}  // namespace SongDataReader
