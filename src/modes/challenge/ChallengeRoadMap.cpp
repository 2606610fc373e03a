/*
 * Reads the road map of challenges from JSON and links it into a graph that hangs from one start
 * challenge. Read parses the text and gives it to a Reading, which takes filters, achievements and
 * challenges in that order, each stage looking up ids in the tables of the one before. Faults have
 * two sizes: an EntryError inside an entry costs that entry or its links, while FileRefused, or an
 * EntryError outside the entries, costs the whole file. Callers of Read get a map object in either
 * case.
 */
#include "modes/challenge/ChallengeRoadMap.h"

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "achievements/AchievementDataReader.h"
#include "achievements/filters/BaseCountableFilter.h"
#include "achievements/filters/BaseMultipleFilter.h"
#include "achievements/filters/CombinedFilter.h"
#include "achievements/filters/OrFilter.h"
#include "engine/assets/Json.h"
#include "engine/log/Log.h"
#include "modes/challenge/EmptyChallenge.h"
#include "modes/challenge/GeneralChallenge.h"

using json = nlohmann::json;
using EntryError = AchievementDataReader::EntryError;

namespace {

constexpr const char* kPrefix = "Road map: ";

// Refuses the whole file; already logged when thrown.
struct FileRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Logs before throwing, so the catch in Read stays silent for this type and the reason appears
// once in the log.
[[noreturn]] void Refuse(const std::string& source, const std::string& reason) {
  engine::Log::Error(std::string(kPrefix) + source + " refused: " + reason);
  throw FileRefused(reason);
}

// A missing or null list counts as empty and gives a null pointer. One of the wrong type throws
// outside the per-entry handlers, so it refuses the whole file.
const json* List(const json& root, const char* field) {
  auto it = root.find(field);
  if (it == root.end() || it->is_null()) return nullptr;
  if (!it->is_array()) throw EntryError(std::string("'") + field + "' is not a list");
  return &*it;
}

// Ids of a list field; a null entry stays as an empty id (a missing entry).
std::vector<std::string> IdList(const json& entry, const char* field) {
  std::vector<std::string> ids;
  auto it = entry.find(field);
  if (it == entry.end() || it->is_null()) return ids;
  if (!it->is_array()) throw EntryError(std::string("field '") + field + "' is not a list");
  for (const json& item : *it) {
    if (item.is_null()) ids.emplace_back();
    else if (item.is_string()) ids.push_back(item.get<std::string>());
    else throw EntryError(std::string("field '") + field + "' holds a non-text id");
  }
  return ids;
}

// Accepts a value as a number from 0 to `last` inclusive or as the exact text that `name` gives
// for it. With `last` 3, the number 3 is taken, while 4 and -1 are refused. The enum must run from
// 0 without gaps, as numbers in that range are cast directly.
template <class Enum>
Enum EnumByName(const json& value, int32_t last, std::string (*name)(Enum), const char* field) {
  if (value.is_number_integer()) {
    // Read as 64 bits so that a large number fails the range test and is not cut down into it.
    const auto number = value.get<int64_t>();
    if (number >= 0 && number <= last) return static_cast<Enum>(number);
  } else if (value.is_string()) {
    for (int32_t i = 0; i <= last; ++i)
      if (name(static_cast<Enum>(i)) == value.get_ref<const std::string&>()) return static_cast<Enum>(i);
  }
  throw EntryError(std::string("field '") + field + "' names no known value");
}

// The first counting filter `filter` reaches, itself or however deep in the
// filters it joins (a combined filter's list, an or filter's alternatives,
// a multiple filter's targets); none when it reaches none. The reader
// refuses a filter that holds itself, so the walk ends.
const BaseAchievementFilter* CountingFilterIn(const FilterPtr& filter) {
  if (!filter) return nullptr;
  if (dynamic_cast<const BaseCountableFilter*>(filter.get())) return filter.get();
  // Generic because the three joining kinds may keep their parts in different list types. The walk
  // stops at the first hit in list order: for a combined filter holding an or filter that holds a
  // counting one, the innermost filter is returned and its name reaches the log.
  auto first = [](const auto& list) -> const BaseAchievementFilter* {
    for (const auto& part : list)
      if (const BaseAchievementFilter* found = CountingFilterIn(part)) return found;
    return nullptr;
  };
  if (const auto* combined = dynamic_cast<const CombinedFilter*>(filter.get())) return first(combined->filters);
  if (const auto* alternatives = dynamic_cast<const OrFilter*>(filter.get())) return first(alternatives->orCollection);
  if (const auto* multiple = dynamic_cast<const BaseMultipleFilter*>(filter.get())) return first(multiple->GetTargets());
  return nullptr;
}

// These wrappers give EnumByName one plain function signature returning std::string for either
// enum.
std::string ModeName(GameMode mode) { return ToString(mode); }
std::string DifficultyName(Difficulty difficulty) { return std::string(ToString(difficulty)); }

// The working state of one read. The tables by id serve only while the file is read; the JSON is
// held by reference and must outlive the object.
class Reading {
 public:
  Reading(const json& root, std::string source) : root_(root), source_(std::move(source)) {}

