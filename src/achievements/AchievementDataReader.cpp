/*
 * Turns a JSON text into achievements with their filters attached. ReadAchievements parses the
 * text, lets ReadFilters build the table of filters first, then makes each achievement with the
 * maker registered for its kind and attaches filters by id. Makers of composite filters get a
 * resolver that builds the filters they name on demand, so the order of filters in the file does
 * not matter. The field readers throw EntryError on a wrong value; the two Read methods catch it
 * per entry, log it and go on. Kinds have to be registered before reading, as WithBuiltInKinds
 * does, because an unknown kind drops its entry.
 */
#include "achievements/AchievementDataReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <type_traits>

#include "achievements/GeneralAchievement.h"
#include "achievements/HiddenAchievement.h"
#include "achievements/LostGameAchievement.h"
#include "achievements/filters/AccuracyFilter.h"
#include "achievements/filters/ActionEventFilter.h"
#include "achievements/filters/CombinedFilter.h"
#include "achievements/filters/CoolFilter.h"
#include "achievements/filters/DifficultyModeFilter.h"
#include "achievements/filters/GameModeFilter.h"
#include "achievements/filters/GoodFilter.h"
#include "achievements/filters/LimitLaneFilter.h"
#include "achievements/filters/MaxTopPercentFilter.h"
#include "achievements/filters/MissFilter.h"
#include "achievements/filters/MultipleFilter.h"
#include "achievements/filters/NoneVolatineCountableFilter.h"
#include "achievements/filters/OrFilter.h"
#include "achievements/filters/PerfectFilter.h"
#include "achievements/filters/PlayAtDayOfWeekFilter.h"
#include "achievements/filters/ScoreFilter.h"
#include "achievements/filters/SongFilter.h"
#include "achievements/filters/StoryModeWeekFilter.h"
#include "achievements/filters/TopPercentFilter.h"
#include "achievements/filters/VolatineCountableFilter.h"
#include "achievements/filters/WeekFilter.h"
#include "engine/assets/Json.h"
#include "engine/log/Log.h"
#include "engine/render/ImageResources.h"

using json = nlohmann::json;
using EntryError = AchievementDataReader::EntryError;

namespace {

// An absent field and a JSON null both give null, so the readers fall back alike for either. The
// pointer leads into the entry itself and is good only while the parsed document lives.
const json* Field(const json& entry, const char* field) {
  auto it = entry.find(field);
  return it == entry.end() || it->is_null() ? nullptr : &*it;
}

// Being noreturn, it ends a failed check, and callers go straight on to use the value. The message
// holds just the field; whoever catches it adds the source and the entry.
[[noreturn]] void WrongType(const char* field, const char* expected) {
  throw EntryError(std::string("field '") + field + "' is not " + expected);
}

// An enum stored by its name or its number; `names[i]` is value i.
// With `anyNumber` every 32-bit number is taken, for enums whose readers
// answer unknown numbers themselves.
template <class Enum>
Enum EnumField(const json& entry, const char* field, Enum fallback, const std::vector<std::string>& names,
               bool anyNumber = false) {
  const json* value = Field(entry, field);
  if (!value) return fallback;
  if (value->is_number_integer()) {
    // Fetched as 64 bits so the range is checked before narrowing. With the names AND and OR, both
    // 1 and "OR" give value 1, while 7 passes only with `anyNumber`.
    const auto number = value->get<int64_t>();
    if (number >= 0 && number < static_cast<int64_t>(names.size())) return static_cast<Enum>(number);
    if (anyNumber && number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max())
      return static_cast<Enum>(number);
  } else if (value->is_string()) {
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == value->get_ref<const std::string&>()) return static_cast<Enum>(i);
  }
  // Reached by a number out of range, a name not in the list (the comparison is case-sensitive)
  // and any other JSON type, including 1.0, which is held as a floating-point number.
  throw EntryError(std::string("field '") + field + "' names no known value");
}

