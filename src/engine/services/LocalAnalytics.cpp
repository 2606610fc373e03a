/*
 * Records game events as lines of JSON in a local file and serves remote configuration values from
 * a file or a URL. The Add methods check their arguments and pass the fields to Append, which
 * stamps, rolls over and writes. Configuration takes a separate path: a load is posted to the main
 * thread, reads or fetches the values, and ends in Deliver, which stores them in the shared State
 * and notifies listeners. Until the first delivery, lookups return the caller's default.
 */
#include "engine/services/LocalAnalytics.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "engine/assets/Json.h"
#include "engine/core/MainThread.h"
#include "engine/log/Log.h"
#include "engine/services/RemoteConfigSource.h"
#include "engine/store/AppPaths.h"
#include "engine/store/Files.h"
#include "engine/store/KeptDataFiles.h"
#include "engine/time/WallClock.h"

namespace engine {
namespace {

// Nothing reads this constant; it exists so that its initialiser makes the Declare call with the
// three file names.
const bool kKept = KeptDataFiles::Declare(
    {LocalAnalytics::kEventsFileName, LocalAnalytics::kPreviousEventsFileName, LocalAnalytics::kRemoteConfigFileName});

constexpr size_t kMaxErrorMessage = 8192;

std::string IsoUtcNow() {
  DateTime t = WallClock::UtcNow();
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buffer;
}

// Accepts one to five non-empty parts separated by colons. The loop runs one step past the last
// character to close the final part: "a:b" has two parts, while "a:" fails because its last part
// starts and ends at 2.
bool IsDesignId(std::string_view id) {
  if (id.empty() || id.size() > 256) return false;
  int parts = 1;
  size_t start = 0;
  for (size_t i = 0; i <= id.size(); ++i) {
    if (i == id.size() || id[i] == ':') {
      if (i == start) return false;  // an empty part
      start = i + 1;
      if (i < id.size()) ++parts;
    }
  }
  return parts <= 5;
}

bool IsCurrencyCode(std::string_view c) {
  if (c.size() != 3) return false;
  for (char ch : c)
    if (ch < 'A' || ch > 'Z') return false;
  return true;
}

}  // namespace

LocalAnalytics::LocalAnalytics(World&)
    : state_(std::make_shared<State>()), defaultConfigPath_(std::filesystem::path(ENGINE_CONTENT_DIR) / kRemoteConfigFileName) {
  LoadRemoteConfigsLater();
}

LocalAnalytics::~LocalAnalytics() = default;

void LocalAnalytics::Initialize(std::string_view gameKey, std::string_view secretKey) {
  // Sets flags and logs. Append does not test them, so events added before this call are written
  // as well.
  initialized_ = true;
  hasGameKeys_ = !gameKey.empty() && !secretKey.empty();
  Log::Info(hasGameKeys_ ? "LocalAnalytics: started with game keys; events stay on the device"
                         : "LocalAnalytics: started offline (no game keys)");
}

std::filesystem::path LocalAnalytics::eventsPath() const { return AppPaths::persistentDataPath() / kEventsFileName; }

std::filesystem::path LocalAnalytics::previousEventsPath() const {
  return AppPaths::persistentDataPath() / kPreviousEventsFileName;
}

void LocalAnalytics::RollOverFor(const std::filesystem::path& path, uint64_t lineBytes) {
  std::error_code ec;
  const uint64_t size = std::filesystem::file_size(path, ec);
  // Rolls over before a write that would pass the limit. A missing or empty file stays in place,
  // so a single line longer than the limit is still written. The rename replaces the previous
  // file, so older events are dropped and at most two files remain.
  if (ec || size == 0 || size + lineBytes <= maxEventsFileBytes_) return;
  std::filesystem::rename(path, previousEventsPath(), ec);
  if (ec && !rollOverFailureLogged_) {
    rollOverFailureLogged_ = true;  // once: the file keeps growing, but the game goes on
    Log::Warning("LocalAnalytics: cannot roll " + path.string() + " over: " + ec.message());
  }
}

void LocalAnalytics::Append(std::string_view category, nlohmann::json fields) {
  nlohmann::json line = nlohmann::json::object();
  line["time"] = IsoUtcNow();
  line["category"] = category;
  // Copied after time and category, so a field with either name would replace the stamp.
  for (auto& [key, value] : fields.items()) line[key] = value;
  std::string text = DumpJson(line);
  std::filesystem::path path = eventsPath();
  // The extra byte is the line break written after the text.
  RollOverFor(path, text.size() + 1);
  std::ofstream out(path, std::ios::app | std::ios::binary);
  out << text << '\n';
  // Stream output is buffered, so a full disk may not show until the flush. Testing the stream
  // before it could miss the failure.
  out.flush();
  if (!out && !writeFailureLogged_) {
    writeFailureLogged_ = true;  // once: a full disk would otherwise flood the log
    Log::Warning("LocalAnalytics: cannot append to " + path.string());
  }
}

void LocalAnalytics::AddProgressionEvent(ProgressionStatus status, std::string_view first, std::string_view second,
                                         std::string_view third, std::optional<int> value) {
  // The names "world", "", "3" are dropped for the gap, while "world", "3", "" is recorded as a
  // list of two.
  if (first.empty() || (second.empty() && !third.empty())) {
    Log::Warning("LocalAnalytics: progression event dropped: names must fill from the first without gaps");
    return;
  }
  nlohmann::json names = nlohmann::json::array({first});
  if (!second.empty()) names.push_back(second);
  if (!third.empty()) names.push_back(third);
  nlohmann::json fields{{"status", ToString(status)}, {"progression", names}};
  if (value) fields["value"] = *value;
  Append("progression", std::move(fields));
}

void LocalAnalytics::AddDesignEvent(std::string_view eventId, std::optional<double> value) {
  if (!IsDesignId(eventId)) {
    Log::Warning("LocalAnalytics: design event dropped: bad event id '" + std::string(eventId.substr(0, 64)) + "'");
    return;
  }
  nlohmann::json fields{{"eventId", eventId}};
  if (value) fields["value"] = *value;
  Append("design", std::move(fields));
}

void LocalAnalytics::AddAdEvent(AdAction action, AdEventType type, std::string_view network, std::string_view placement) {
  Append("ad", {{"action", ToString(action)}, {"adType", ToString(type)}, {"network", network}, {"placement", placement}});
}

void LocalAnalytics::AddBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                      std::string_view itemId, std::string_view cartType) {
  // Lower-case codes such as "eur" are refused, and an amount of 0 is accepted.
  if (!IsCurrencyCode(currency) || amount < 0 || itemType.empty() || itemId.empty()) {
    Log::Warning("LocalAnalytics: business event dropped: needs a three-letter currency, an amount >= 0 and an item");
    return;
  }
  Append("business", {{"currency", currency},
                      {"amount", amount},
                      {"itemType", itemType},
                      {"itemId", itemId},
                      {"cartType", cartType}});
}

