#pragma once
// AchievementDataReader: the one reader of achievement data files. A file
// holds a `filters` table (entries with an `id`, a `kind` and the kind's
// fields; composite filters name their `targets` by id, and one id is one
// shared object) and an `allAchievements` list (entries with a `kind`,
// `id`, `icon`, `title`, `content`, `show`, `usedSongOrWeekSprite`, inline
// `rewards` and filter ids). Kinds are registered by name, so each filter
// or challenge kind adds its own. An entry that cannot be read (unknown
// kind, unknown or doubled filter id, a field of the wrong type) is dropped
// with an error naming the file, the entry and the reason; the rest is
// kept. A reference that would make a composite hold itself, directly or
// through others, is dropped from its list with "Filter <id> holds itself
// through <holder>", and the holder loads without it.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "achievements/BaseAchievement.h"

class AchievementDataReader {
 public:
  // Raised by kinds and field readers: the reason an entry is dropped.
  struct EntryError : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  // Raised by the resolver for a reference back to a filter that is still
  // being built (a composite that would hold itself); already logged.
  // FilterList drops such a reference and keeps the rest of the list.
  struct CycleError : EntryError {
    using EntryError::EntryError;
  };
  // The shared filter of an id of the file's table (raises EntryError).
  using FilterResolver = std::function<FilterPtr(const std::string& id)>;
  using FilterKind = std::function<FilterPtr(const nlohmann::json& entry, const FilterResolver& resolve)>;
  using AchievementKind = std::function<std::shared_ptr<BaseAchievement>(const nlohmann::json& entry)>;

  // A reader that knows every kind built so far.
  static AchievementDataReader WithBuiltInKinds();

  void AddFilterKind(const std::string& kind, FilterKind make) { filterKinds_[kind] = std::move(make); }
  void AddAchievementKind(const std::string& kind, AchievementKind make) { achievementKinds_[kind] = std::move(make); }

  // The achievements of a file's text; `source` names the file in errors.
  // Text that does not parse gives none, with one error.
  std::vector<std::shared_ptr<BaseAchievement>> ReadAchievements(const std::string& text, const std::string& source) const;
  // The filter table of a parsed file, by id (for other data files that
  // share the format).
  std::map<std::string, FilterPtr> ReadFilters(const nlohmann::json& root, const std::string& source) const;
  // Fills the fields every achievement kind has.
  static void ReadBaseFields(const nlohmann::json& entry, BaseAchievement& achievement);

  // Field readers for kinds: the default when the field is absent, an
  // EntryError when it has another type.
  static std::string Text(const nlohmann::json& entry, const char* field, std::string fallback = {});
  static bool Flag(const nlohmann::json& entry, const char* field, bool fallback);
  static int32_t Int(const nlohmann::json& entry, const char* field, int32_t fallback);
  // Any JSON number that fits a 32-bit float.
  static float Float(const nlohmann::json& entry, const char* field, float fallback);
  static std::vector<std::string> Texts(const nlohmann::json& entry, const char* field);
  // The shared filters a list of ids names, without the references that
  // would make a filter hold itself.
  static std::vector<FilterPtr> FilterList(const nlohmann::json& entry, const char* field,
                                           const FilterResolver& resolve);

 private:
  std::map<std::string, FilterKind> filterKinds_;
  std::map<std::string, AchievementKind> achievementKinds_;
};