// The order matters: EnumField returns the position of a name as the enum's value, so each name
// must stand at its own number.
const std::vector<std::string>& CompareModeNames() {
  static const std::vector<std::string> names = {"EQUALS", "LESS_THAN", "MORE_THAN"};
  return names;
}
// Names run from 0 to the mode in the loop's bound. A mode added after that one can be read
// neither by name nor by number until the bound is moved.
std::vector<std::string> GameModeNames() {
  std::vector<std::string> names;
  for (int32_t i = 0; i <= static_cast<int32_t>(GameMode::FreePlayNoteUpLandscape); ++i)
    names.push_back(ToString(static_cast<GameMode>(i)));
  return names;
}
// The same scheme for difficulties, with `hell` as the last value taken.
std::vector<std::string> DifficultyNames() {
  std::vector<std::string> names;
  for (int32_t i = 0; i <= static_cast<int32_t>(Difficulty::hell); ++i)
    names.emplace_back(ToString(static_cast<Difficulty>(i)));
  return names;
}

// A comparison mode by its name or by any 32-bit number: the filters take a
// number that names no mode as equality, so the data may hold one.
CompareMode CompareModeField(const json& entry, const char* field) {
  const json* value = Field(entry, field);
  // Int supplies the 32-bit range check; its fallback of 0 is never used, since the value is known
  // to be present.
  if (value && value->is_number_integer()) return static_cast<CompareMode>(AchievementDataReader::Int(entry, field, 0));
  // An absent mode means LESS_THAN here but EQUALS in Countable, so the two readings cannot simply
  // be merged.
  return EnumField(entry, field, CompareMode::LESS_THAN, CompareModeNames());
}

// The comparing result filters: a threshold field and `compareModes`.
template <class Filter, class Value>
AchievementDataReader::FilterKind ComparingKind(Value Filter::*threshold, const char* field) {
  // The maker keeps the `field` pointer, not a copy of the text, so callers must pass a string
  // that outlives the reader, such as a literal.
  return [threshold, field](const json& entry, const AchievementDataReader::FilterResolver&) {
    auto filter = std::make_shared<Filter>();
    // The type of the threshold member picks the reader at compile time: a float member takes 90
    // and 90.5, an integer one refuses 90.5.
    if constexpr (std::is_same_v<Value, float>)
      filter.get()->*threshold = AchievementDataReader::Float(entry, field, 0);
    else
      filter.get()->*threshold = AchievementDataReader::Int(entry, field, 0);
    filter->compareModes = CompareModeField(entry, "compareModes");
    return filter;
  };
}

// A day of the week by its English name or by any number (one outside
// 0..6 is kept: such a filter matches no game).
int32_t DayOfWeekField(const json& entry, const char* field) {
  static const std::vector<std::string> names = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
  const json* value = Field(entry, field);
  // The position in the list is the day's number, so "Friday" gives 5; "friday" matches no name
  // and throws.
  if (value && value->is_string()) return static_cast<int32_t>(EnumField(entry, field, 0, names));
  return AchievementDataReader::Int(entry, field, 0);
}

std::vector<FilterPtr> Targets(const json& entry, const AchievementDataReader::FilterResolver& resolve) {
  return AchievementDataReader::FilterList(entry, "targets", resolve);
}

// The rewards' own record reader, so an absent "specialRewardId" stays
// unset (a random grant) and an empty one stays "" as the rewards tell apart.
std::shared_ptr<RewardData> ReadReward(const json& entry) {
  std::string error;
  std::shared_ptr<RewardData> reward = RewardData::Read(entry, &error);
  // Passes the reward's own message on as an EntryError, so one unreadable reward drops the whole
  // achievement that lists it.
  if (!reward) throw EntryError(error);
  return reward;
}

// Maker for the achievement kinds that have a `show` field, which is true unless the entry says
// otherwise. The base fields are read first, so an entry without an id fails there.
template <class Kind>
AchievementDataReader::AchievementKind WithShow() {
  return [](const json& entry) {
    auto achievement = std::make_shared<Kind>();
    AchievementDataReader::ReadBaseFields(entry, *achievement);
    achievement->show = AchievementDataReader::Flag(entry, "show", true);
    return achievement;
  };
}

// Shared maker for the two counting kinds, which differ only in their class. An entry that gives
// neither field counts to 0 with EQUALS.
template <class Kind>
AchievementDataReader::FilterKind Countable() {
  return [](const json& entry, const AchievementDataReader::FilterResolver& resolve) {
    auto filter = std::make_shared<Kind>();
    filter->count = AchievementDataReader::Int(entry, "count", 0);
    // Stricter than CompareModeField: a number that names no mode, such as 7, throws here and
    // drops the filter, whereas a comparing filter keeps it.
    filter->compareModes = EnumField(entry, "compareModes", CompareMode::EQUALS, CompareModeNames());
    // This can build other filters before the present one is finished, through the resolver.
    filter->targets = Targets(entry, resolve);
    return filter;
  };
}

}  // namespace

