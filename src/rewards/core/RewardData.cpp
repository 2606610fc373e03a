/*
 * Converts a reward to and from a JSON object. Read is strict about the object itself and a given
 * rewardType, which yield null and an optional error text when wrong; other fields fall back
 * quietly. Write stores the type as a number, which Read accepts alongside the names, so a written
 * entry can be read back.
 */
#include "rewards/core/RewardData.h"

#include <array>

#include <nlohmann/json.hpp>

namespace {

// The position of a name is its number in RewardType, so the order must match the enum; the size
// is also the upper bound for numeric types.
constexpr std::array<const char*, 12> kTypeNames = {
    "UNLOCK_SONG_FREE_PLAY",      "UNLOCK_SONG_SKIPSTONE",   "UNLOCK_SONG_SHOOTING_GAME", "UNLOCK_SONG_TWO_JIVER",
    "UNLOCK_SONG_CHARACTER_TEST", "UNLOCK_SONG_RANDOM_MODE", "UNLOCK_CHARACTER_BF",       "UNLOCK_CHARACTER_GF",
    "UNLOCK_CHARACTER_OP",        "UNLOCK_NOTE",             "UNLOCK_BACKGROUND",         "UNLOCK_MUSIC_SONG"};

// Takes a number or an exact name: 9 and "UNLOCK_NOTE" give the same type. 12, -1, 2.0 and an
// unknown name give none.
std::optional<RewardType> TypeOf(const nlohmann::json& value) {
  if (value.is_number_integer()) {
    const auto n = value.get<int64_t>();
    if (n >= 0 && n < static_cast<int64_t>(kTypeNames.size())) return static_cast<RewardType>(n);
    return std::nullopt;
  }
  if (value.is_string())
    for (size_t i = 0; i < kTypeNames.size(); ++i)
      if (value.get<std::string>() == kTypeNames[i]) return static_cast<RewardType>(i);
  return std::nullopt;
}

std::string TextOf(const nlohmann::json& entry, const char* field) {
  // contains has to come first, since [] on a const object must not be given a missing key. A
  // missing field and one that is not a string both read as empty text.
  return entry.contains(field) && entry[field].is_string() ? entry[field].get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<RewardData> RewardData::Read(const nlohmann::json& entry, std::string* error) {
  if (!entry.is_object()) {
    if (error) *error = "a reward is not an object";
    return nullptr;
  }
  auto reward = std::make_shared<RewardData>();
  reward->id = TextOf(entry, "id");
  // A missing rewardType keeps the default, while one that is present but unknown rejects the
  // whole reward.
  if (entry.contains("rewardType")) {
    const auto type = TypeOf(entry["rewardType"]);
    if (!type) {
      if (error) *error = "reward '" + reward->id + "': unknown rewardType " + entry["rewardType"].dump();
      return nullptr;
    }
    reward->rewardType = *type;
  }
  // Clamped before the narrowing cast: -3 becomes 0 and 3000000000 becomes 2147483647. A missing
  // or fractional num keeps the default.
  if (entry.contains("num") && entry["num"].is_number_integer())
    reward->num = static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(entry["num"].get<int64_t>(), INT32_MAX)));
  reward->title = TextOf(entry, "title");
  reward->description = TextOf(entry, "description");
  // TextOf is not used here because it would turn a missing id into an empty one, and the two mean
  // different things to the reward system.
  if (entry.contains("specialRewardId") && entry["specialRewardId"].is_string())
    reward->specialRewardId = entry["specialRewardId"].get<std::string>();
  return reward;
}

nlohmann::json RewardData::Write(const IReward& reward) {
  nlohmann::json entry = {{"id", reward.Id()},
                          {"rewardType", static_cast<int32_t>(reward.RewardType())},
                          {"num", reward.Num()},
                          {"title", reward.Title()},
                          {"description", reward.Description()}};
  // An unset id is left out and an empty one is written as "", so Read gets back the same
  // distinction.
  if (reward.SpecialRewardId()) entry["specialRewardId"] = *reward.SpecialRewardId();
  return entry;
}
