#pragma once
// DeploymentSettings: the values that differ between builds of the game
// (package id, store and social links, analytics keys) rather than between
// remote-configuration loads. They come from content/config/deployment.json
// under the content root; an environment variable "GAME_" + key, when set
// (even to ""), replaces the file's entry. A key missing from both takes
// the built-in value, which is the repository file's.
//
// Keys: PACKAGE_ID, STORE_URL_BASE, CHAT_INVITE_URL, SOCIAL_PAGE_URL,
// VIDEO_CHANNEL_URL, PACKAGE_PATH (empty: the engine's streaming folder),
// ANALYTICS_GAME_KEY, ANALYTICS_SECRET_KEY, CLOUD_FUNCTIONS_URL (the cloud
// functions' host, each function a path under it), CLOUD_TOKEN (shared by the
// leaderboard and banner functions), SUPPORTER_CLOUD_TOKEN,
// BACKEND_TIMEOUT_SECONDS (a backend request's whole-request limit; the
// connect time-out stays the engine's), BACKEND_MAX_ANSWER_BYTES (the
// largest body a backend answer may have: the cloud functions and the REST
// backend), GEO_SERVICE_URL (the country
// lookup's service; it asks GEO_SERVICE_URL + "/json"), NETWORK_CHECK_URL
// (the address the reachability check fetches), REST_API_KEY,
// REST_CREDENTIAL, REST_CREDENTIAL_SECRET (the REST backend's key and
// credential, secrets: empty in the repository file), REST_DOMAIN,
// REST_SCHEME (its callback address parts), BACKUP_SERVER_URL (its backup
// file host), TIME_SERVICE_URL, COUNTER_SERVICE_URL (the banner click
// count's services), BANNER_CONFIG_URL, BANNER_CONFIG_ENVIRONMENT (the
// banner configuration service and its environment id), REMOTE_CONFIG_URL
// (an http(s) address of the remote-configuration values; empty: the data
// folder's "remote_config.json").
//
// Values are never written to the log: a problem with the file is reported
// by key or by file name only, since the analytics keys are secrets.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

class DeploymentSettings {
 public:
  // The content file (content root + "/config/deployment.json"), then the
  // environment. The file is read once per world (a request asks several
  // times): later calls in the same world reuse what the first one read, and
  // a new world reads it again. The environment, which takes no parsing, is
  // applied on every call. Without a world the file is read on every call.
  static DeploymentSettings Load();
  // A given file, then the environment (tests).
  static DeploymentSettings Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();

  // The value of a key; "" for a key that is not a deployment setting.
  const std::string& Get(std::string_view key) const;

  const std::string& PackageId() const { return Get("PACKAGE_ID"); }
  // The store page of this app: the store base followed by the package id.
  std::string StoreUrl() const { return Get("STORE_URL_BASE") + PackageId(); }
  const std::string& ChatInviteUrl() const { return Get("CHAT_INVITE_URL"); }
  const std::string& SocialPageUrl() const { return Get("SOCIAL_PAGE_URL"); }
  const std::string& VideoChannelUrl() const { return Get("VIDEO_CHANNEL_URL"); }
  // The folder of the files inside the app package; the engine's streaming
  // folder unless set.
  std::string PackagePath() const;
  const std::string& AnalyticsGameKey() const { return Get("ANALYTICS_GAME_KEY"); }
  const std::string& AnalyticsSecretKey() const { return Get("ANALYTICS_SECRET_KEY"); }
  const std::string& CloudFunctionsUrl() const { return Get("CLOUD_FUNCTIONS_URL"); }
  const std::string& CloudToken() const { return Get("CLOUD_TOKEN"); }
  const std::string& SupporterCloudToken() const { return Get("SUPPORTER_CLOUD_TOKEN"); }
  const std::string& GeoServiceUrl() const { return Get("GEO_SERVICE_URL"); }
  const std::string& NetworkCheckUrl() const { return Get("NETWORK_CHECK_URL"); }
  const std::string& RemoteConfigUrl() const { return Get("REMOTE_CONFIG_URL"); }
  // BACKEND_TIMEOUT_SECONDS as a number; 30 when it is not a positive number.
  double BackendTimeoutSeconds() const;
  // BACKEND_MAX_ANSWER_BYTES as a number of bytes; kDefaultMaxAnswerBytes
  // when it is not a whole number from 1 to the engine's own body limit.
  static constexpr uint64_t kDefaultMaxAnswerBytes = uint64_t{1} << 20;
  uint64_t BackendMaxAnswerBytes() const;

 private:
  struct WorldCopy;

  DeploymentSettings();
  void ReadFile(const std::filesystem::path& file);
  void ReadEnvironment();

  std::map<std::string, std::string, std::less<>> values_;
};