  // The order is fixed: achievements look up filters, challenges look up achievements, and the
  // start can only be found once the challenges exist. Cycles are dropped last, when the links are
  // in place.
  std::shared_ptr<ChallengeRoadMap> Run() {
    filters_ = AchievementDataReader::WithBuiltInKinds().ReadFilters(root_, source_);
    ReadAchievements();
    ReadChallenges();
    auto map = std::make_shared<ChallengeRoadMap>();
    // The contains test comes first because indexing a constant JSON object with a missing key is
    // not allowed. A start that is not text counts as none.
    const std::string start = root_.contains("start") && root_["start"].is_string() ? root_["start"].get<std::string>()
                                                                                    : std::string();
    if (start.empty()) Refuse(source_, "it names no start");
    map->start = Challenge(start);
    if (!map->start) Refuse(source_, "its start '" + start + "' is no challenge");
    // Only the start goes into the map; other challenges live on through the links that lead to
    // them, and those that nothing reaches are released with this object.
    DropCycles(map->start);
    return map;
  }

 private:
  void Error(const std::string& text) const { engine::Log::Error(kPrefix + text); }

  // An unknown id is logged and gives null, and the caller decides what that costs: a missing song
  // filter refuses the file, while a missing entry in `filters` is skipped.
  FilterPtr Filter(const std::string& id) const {
    auto it = filters_.find(id);
    if (it != filters_.end()) return it->second;
    Error("unknown filter " + id);
    return nullptr;
  }
  // An empty id, which is how a null list entry arrives, gives null without a log line; an unknown
  // id is logged first.
  std::shared_ptr<BaseChallenge> Challenge(const std::string& id) const {
    if (id.empty()) return nullptr;
    auto it = challenges_.find(id);
    if (it != challenges_.end()) return it->second;
    Error("unknown challenge " + id);
    return nullptr;
  }

  void ReadAchievements() {
    const json* list = List(root_, "challengeAchievements");
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
      const json& entry = (*list)[i];
      // Stands in for the id in log lines until one has been read, so the first entry is "entry
      // 0".
      std::string name = "entry " + std::to_string(i);
      try {
        if (!entry.is_object()) throw EntryError("it is not an object");
        if (std::string id = AchievementDataReader::Text(entry, "id"); !id.empty()) name = id;
        const std::string kind = AchievementDataReader::Text(entry, "kind");
        if (kind != "ChallengeAchievement") throw EntryError("unknown kind '" + kind + "'");
        auto achievement = std::make_shared<ChallengeAchievement>();
        AchievementDataReader::ReadBaseFields(entry, *achievement);
        // The first achievement with an id wins and the later one is dropped.
        if (achievements_.contains(achievement->id)) throw EntryError("the id is doubled");
        const std::string song = AchievementDataReader::Text(entry, "songFilter");
        // A filter of another kind turns into null in the cast and so ends the same way as a
        // missing one.
        if (!song.empty()) achievement->songFilter = std::dynamic_pointer_cast<SongFilter>(Filter(song));
        // This is not an EntryError, so the handler below does not catch it: a single achievement
        // without a song filter refuses the whole file.
        if (!achievement->songFilter)
          Refuse(source_, "challenge achievement " + achievement->id + " has no songFilter");
        if (auto it = entry.find("difficultMode"); it != entry.end() && !it->is_null())
          achievement->difficultMode =
              EnumByName<Difficulty>(*it, static_cast<int32_t>(Difficulty::hell), &DifficultyName, "difficultMode");
        if (auto it = entry.find("gameModes"); it != entry.end() && !it->is_null()) {
          if (!it->is_array()) throw EntryError("field 'gameModes' is not a list");
          for (const json& mode : *it)
            achievement->gameModes.push_back(EnumByName<GameMode>(
                mode, static_cast<int32_t>(GameMode::FreePlayNoteUpLandscape), &ModeName, "gameModes"));
        }
        bool refused = false;
        for (const std::string& id : AchievementDataReader::Texts(entry, "filters")) {
          FilterPtr filter = Filter(id);
          if (!filter) continue;
          // Counting filters are not accepted in a challenge achievement, even nested ones. The
          // first one found drops the achievement but not the file.
          if (const BaseAchievementFilter* counting = CountingFilterIn(filter)) {
            Error("challenge achievement " + achievement->id + " holds counting filter " + counting->name);
            refused = true;
            break;
          }
          achievement->filters.push_back(std::move(filter));
        }
        if (refused) {
          // Remembered apart from the table so that challenges naming this id skip it without a
          // second, misleading "unknown achievement" line.
          refused_.insert(achievement->id);
          continue;
        }
        // The id is read as the key before the assignment empties the pointer.
        achievements_[achievement->id] = std::move(achievement);
      } catch (const EntryError& error) {
        Error(source_ + ": challenge achievement " + name + " dropped: " + error.what());
      }
    }
  }