void LocalAnalytics::AddErrorEvent(ErrorSeverity severity, std::string_view message) {
  Append("error", {{"severity", ToString(severity)}, {"message", message.substr(0, kMaxErrorMessage)}});
}

void LocalAnalytics::AddResourceEvent(ResourceFlowType flow, std::string_view currency, float amount,
                                      std::string_view itemType, std::string_view itemId) {
  // The isfinite test is needed besides the comparison: NaN <= 0 is false, so NaN would pass as a
  // positive amount.
  if (currency.empty() || currency.size() > 64 || !std::isfinite(amount) || amount <= 0 || itemType.empty() ||
      itemId.empty()) {
    Log::Warning("LocalAnalytics: resource event dropped: needs a currency, an amount > 0 and an item");
    return;
  }
  Append("resource", {{"flowType", ToString(flow)},
                      {"currency", currency},
                      {"amount", amount},
                      {"itemType", itemType},
                      {"itemId", itemId}});
}

LocalAnalytics::Values LocalAnalytics::ValuesOf(nlohmann::json object) {
  Values values;
  for (auto& [key, value] : object.items()) values.emplace(key, std::move(value));
  return values;
}

LocalAnalytics::Values LocalAnalytics::ReadRemoteConfigs() const {
  std::filesystem::path local = AppPaths::persistentDataPath() / kRemoteConfigFileName;
  // The file in the data folder replaces the default one as a whole; the two are not merged. If it
  // exists but cannot be read, the result is empty and the default file is not tried.
  std::filesystem::path path = FileExists(local) ? local : defaultConfigPath_;
  // No configuration at all is normal: the game's defaults apply.
  if (!FileExists(path)) return {};
  std::string why;
  std::optional<nlohmann::json> object = RemoteConfigSource::ReadFile(path, &why);
  if (!object) {
    Log::Warning("remote configuration: " + why + " (" + path.string() + "); the values are left empty");
    return {};
  }
  return ValuesOf(std::move(*object));
}

