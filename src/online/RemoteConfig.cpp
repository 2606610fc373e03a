#include "online/RemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameConstants.h"
#include "engine/assets/Json.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/RichText.h"
#include "engine/services/Analytics.h"
#include "engine/store/PreferenceStore.h"

namespace {

constexpr size_t kLongestKey = 12;

// Development mode is a process-wide switch: every world starts without it.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { RemoteConfig::developmentMode = false; });
  return true;
}();

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

std::optional<int32_t> ParseWhole(std::string_view text) {
  text = TrimBlanks(text);
  // from_chars takes a leading "-" but not "+"; a "+" may only precede digits.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && (text.front() < '0' || text.front() > '9'))) return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseDecimal(std::string_view text) {
  text = TrimBlanks(text);
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "inf" and "nan" parse, but no tunable can use them.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<engine::Color> ParseHexColour(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty() || text.front() != '#') return std::nullopt;  // names are not accepted
  return engine::ParseHtmlColor(text);
}

std::string FloatText(float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

// The override object: the members of a "MULTI_CONFIG" text that holds "{"
// and reads as a JSON object within the depth limit of answers.
class Overrides {
 public:
  Overrides() = default;
  // `multi` is the resolved "MULTI_CONFIG" text; one nested too deep is also
  // dropped from the cache, since the cached copy would be refused again at
  // every start.
  explicit Overrides(std::string_view multi) {
    if (multi.find('{') == std::string_view::npos) return;
    engine::JsonResult parsed = engine::ParseAnswer(multi);
    if (parsed.tooDeep) {
      engine::Log::Warning(std::string("remote configuration: ") + engine::kAnswerTooDeep + " (" +
                           std::string(RemoteConfig::multiConfigKey) + "); no key is overridden");
      engine::PreferenceStore::Default().DeleteKey(RemoteConfig::multiConfigKey);
      return;
    }
    if (!parsed) {
      // A bad remote text must not stop the game: no member overrides.
      engine::Log::Warning("RemoteConfig: MULTI_CONFIG is not valid JSON; no key is overridden");
      return;
    }
    if (parsed.value.is_object()) object_ = std::move(parsed.value);
  }

  // The member's text for `key`; a JSON null member gives `defaultValue`.
  std::optional<std::string> Find(std::string_view key, std::string_view defaultValue) const {
    if (!object_.is_object()) return std::nullopt;
    const auto it = object_.find(key);
    if (it == object_.end()) return std::nullopt;
    if (it->is_null()) return std::string(defaultValue);
    return engine::JsonText(*it);
  }

 private:
  nlohmann::json object_;
};

// The key's own text: the service's when ready (then cached when it
// differs from the cache), else the cached one, else `defaultValue`.
std::string OwnValue(std::string_view key, std::string_view defaultValue) {
  engine::PreferenceStore& store = engine::PreferenceStore::Default();
  std::optional<std::string> cached = store.FindString(key);
  if (!RemoteConfig::IsRemoteConfigsReady()) return cached ? std::move(*cached) : std::string(defaultValue);
  std::string value = RemoteConfig::GetRemoteConfigsValueAsString(key, defaultValue);
  if (!cached || *cached != value) store.SetString(key, value);
  return value;
}

const std::string* DevelopmentValue(std::string_view key) {
  if (!RemoteConfig::developmentMode) return nullptr;
  const auto& keys = RemoteConfig::devOverrideKeys;
  const auto it = std::ranges::find(keys, key);
  return it == keys.end() ? nullptr : &RemoteConfig::devOverrideValues[it - keys.begin()];
}

// One lookup with the override object already resolved (`overrides` is
// null for the override key itself).
std::string Resolve(std::string_view key, std::string_view defaultValue, const Overrides* overrides) {
  if (key.size() > kLongestKey) engine::Log::Error("ERROR : KEY IS NOT ALLOW THAN 12");
  if (const std::string* development = DevelopmentValue(key)) return *development;
  std::string value = OwnValue(key, defaultValue);
  if (!overrides) return value;
  if (std::optional<std::string> member = overrides->Find(key, defaultValue)) return std::move(*member);
  return value;
}

// The override object, parsed once per answer rather than at every lookup
// (a lookup then costs a map find): it is kept with the state its text was
// resolved in (the service's revision while the values are ready, else the
// preference store's, whose cached text it came from) and resolved again only
// when that changes. "MULTI_CONFIG" is resolved with the empty default, as a
// load resolves it.
class OverrideCache : public engine::WorldService {
 public:
  explicit OverrideCache(engine::World&) {}

  static const Overrides& Current() {
    OverrideCache& cache = engine::World::Current()->Service<OverrideCache>();
    if (!cache.source_ || *cache.source_ != Source::Now()) {
      cache.overrides_ = Overrides(Resolve(RemoteConfig::multiConfigKey, {}, nullptr));
      cache.source_ = Source::Now();  // after the resolve, which may write the cache
    }
    return cache.overrides_;
  }

 private:
  struct Source {
    bool development = false;
    bool ready = false;
    const void* values = nullptr;  // the service or the store the revision is of
    uint64_t revision = 0;

    static Source Now() {
      const engine::PreferenceStore& store = engine::PreferenceStore::Default();
      const engine::AnalyticsService& service = engine::Analytics::Get();
      const bool ready = RemoteConfig::IsRemoteConfigsReady();
      if (ready && !RemoteConfig::developmentMode)
        return {false, true, &service, service.RemoteConfigsRevision()};
      return {RemoteConfig::developmentMode, ready, &store, store.revision()};
    }
    bool operator==(const Source&) const = default;
  };

  std::optional<Source> source_;
  Overrides overrides_;
};

std::string Lookup(std::string_view key, std::string_view defaultValue) {
  if (key == RemoteConfig::multiConfigKey) return Resolve(key, defaultValue, nullptr);
  return Resolve(key, defaultValue, &OverrideCache::Current());
}

int32_t WholeOr(const std::string& text, int32_t defaultValue) { return ParseWhole(text).value_or(defaultValue); }

float DecimalOr(std::string_view key, const std::string& text, float defaultValue) {
  const std::optional<float> value = ParseDecimal(text);
  if (!value) return defaultValue;
  engine::Log::Info(std::string(key) + " = " + FloatText(*value));
  return *value;
}

engine::Color ColourOr(const std::string& text, engine::Color defaultValue) {
  return ParseHexColour(text).value_or(defaultValue);
}

}  // namespace