// The fallback stands in for an absent or null field only; an empty text that is present comes
// back as "".
std::string AchievementDataReader::Text(const json& entry, const char* field, std::string fallback) {
  const json* value = Field(entry, field);
  if (!value) return fallback;
  if (!value->is_string()) WrongType(field, "a text");
  return value->get<std::string>();
}

// Takes JSON true and false alone; 0, 1 and "true" throw.
bool AchievementDataReader::Flag(const json& entry, const char* field, bool fallback) {
  const json* value = Field(entry, field);
  if (!value) return fallback;
  if (!value->is_boolean()) WrongType(field, "true or false");
  return value->get<bool>();
}

int32_t AchievementDataReader::Int(const json& entry, const char* field, int32_t fallback) {
  const json* value = Field(entry, field);
  if (!value) return fallback;
  if (!value->is_number_integer()) WrongType(field, "a whole number");
  // Read wide and then checked, so 2147483648 throws instead of turning into a negative number.
  const auto number = value->get<int64_t>();
  if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
    WrongType(field, "a 32-bit number");
  return static_cast<int32_t>(number);
}

float AchievementDataReader::Float(const json& entry, const char* field, float fallback) {
  const json* value = Field(entry, field);
  if (!value) return fallback;
  if (!value->is_number()) WrongType(field, "a number");
  const double number = value->get<double>();
  // The check is made on the double: 1e39 is finite there but beyond the largest float, so it
  // throws rather than become infinity.
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) WrongType(field, "a 32-bit number");
  return static_cast<float>(number);
}

// All or nothing: one element that is not a text throws, so no caller gets a shortened list. An
// absent field gives an empty one.
std::vector<std::string> AchievementDataReader::Texts(const json& entry, const char* field) {
  const json* value = Field(entry, field);
  if (!value) return {};
  if (!value->is_array()) WrongType(field, "a list");
  std::vector<std::string> texts;
  for (const json& item : *value) {
    if (!item.is_string()) WrongType(field, "a list of texts");
    texts.push_back(item.get<std::string>());
  }
  return texts;
}

// Resolves the listed ids in order. Only a reference that closes a cycle is skipped; an unknown id
// throws on through here and drops the entry that holds the list.
std::vector<FilterPtr> AchievementDataReader::FilterList(const json& entry, const char* field,
                                                         const FilterResolver& resolve) {
  std::vector<FilterPtr> filters;
  for (const std::string& id : Texts(entry, field)) {
    try {
      filters.push_back(resolve(id));
    } catch (const CycleError&) {
      // Logged by the resolver; the rest of the list loads.
    }
  }
  return filters;
}

void AchievementDataReader::ReadBaseFields(const json& entry, BaseAchievement& achievement) {
  achievement.id = Text(entry, "id");
  // Checked first because the id names the achievement in the sprite warning below.
  if (achievement.id.empty()) throw EntryError("it has no id");
  const std::string icon = Text(entry, "icon");
  if (!icon.empty()) {
    achievement.icon = engine::Resources::Load<engine::Sprite>(icon);
    // A missing sprite is just a warning: the achievement loads with a null icon.
    if (!achievement.icon) engine::Log::Warning("Achievement " + achievement.id + ": no sprite '" + icon + "'");
  }
  achievement.title = Text(entry, "title");
  achievement.content = Text(entry, "content");
  achievement.usedSongOrWeekSprite = Flag(entry, "usedSongOrWeekSprite", false);
  if (const json* rewards = Field(entry, "rewards")) {
    if (!rewards->is_array()) WrongType("rewards", "a list");
    for (const json& reward : *rewards) achievement.rewards.push_back(ReadReward(reward));
  }
}

