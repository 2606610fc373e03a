#include "online/RemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "app/GameConstants.h"
#include "engine/core/Objects.h"
#include "engine/services/Analytics.h"
#include "engine/store/PreferenceStore.h"

namespace {

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

}  // namespace

const std::vector<std::string_view>& RemoteConfig::CatalogueKeys() {
  static const std::vector<std::string_view> keys{"ISCLLAPI", "ETLSD",  "SONGDTURL", "NHEXSONG", "NHEDD",
                                                  "ISLKSWCH", "ISLOCKNTUP", "NCOINUES", "NSBSMUBC", "NCIFESNU",
                                                  "ICOINSE",  "SDWEEKSRT", "NATUSONG", "EGABL",    "GABDG",
                                                  "TIMEYTLOAD"};
  return keys;
}

const std::vector<std::string_view>& RemoteConfig::FirstLaunchKeys() {
  static const std::vector<std::string_view> keys{"TUTOSID", "IGTSGIFT", "OBOXT", "ISOPNINTU"};
  return keys;
}

const std::vector<std::string_view>& RemoteConfig::SongListKeys() {
  static const std::vector<std::string_view> keys{"CSONGOE"};
  return keys;
}

const std::vector<std::string_view>& RemoteConfig::CustomContentKeys() {
  static const std::vector<std::string_view> keys{"CUSTOMMOS"};
  return keys;
}

const std::vector<std::string_view>& RemoteConfig::RewardKeys() {
  static const std::vector<std::string_view> keys{"ISLOGINBE", "NUMUW", "TFMUW", "CHMUW", "THMUW", "SGMUW", "CTMUW"};
  return keys;
}

const std::vector<std::string_view>& RemoteConfig::AdsKeys() {
  static const std::vector<std::string_view> keys{"TBTAVIDEO", "TBTAVIDEO2", "NTPGCSADS", "ISBINGAME", "NUMLVSBING",
                                                  "ADMOBAEM",  "ADSVOLUME",  "ADSBANNER", "ADSFULLID", "ADSREWARD",
                                                  "ADSREFULL", "ADSOPENID",  "NTPGCSOADS", "NTSAOD",   "TBNAAAOA",
                                                  "TIMEWLAOA", "TPGSCSA"};
  return keys;
}

const std::vector<std::string_view>& RemoteConfig::SupportKeys() {
  static const std::vector<std::string_view> keys{"CSFBU", "CSYTU", "CSDISU", "CSTTU", "COUNTRYNCA"};
  return keys;
}

const std::vector<std::string_view>& RemoteConfig::CosmeticKeys() {
  static const std::vector<std::string_view> keys{"CHACU", "NCBCMUBC", "NCIFECNU", "NCUCHARD", "CHEALTHBARE"};
  return keys;
}

const std::vector<std::string_view>& RemoteConfig::BannerKeys() {
  static const std::vector<std::string_view> keys{"UNAB", "ISSHADSPU", "ISGBANNERFU", "ISUSEBSER"};
  return keys;
}

bool RemoteConfig::IsApplied(std::string_view key) {
  using KeyList = const std::vector<std::string_view>& (*)();
  static constexpr KeyList kLists[] = {&CatalogueKeys, &FirstLaunchKeys, &SongListKeys, &CustomContentKeys,
                                       &RewardKeys,    &AdsKeys,         &SupportKeys,  &CosmeticKeys,
                                       &BannerKeys};
  return std::ranges::any_of(kLists, [key](KeyList list) {
    const std::vector<std::string_view>& keys = list();
    return std::ranges::find(keys, key) != keys.end();
  });
}

void RemoteConfig::Update() {
  if (isLoad || !engine::Analytics::Get().IsRemoteConfigsReady()) return;
  isLoad = true;
  LoadNewConfig();
  onRemoteConfigLoad.Invoke();
}

void RemoteConfig::LoadNewConfig() {
  const engine::AnalyticsService& analytics = engine::Analytics::Get();
  for (const RemoteField& remote : GameConstants::RemoteFields()) {
    if (!IsApplied(remote.key)) continue;
    const std::string missing = std::string(1, char(1)) + "absent";
    const std::string text = analytics.GetRemoteConfigsValueAsString(remote.key, missing);
    if (text == missing) continue;
    bool applied = false;
    if (auto* intField = std::get_if<int32_t*>(&remote.field)) {
      applied = ParseNumber(text, **intField);
    } else if (auto* floatField = std::get_if<float*>(&remote.field)) {
      applied = ParseNumber(text, **floatField);
    } else if (auto* textField = std::get_if<std::string*>(&remote.field)) {
      **textField = text;
      applied = true;
    }
    if (applied) engine::PreferenceStore::Default().SetString(remote.key, text);
  }
}

void RemoteConfig::Awake() {
  if (ins && ins.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  ins = engine::Ref<RemoteConfig>(this);
  engine::DontDestroyOnLoad(gameObject());
}

int32_t RemoteConfig::GetRemoteInt(std::string_view key, int32_t fallback) {
  const std::string cached = engine::PreferenceStore::Default().GetString(key);
  std::string_view text = TrimBlanks(cached);
  // from_chars takes a leading "-" but not "+"; a "+" may only precede digits.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && (text.front() < '0' || text.front() > '9'))) return fallback;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return fallback;
  return value;
}