void RemoteConfig::Awake() {
  if (ins && ins.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  ins = engine::Ref<RemoteConfig>(this);
  engine::DontDestroyOnLoad(gameObject());
  LoadNewConfig();
  engine::Log::Info("RemoteConfig: cached values applied");
  onRemoteConfigLoad.Invoke();
}

void RemoteConfig::Update() {
  // A later instance runs until its deferred removal; it loads nothing.
  if (isLoad || ins.get() != this || !IsRemoteConfigsReady()) return;
  isLoad = true;
  LoadNewConfig();
  engine::Log::Info("RemoteConfig: fresh values applied");
  onRemoteConfigLoad.Invoke();
}

void RemoteConfig::LoadNewConfig() {
  const Overrides& overrides = OverrideCache::Current();
  for (const RemoteField& remote : GameConstants::RemoteFields()) {
    const std::string_view key = remote.key;
    std::visit(
        [&](auto* field) {
          using Field = std::remove_pointer_t<decltype(field)>;
          if constexpr (std::is_same_v<Field, int32_t>) {
            *field = WholeOr(Resolve(key, {}, &overrides), *field);
          } else if constexpr (std::is_same_v<Field, float>) {
            *field = DecimalOr(key, Resolve(key, {}, &overrides), *field);
          } else if constexpr (std::is_same_v<Field, std::string>) {
            *field = Resolve(key, *field, &overrides);
          } else {
            *field = ColourOr(Resolve(key, {}, &overrides), *field);
          }
        },
        remote.field);
  }
}

bool RemoteConfig::IsRemoteConfigsReady() {
  return developmentMode || engine::Analytics::Get().IsRemoteConfigsReady();
}

std::string RemoteConfig::GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue) {
  if (developmentMode && key == multiConfigKey) return {};
  return engine::Analytics::Get().GetRemoteConfigsValueAsString(key, defaultValue);
}

std::string RemoteConfig::GetRemoteString(std::string_view key, std::string_view defaultValue) {
  return Lookup(key, defaultValue);
}

int32_t RemoteConfig::GetRemoteInt(std::string_view key, int32_t defaultValue) {
  return WholeOr(Lookup(key, {}), defaultValue);
}

float RemoteConfig::GetRemoteFloat(std::string_view key, float defaultValue) {
  return DecimalOr(key, Lookup(key, {}), defaultValue);
}

engine::Color RemoteConfig::GetRemoteColor(std::string_view key, engine::Color defaultValue) {
  return ColourOr(Lookup(key, {}), defaultValue);
}
