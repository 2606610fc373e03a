/*
 * Builds a table of settings in three layers, each over the one before: built-in values, the JSON
 * file, then environment variables. The constructor creates every key and the later layers only
 * overwrite existing ones, so kBuiltIn alone decides which keys there are. Load without a path
 * keeps the first two layers once per world and applies the environment to a copy. The getters
 * read the table, and the numeric ones parse their text on each call and fall back to a default
 * when it is unusable.
 */
#include "app/DeploymentSettings.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/assets/Json.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Resources.h"
#include "engine/store/AppPaths.h"
#include "engine/store/Files.h"

namespace {

// Every key with its built-in value (the same as the repository file's).
const std::array<std::pair<std::string_view, std::string_view>, 26> kBuiltIn = {{
    {"PACKAGE_ID", "com.example.rhythmbattle"},
    {"STORE_URL_BASE", "https://store.example.com/store/apps/details?id="},
    {"CHAT_INVITE_URL", "https://chat.example.com/invite/rhythmbattle"},
    {"SOCIAL_PAGE_URL", "https://social.example.com/rhythmbattle"},
    {"VIDEO_CHANNEL_URL", "https://video.example.com/@rhythmbattle"},
    {"PACKAGE_PATH", ""},
    {"ANALYTICS_GAME_KEY", ""},
    {"ANALYTICS_SECRET_KEY", ""},
    {"CLOUD_FUNCTIONS_URL", "https://cloud.example.com"},
    {"CLOUD_TOKEN", ""},
    {"SUPPORTER_CLOUD_TOKEN", ""},
    {"BACKEND_TIMEOUT_SECONDS", "30"},
    {"BACKEND_MAX_ANSWER_BYTES", "1048576"},
    {"GEO_SERVICE_URL", "https://geo.example.com"},
    {"NETWORK_CHECK_URL", "https://www.example.com/"},
    {"REST_API_KEY", ""},
    {"REST_CREDENTIAL", ""},
    {"REST_CREDENTIAL_SECRET", ""},
    {"REST_DOMAIN", "backend.example.com"},
    {"REST_SCHEME", "https"},
    {"BACKUP_SERVER_URL", "https://files.example.com/rhythmbattle"},
    {"TIME_SERVICE_URL", "https://time.example.com"},
    {"COUNTER_SERVICE_URL", "https://counter.example.com"},
    {"BANNER_CONFIG_URL", "https://config.example.com/banner"},
    {"BANNER_CONFIG_ENVIRONMENT", "production"},
    {"REMOTE_CONFIG_URL", ""},
}};

// With this prefix, GAME_REST_DOMAIN replaces the value of REST_DOMAIN.
constexpr std::string_view kEnvironmentPrefix = "GAME_";

}  // namespace

// The content file as a world read it first; a new world reads it again.
struct DeploymentSettings::WorldCopy : engine::WorldService {
  explicit WorldCopy(engine::World&) {}
  // Empty until the first Load in this world. It holds built-in and file values only, never
  // environment ones.
  std::optional<DeploymentSettings> fromFile;
};

DeploymentSettings::DeploymentSettings() {
  // A key added to kBuiltIn needs the array's count raised with it; a count larger than the list
  // would put an entry with an empty key into the table.
  for (const auto& [key, value] : kBuiltIn) values_.emplace(std::string(key), std::string(value));
}

std::filesystem::path DeploymentSettings::DefaultFile() {
  return engine::Resources::contentRoot() / "config" / "deployment.json";
}

DeploymentSettings DeploymentSettings::Load() {
  engine::World* world = engine::World::Current();
  if (!world) return Load(DefaultFile());
  auto& kept = world->Service<WorldCopy>();
  if (!kept.fromFile) {
    // Stored before the file is read, so a missing or broken file is remembered too: its warning
    // appears once per world, and a file repaired meanwhile is not noticed until the next world.
    kept.fromFile = DeploymentSettings();
    kept.fromFile->ReadFile(DefaultFile());
  }
  // Works on a copy, so an environment value never sticks in the kept one: once the variable is
  // unset, the next Load gives the file's value again.
  DeploymentSettings settings = *kept.fromFile;
  settings.ReadEnvironment();
  return settings;
}