// The strings registered here are what entries write in their "kind" field, so changing one turns
// the data that uses it into entries of unknown kind.
AchievementDataReader AchievementDataReader::WithBuiltInKinds() {
  AchievementDataReader reader;
  reader.AddAchievementKind("GeneralAchievement", WithShow<GeneralAchievement>());
  reader.AddAchievementKind("LostGameAchievement", WithShow<LostGameAchievement>());
  // Registered by hand because it reads the base fields alone; a "show" field in such an entry is
  // ignored.
  reader.AddAchievementKind("HiddenAchievement", [](const json& entry) {
    auto achievement = std::make_shared<HiddenAchievement>();
    ReadBaseFields(entry, *achievement);
    return achievement;
  });

  reader.AddFilterKind("NoneVolatineCountableFilter", Countable<NoneVolatineCountableFilter>());
  reader.AddFilterKind("SongFilter", [](const json& entry, const FilterResolver&) {
    auto filter = std::make_shared<SongFilter>();
    filter->targetSpecificSong = Flag(entry, "targetSpecificSong", false);
    filter->songIndex = Int(entry, "songIndex", 0);
    filter->songId = Text(entry, "songId");
    return filter;
  });
  reader.AddFilterKind("WeekFilter", [](const json& entry, const FilterResolver&) {
    auto filter = std::make_shared<WeekFilter>();
    filter->week = Int(entry, "week", 0);
    filter->useWeekId = Flag(entry, "useWeekId", false);
    filter->weekId = Text(entry, "weekId");
    return filter;
  });
  reader.AddFilterKind("StoryModeWeekFilter", [](const json& entry, const FilterResolver& resolve) {
    auto filter = std::make_shared<StoryModeWeekFilter>();
    const std::string week = Text(entry, "weekFilter");
    if (week.empty()) throw EntryError("it names no weekFilter");
    // The resolver may build the week filter at this moment if it has not been asked for yet. The
    // cast gives null for a filter of another class, which the next line turns into an error.
    filter->weekFilter = std::dynamic_pointer_cast<WeekFilter>(resolve(week));
    if (!filter->weekFilter) throw EntryError("filter '" + week + "' is no WeekFilter");
    const std::string misses = Text(entry, "missFilter");
    if (misses.empty()) throw EntryError("it names no missFilter");
    filter->missFilter = std::dynamic_pointer_cast<MissFilter>(resolve(misses));
    if (!filter->missFilter) throw EntryError("filter '" + misses + "' is no MissFilter");
    return filter;
  });
  reader.AddFilterKind("GameModeFilter", [](const json& entry, const FilterResolver&) {
    auto filter = std::make_shared<GameModeFilter>();
    filter->gameMode = EnumField(entry, "gameMode", GameMode::FreePlay, GameModeNames());
    filter->playedInMode = Flag(entry, "playedInMode", true);
    return filter;
  });
  reader.AddFilterKind("DifficultyModeFilter", [](const json& entry, const FilterResolver&) {
    auto filter = std::make_shared<DifficultyModeFilter>();
    filter->difficultMode = EnumField(entry, "difficultMode", Difficulty::easy, DifficultyNames());
    return filter;
  });
  reader.AddFilterKind("ActionEventFilter", [](const json& entry, const FilterResolver&) {
    auto filter = std::make_shared<ActionEventFilter>();
    filter->eventId = Text(entry, "eventId");
    return filter;
  });

  // Result filters: a number of the finished game's record.
  reader.AddFilterKind("AccuracyFilter", ComparingKind(&AccuracyFilter::accuracy, "accuracy"));
  reader.AddFilterKind("ScoreFilter", ComparingKind(&ScoreFilter::score, "score"));
  reader.AddFilterKind("MissFilter", ComparingKind(&MissFilter::totalMiss, "totalMiss"));
  reader.AddFilterKind("PerfectFilter", ComparingKind(&PerfectFilter::perfect, "perfect"));
  reader.AddFilterKind("GoodFilter", ComparingKind(&GoodFilter::good, "good"));
  reader.AddFilterKind("CoolFilter", ComparingKind(&CoolFilter::cool, "cool"));
  // Has a threshold but no `compareModes`, so ComparingKind does not fit it.
  reader.AddFilterKind("TopPercentFilter", [](const json& entry, const FilterResolver&) {
    auto filter = std::make_shared<TopPercentFilter>();
    filter->rating = Float(entry, "rating", 0);
    return filter;
  });
  reader.AddFilterKind("MaxTopPercentFilter",
                       [](const json&, const FilterResolver&) { return std::make_shared<MaxTopPercentFilter>(); });

  // Simple filters (beside the song, mode, difficulty and action kinds
  // above): lanes pressed and the day and hours of play.
  reader.AddFilterKind("LimitLaneFilter", [](const json& entry, const FilterResolver&) {
    return LimitLaneFilter::Create(Int(entry, "limitLane", 0));
  });
  reader.AddFilterKind("PlayAtDayOfWeekFilter", [](const json& entry, const FilterResolver&) {
    // The hours go through Float, so a fraction such as 13.5 is accepted.
    return PlayAtDayOfWeekFilter::Create(DayOfWeekField(entry, "dayOfWeek"), Float(entry, "fromHour", 0),
                                         Float(entry, "toHour", 0));
  });
  // Counting and composite filters.
  reader.AddFilterKind("VolatineCountableFilter", Countable<VolatineCountableFilter>());
  reader.AddFilterKind("MultipleFilter", [](const json& entry, const FilterResolver& resolve) {
    auto filter = std::make_shared<MultipleFilter>();
    // Any number is kept: a mode other than AND and OR matches nothing.
    filter->ConditionMode = static_cast<FilterConditionMode>(
        EnumField(entry, "ConditionMode", int32_t{0}, {"AND", "OR"}, /*anyNumber=*/true));
    filter->targets = Targets(entry, resolve);
    return filter;
  });
  reader.AddFilterKind("CombinedFilter", [](const json& entry, const FilterResolver& resolve) {
    auto filter = std::make_shared<CombinedFilter>();
    filter->filters = FilterList(entry, "filters", resolve);
    return filter;
  });
  reader.AddFilterKind("OrFilter", [](const json& entry, const FilterResolver& resolve) {
    auto filter = std::make_shared<OrFilter>();
    // Read only for the message below. The alternative's name is already there, because the
    // resolver sets it before returning a filter.
    const std::string id = Text(entry, "id");
    const auto alternatives = FilterList(entry, "orCollection", resolve);
    for (const FilterPtr& alternative : alternatives) {
      // Alternatives are judged one by one, so an unsuitable one is left out while the filter
      // itself still loads, possibly with none.
      if (auto combined = std::dynamic_pointer_cast<CombinedFilter>(alternative)) {
        filter->orCollection.push_back(std::move(combined));
      } else {
        engine::Log::Error("Or filter '" + id + "': alternative '" + alternative->name + "' is no CombinedFilter; dropped");
      }
    }
    return filter;
  });
  return reader;
}