void LocalAnalytics::Deliver(State& state, Values values) {
  RemoteConfigEvent event = RemoteConfigEvent::Ready;
  // The first delivery raises Ready even when the set is empty. Later ones raise Updated if
  // something changed; an identical set returns early, leaving the revision alone and the
  // listeners uncalled.
  if (state.ready) {
    if (values == state.values) return;
    event = RemoteConfigEvent::Updated;
  }
  // Stored before the listeners run, so a listener that looks up a value gets the new one.
  state.values = std::move(values);
  state.ready = true;
  ++state.revision;
  auto listeners = state.listeners;  // a listener may remove itself
  for (auto& [id, listener] : listeners) listener(event);
}

void LocalAnalytics::LoadRemoteConfigsLater() {
  std::weak_ptr<State> weak = state_;
  World* world = World::Current();
  uint64_t epoch = world ? world->epoch() : 0;
  // The read happens in the posted callback, so the data folder a test sets
  // right after making the service is the one read.
  PostToMainThread([this, weak, epoch] {
    auto state = weak.lock();
    World* now = World::Current();
    // This test must come before any use of `this`: a failed lock means the service is gone. The
    // epoch turns away a load posted under an earlier world.
    if (!state || !now || now->epoch() != epoch) return;
    // The URL is read when the callback runs, so one set after construction still takes effect.
    // With a URL set, the local files are not consulted.
    if (!remoteConfigUrl_.empty()) {
      FetchRemoteConfigs(epoch);
      return;
    }
    Deliver(*state, ReadRemoteConfigs());
  });
}

void LocalAnalytics::FetchRemoteConfigs(uint64_t epoch) {
  auto source = std::make_shared<RemoteConfigSource>(RemoteConfigSource::FromUrl(remoteConfigUrl_));
  std::shared_ptr<RemoteConfigFetch> fetch = source->Fetch();
  // The fetch runs this callback itself, so a plain pointer to it is valid
  // here (a shared one would keep the fetch alive through itself).
  RemoteConfigFetch* running = fetch.get();
  std::weak_ptr<State> weak = state_;
  // Capturing source keeps it alive as long as the callback. The world and state are checked again
  // on completion because either may have changed during the fetch.
  fetch->OnCompleted([weak, epoch, source, running] {
    auto state = weak.lock();
    World* now = World::Current();
    if (!state || !now || now->epoch() != epoch) return;
    if (!running->succeeded()) {
      // Not "ready with nothing": that would replace every cached value.
      Log::Warning(state->ready ? "LocalAnalytics: remote configuration refresh failed; the last values stay"
                                : "LocalAnalytics: remote configuration fetch failed; the values stay not ready");
      return;
    }
    Deliver(*state, ValuesOf(running->values()));
  });
}

void LocalAnalytics::RefreshRemoteConfigs() { LoadRemoteConfigsLater(); }

std::string LocalAnalytics::GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue) const {
  // The caller's default covers both cases: values not delivered yet, and a key missing from the
  // delivered set.
  if (!state_->ready) return std::string(defaultValue);
  auto it = state_->values.find(key);
  return it == state_->values.end() ? std::string(defaultValue) : JsonText(it->second);
}

int LocalAnalytics::AddRemoteConfigListener(std::function<void(RemoteConfigEvent)> listener) {
  // A listener added after the values are ready is not called for them; it hears the next change.
  // Ids are not reused, so removing an old one cannot hit a newer listener.
  int id = state_->nextListener++;
  state_->listeners[id] = std::move(listener);
  return id;
}

void LocalAnalytics::RemoveRemoteConfigListener(int id) { state_->listeners.erase(id); }

}  // namespace engine