  void ReadChallenges() {
    const json* list = List(root_, "challenges");
    if (!list) return;
    // Made first, linked second: links may point forwards.
    std::vector<std::pair<const json*, std::shared_ptr<BaseChallenge>>> made;
    for (size_t i = 0; i < list->size(); ++i) {
      const json& entry = (*list)[i];
      try {
        if (!entry.is_object()) throw EntryError("it is not an object");
        const std::string id = AchievementDataReader::Text(entry, "id");
        if (id.empty()) throw EntryError("it has no id");
        const std::string kind = AchievementDataReader::Text(entry, "kind");
        std::shared_ptr<BaseChallenge> challenge;
        if (kind == "GeneralChallenge") challenge = std::make_shared<GeneralChallenge>();
        else if (kind == "EmptyChallenge") challenge = std::make_shared<EmptyChallenge>();
        else throw EntryError("unknown kind '" + kind + "'");
        // Checked after the kind, so an entry dropped for its kind does not use up its id for a
        // later one.
        if (challenges_.contains(id)) throw EntryError("the id " + id + " is doubled");
        challenge->id = id;
        challenges_[id] = challenge;
        made.emplace_back(&entry, challenge);
      } catch (const EntryError& error) {
        Error(source_ + ": challenge entry " + std::to_string(i) + " dropped: " + error.what());
      }
    }
    for (auto& [entry, challenge] : made) {
      try {
        for (const std::string& id : IdList(*entry, "challengeAchievements")) {
          if (refused_.contains(id)) continue;
          auto it = achievements_.find(id);
          if (it == achievements_.end()) Error("unknown achievement " + id);
          else challenge->challengeAchievements.push_back(it->second);
        }
        // Null results are kept in the list, so code that walks nextChallenges has to expect null
        // links.
        for (const std::string& id : IdList(*entry, "nextChallenges")) challenge->nextChallenges.push_back(Challenge(id));
      } catch (const EntryError& error) {
        Error(source_ + ": challenge " + challenge->id + " keeps no links: " + error.what());
        // Both lists are cleared because the achievements may already be filled when the next
        // links fail. The challenge itself stays, so links from others still find it.
        challenge->challengeAchievements.clear();
        challenge->nextChallenges.clear();
      }
    }
  }

  // Depth first from the start: a link to a challenge still on the path is
  // a back link and goes; a challenge already finished is not walked again.
  void DropCycles(const std::shared_ptr<BaseChallenge>& root) {
    // The two sets separate a loop from a shared target. With A to B and B to A, the link back to
    // A is dropped because A is on the path. With A to B and C, and both to D, D is already done
    // when C reaches it, so that link stays. A link to itself counts as a loop.
    std::set<const BaseChallenge*> onPath, done;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(BaseChallenge&)> walk = [&](BaseChallenge& challenge) {
      onPath.insert(&challenge);
      auto& links = challenge.nextChallenges;
      for (auto it = links.begin(); it != links.end();) {
        BaseChallenge* next = it->get();
        if (next && onPath.contains(next)) {
          Error("link from " + challenge.id + " to " + next->id + " makes a cycle");
          // The log line above must come before this, as erasing may release the linked challenge.
          // The iterator moves on to the following link, hence the continue past the increment.
          it = links.erase(it);
          continue;
        }
        if (next && !done.contains(next)) walk(*next);
        ++it;
      }
      onPath.erase(&challenge);
      done.insert(&challenge);
    };
    walk(*root);
  }

  const json& root_;
  std::string source_;
  std::map<std::string, FilterPtr> filters_;
  std::map<std::string, std::shared_ptr<ChallengeAchievement>> achievements_;
  std::set<std::string> refused_;
  std::map<std::string, std::shared_ptr<BaseChallenge>> challenges_;
};

}  // namespace

// Does not return null: a refused file gives a new map on which no start was set. Text that fails
// to parse comes out as JSON null and is refused by the object test.
std::shared_ptr<ChallengeRoadMap> ChallengeRoadMap::Read(const std::string& text, const std::string& source) {
  const json root = engine::ParseJson(text).value;  // null when it does not parse
  try {
    if (!root.is_object()) Refuse(source, "it does not parse as a JSON object");
    return Reading(root, source).Run();
  } catch (const FileRefused&) {
  } catch (const EntryError& error) {
    engine::Log::Error(std::string(kPrefix) + source + " refused: " + error.what());
  }
  return std::make_shared<ChallengeRoadMap>();
}

namespace engine {
// Null here means the file was not found or could not be read; a file that was read but refused
// still gives a map object. The path also serves as the source name in the log.
std::shared_ptr<ChallengeRoadMap> ResourceLoader<ChallengeRoadMap>::Load(const std::string& path) {
  const auto file = Resources::Locate(path, {".json"});
  if (!file) return nullptr;
  const auto text = Resources::ReadText(*file);
  if (!text) return nullptr;
  return ChallengeRoadMap::Read(*text, path);
}
}  // namespace engine