// Works in two passes: it first indexes the entries by id, then builds each through `resolve`,
// which calls itself by way of the makers. A document without a "filters" field gives an empty map
// and logs nothing.
std::map<std::string, FilterPtr> AchievementDataReader::ReadFilters(const json& root, const std::string& source) const {
  std::map<std::string, FilterPtr> built;
  const json* table = root.is_object() ? Field(root, "filters") : nullptr;
  if (!table) return built;
  if (!table->is_array()) {
    engine::Log::Error("Achievement data " + source + ": 'filters' is not a list");
    return built;
  }
  // Entries by id (the first of a doubled id); the others are dropped.
  std::map<std::string, const json*> entries;
  for (size_t i = 0; i < table->size(); ++i) {
    const json& entry = (*table)[i];
    // `contains` has to come before the lookup, since [] on a constant JSON object must not be
    // given an absent key. Whatever has no text id ends up with an empty one and is dropped below.
    const std::string id = entry.is_object() && entry.contains("id") && entry["id"].is_string()
                               ? entry["id"].get<std::string>() : std::string();
    if (id.empty()) {
      engine::Log::Error("Achievement data " + source + ": filter entry " + std::to_string(i) + " dropped: it has no id");
    } else if (!entries.emplace(id, &entry).second) {
      engine::Log::Error("Achievement data " + source + ": filter '" + id + "' dropped: the id is doubled");
    }
  }
  // Ids whose build has thrown. A later reference to one gets an error at once instead of a second
  // attempt.
  std::set<std::string> failed;
  // The filters being built, outermost first: a reference to one of them
  // closes a cycle through the innermost.
  std::vector<std::string> building;
  // Gives the finished filter for an id, building it on first demand. It is a std::function so
  // that it can pass itself to the makers, and it captures this call's locals by reference, so a
  // maker must not keep it.
  std::function<FilterPtr(const std::string&)> resolve = [&](const std::string& id) -> FilterPtr {
    // Every reference to an id shares one filter object, not a copy.
    if (auto it = built.find(id); it != built.end()) return it->second;
    auto entry = entries.find(id);
    if (entry == entries.end() || failed.contains(id)) throw EntryError("unknown filter id '" + id + "'");
    // If A lists B and B lists A, building A starts B, which asks for A again: the message says A
    // holds itself through B. FilterList then skips that reference, so B loads without A, and A
    // loads with B.
    if (std::ranges::find(building, id) != building.end()) {
      const std::string message = "Filter " + id + " holds itself through " + building.back();
      engine::Log::Error("Achievement data " + source + ": " + message);
      throw CycleError(message);
    }
    // Pushed before the maker runs, so the references it resolves can see this filter as
    // unfinished.
    building.push_back(id);
    FilterPtr filter;
    try {
      const std::string kind = Text(*entry->second, "kind");
      auto make = filterKinds_.find(kind);
      if (make == filterKinds_.end()) throw EntryError("unknown kind '" + kind + "'");
      filter = make->second(*entry->second, resolve);
      // Kept for the counting filters; the asking achievement overwrites it.
      filter->achievementId = Text(*entry->second, "achievementId");
    } catch (const EntryError&) {
      // Keeps `building` in step with the depth of calls on failure too. Throwing on fails the
      // filter that asked as well: if A lists B and B lists C, a C of unknown kind takes all three
      // with it.
      building.pop_back();
      failed.insert(id);
      throw;
    }
    building.pop_back();
    filter->name = id;
    // Stored only when complete, so a lookup in `built` never finds a filter still under
    // construction.
    built[id] = filter;
    return filter;
  };
  // Runs in the order of the ids, not of the file, because the map is sorted.
  for (const auto& [id, entry] : entries) {
    // Some ids are settled already on behalf of an earlier one; a failure down a chain is thus
    // logged under the entry that started it.
    if (built.contains(id) || failed.contains(id)) continue;
    try {
      resolve(id);
    } catch (const EntryError& error) {
      engine::Log::Error("Achievement data " + source + ": filter '" + id + "' dropped: " + error.what());
    }
  }
  return built;
}