DeploymentSettings DeploymentSettings::Load(const std::filesystem::path& file) {
  DeploymentSettings settings;
  settings.ReadFile(file);
  settings.ReadEnvironment();
  return settings;
}

// Expects a table that still holds the built-in values, as its warnings say that those apply. A
// missing file or one that is not an object changes nothing, while a bad entry is skipped alone
// and the rest are still taken.
void DeploymentSettings::ReadFile(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  auto text = engine::ReadFileText(file);
  if (!text) {
    engine::Log::Warning("Deployment settings: " + name + " is missing; the built-in values apply.");
    return;
  }
  engine::JsonResult parsed = engine::ParseJson(*text);
  // The parser's message may quote the text near the error, so it is not logged.
  if (!parsed || !parsed.value.is_object()) {
    engine::Log::Warning("Deployment settings: " + name + " is not a JSON object; the built-in values apply.");
    return;
  }
  for (const auto& [key, value] : parsed.value.items()) {
    auto known = values_.find(key);
    if (known == values_.end()) {
      engine::Log::Warning("Deployment settings: unknown key " + key + " in " + name + " is ignored.");
    } else if (!value.is_string()) {
      // Numbers have to be quoted in the file: "BACKEND_TIMEOUT_SECONDS": 45 is refused and leaves
      // 30, while "45" is taken.
      engine::Log::Warning("Deployment settings: " + key + " in " + name +
                           " is not a text; the built-in value applies.");
    } else {
      known->second = value.get<std::string>();
    }
  }
}

void DeploymentSettings::ReadEnvironment() {
  // Goes through the known keys rather than the environment, so a GAME_ variable that matches no
  // key is ignored without a warning.
  for (auto& [key, value] : values_) {
    const std::string variable = std::string(kEnvironmentPrefix) + key;
    if (const char* set = std::getenv(variable.c_str())) value = set;
  }
}

const std::string& DeploymentSettings::Get(std::string_view key) const {
  // Static, so that the reference returned for an unknown key outlives the call. For a known key
  // the reference points into this object and is valid only as long as it lives.
  static const std::string kNone;
  auto it = values_.find(key);
  return it == values_.end() ? kNone : it->second;
}

std::string DeploymentSettings::PackagePath() const {
  const std::string& set = Get("PACKAGE_PATH");
  // Without a world the engine's folder is not asked for, and the empty text is returned as it is.
  if (!set.empty() || !engine::World::Current()) return set;
  return engine::AppPaths::streamingAssetsPath().string();
}

double DeploymentSettings::BackendTimeoutSeconds() const {
  constexpr double kDefault = 30;
  const std::string& set = Get("BACKEND_TIMEOUT_SECONDS");
  char* end = nullptr;
  const double seconds = std::strtod(set.c_str(), &end);
  // The whole text must be a number, so "30s" gives the default. Writing !(seconds > 0) also turns
  // away NaN, for which every comparison is false. The upper limit is inclusive: 3600 is kept and
  // 3601 becomes 30.
  if (set.empty() || end != set.c_str() + set.size() || !(seconds > 0) || seconds > 3600) return kDefault;
  return seconds;
}

uint64_t DeploymentSettings::BackendMaxAnswerBytes() const {
  const std::string& set = Get("BACKEND_MAX_ANSWER_BYTES");
  uint64_t bytes = 0;
  const auto [end, error] = std::from_chars(set.data(), set.data() + set.size(), bytes);
  // Digits only: "-1" and " 5" fail to parse, "1e6" stops at the e, and a number too large for 64
  // bits comes back as an error rather than wrapping round.
  if (set.empty() || error != std::errc() || end != set.data() + set.size() || bytes == 0 ||
      bytes > engine::WebRequest::kDefaultMaxBodyBytes)
    return kDefaultMaxAnswerBytes;
  return bytes;
}
