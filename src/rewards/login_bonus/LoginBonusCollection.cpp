/*
 * Turns the calendar asset into LoginBonusMaster objects and picks out those that are running.
 * Load hands LoadJsonList a callback that builds one calendar per entry, with ReadDay filling its
 * days and TextOf reading the text fields. Faulty parts are dropped at the smallest level, so a
 * bad reward costs only itself and its day stays. Later, GetCurrentLoginBonusMaster filters the
 * loaded list by the clock.
 */
#include "rewards/login_bonus/LoginBonusCollection.h"

#include "engine/assets/DataResources.h"
#include "engine/log/Log.h"
#include "engine/render/ImageResources.h"
#include "util/GameClock.h"
#include "util/JsonListLoader.h"

std::vector<std::shared_ptr<LoginBonusMaster>> LoginBonusCollection::GetCurrentLoginBonusMaster() const {
  // One instant serves the whole loop, so two calendars that meet at a bound are not judged at
  // different times.
  const engine::DateTime now = GameClock::Now();
  std::vector<std::shared_ptr<LoginBonusMaster>> current;
  for (const auto& master : listLoginBonusMasters)
    if (master && master->IsCurrentAt(now)) current.push_back(master);
  return current;
}

namespace {

// An absent field and one of another type both give an empty string, so a bound written as a
// number counts as no bound. The contains test must come first, because operator[] on a const json
// object requires the key to exist.
std::string TextOf(const nlohmann::json& entry, const char* field) {
  return entry.contains(field) && entry[field].is_string() ? entry[field].get<std::string>() : std::string();
}

std::optional<LoginBonusDayMaster> ReadDay(const nlohmann::json& entry, const std::string& where) {
  if (!entry.is_object() || !entry.contains("day") || !entry["day"].is_number_integer()) {
    engine::Log::Warning(where + ": a day without a day number is left out");
    return std::nullopt;
  }
  LoginBonusDayMaster day;
  day.day = entry["day"].get<int32_t>();
  day.dayText = TextOf(entry, "dayText");
  const std::string icon = TextOf(entry, "iconReward");
  if (!icon.empty()) day.iconReward = engine::Resources::Load<engine::Sprite>(icon);
  if (entry.contains("rewards") && entry["rewards"].is_array())
    for (const nlohmann::json& record : entry["rewards"]) {
      std::string error;
      if (auto reward = RewardData::Read(record, &error)) day.rewards.push_back(std::move(reward));
      else engine::Log::Warning(where + " day " + std::to_string(day.day) + ": " + error + "; left out");
    }
  return day;
}

}  // namespace

namespace engine {

std::shared_ptr<LoginBonusCollection> ResourceLoader<LoginBonusCollection>::Load(const std::string& path) {
  auto collection = std::make_shared<LoginBonusCollection>();
  // The id is required because login days and claimed flags are stored under it. A calendar whose
  // days were dropped is still kept and can be current with nothing to claim.
  auto readCalendar = [&](const nlohmann::json& entry) {
    const std::string id = entry.is_object() ? TextOf(entry, "id") : std::string();
    if (id.empty()) {
      Log::Warning("LoginBonusCollection " + path + ": a calendar without an id is left out");
      return;
    }
    auto master = std::make_shared<LoginBonusMaster>();
    master->id = id;
    master->startTime = TextOf(entry, "startTime");
    master->endTime = TextOf(entry, "endTime");
    if (entry.contains("days") && entry["days"].is_array())
      for (const nlohmann::json& day : entry["days"])
        if (auto read = ReadDay(day, "LoginBonusCollection " + path + " calendar " + id))
          master->days.push_back(std::move(*read));
    collection->listLoginBonusMasters.push_back(std::move(master));
  };
  return LoadJsonList(path, "LoginBonusCollection", "listLoginBonusMasters", readCalendar) ? collection : nullptr;
}

}  // namespace engine