std::vector<std::shared_ptr<BaseAchievement>> AchievementDataReader::ReadAchievements(const std::string& text,
                                                                                      const std::string& source) const {
  std::vector<std::shared_ptr<BaseAchievement>> result;
  const json root = engine::ParseJson(text).value;  // null when it does not parse
  if (!root.is_object()) {
    engine::Log::Error("Achievement data " + source + " does not parse as a JSON object");
    return result;
  }
  // Built before any achievement, so a filter that was dropped is known to be missing when an
  // achievement names it. The map ends with this call; the achievements keep their filters alive.
  const auto filters = ReadFilters(root, source);
  const json* list = Field(root, "allAchievements");
  // No list at all is accepted quietly, while one of the wrong type is logged.
  if (!list) return result;
  if (!list->is_array()) {
    engine::Log::Error("Achievement data " + source + ": 'allAchievements' is not a list");
    return result;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const json& entry = (*list)[i];
    std::string name = "entry " + std::to_string(i);
    try {
      if (!entry.is_object()) throw EntryError("it is not an object");
      // Until the id is read, messages call the entry by its position, such as "entry 3"; from
      // here on they use the id.
      if (const std::string id = Text(entry, "id"); !id.empty()) name = "'" + id + "'";
      const std::string kind = Text(entry, "kind");
      auto make = achievementKinds_.find(kind);
      if (make == achievementKinds_.end()) throw EntryError("unknown kind '" + kind + "'");
      auto achievement = make->second(entry);
      for (const std::string& id : Texts(entry, "filters")) {
        auto filter = filters.find(id);
        // Drops the achievement rather than load it with one condition fewer. Ids of filters that
        // ReadFilters dropped end here too.
        if (filter == filters.end()) throw EntryError("unknown filter id '" + id + "'");
        achievement->filters.push_back(filter->second);
      }
      // Added only after all its filters are found, so an error on the way leaves nothing
      // half-made in the result.
      result.push_back(std::move(achievement));
    } catch (const EntryError& error) {
      engine::Log::Error("Achievement data " + source + ": achievement " + name + " dropped: " + error.what());
    }
  }
  return result;
}
