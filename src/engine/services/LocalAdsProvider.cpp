/*
 * Simulates an ad network by moving each ad unit through a small state machine, driven by a frame
 * hook. Load registers a unit, OnFrame counts it down to loaded or failed, Show puts it on screen,
 * and OnOverlayClosed ends it and decides the reward. Listener callbacks are posted to the main
 * thread, not run inside these calls. They reach the shared State through weak pointers and carry
 * the unit's generation, so a callback meant for a reloaded or destroyed unit, or for a provider
 * that is gone, does nothing.
 */
#include "engine/services/LocalAdsProvider.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/assets/Json.h"
#include "engine/core/MainThread.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/AppPaths.h"
#include "engine/store/Files.h"

namespace engine {

const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
    case AdKind::RewardedInterstitial: return "rewarded interstitial";
    case AdKind::AppOpen: return "app open";
    case AdKind::Banner: return "banner";
  }
  return "ad";
}

const char* AppStateName(AppState state) { return state == AppState::Background ? "Background" : "Foreground"; }

LocalAdsProvider::LocalAdsProvider(World& world) : world_(world), state_(std::make_shared<State>()) {
  hook_ = world_.AddStageHook(FrameStage::FrameStart, [this] { OnFrame(); });
  pauseListener_ = world_.AddApplicationPauseListener([this](bool paused) { OnApplicationPause(paused); });
  ReadConfigFile();
}

LocalAdsProvider::~LocalAdsProvider() {
  // Members are destroyed in reverse order of declaration, which would release state_ before these
  // two. Resetting them first ends the hook and the listener, which both use `this`, while the
  // state still exists.
  hook_.reset();
  pauseListener_.reset();
}

namespace {

struct ConfigKind {
  const char* name;
  AdKind kind;
};
constexpr ConfigKind kConfigKinds[] = {{"interstitial", AdKind::Interstitial},
                                       {"rewarded", AdKind::Rewarded},
                                       {"rewardedInterstitial", AdKind::RewardedInterstitial},
                                       {"appOpen", AdKind::AppOpen},
                                       {"banner", AdKind::Banner}};

// Counts in the file are frames and pixels; a day of frames is plenty.
constexpr int kMaxConfigCount = 100000;

void ReadInt(const nlohmann::json& member, const std::string& where, int& out) {
  // The range is checked on 64 bits before narrowing to int, so a huge number is refused instead
  // of wrapping into range. A number written as 5.0 is a float to the parser and is refused too.
  if (member.is_number_integer() && member.get<int64_t>() >= 0 && member.get<int64_t>() <= kMaxConfigCount) {
    out = member.get<int>();
  } else {
    Log::Warning(std::string("LocalAds: ") + where + " is not a whole number from 0 to " +
                 std::to_string(kMaxConfigCount) + "; kept the default");
  }
}

void ReadBool(const nlohmann::json& member, const std::string& where, bool& out) {
  if (member.is_boolean()) {
    out = member.get<bool>();
  } else {
    Log::Warning(std::string("LocalAds: ") + where + " is not true or false; kept the default");
  }
}

}  // namespace

void LocalAdsProvider::ReadConfigFile() {
  const std::filesystem::path path = AppPaths::persistentDataPath() / kConfigFileName;
  if (!FileExists(path)) return;
  // The size is checked before reading, so an oversized file is not pulled into memory.
  std::error_code sizeError;
  const auto size = std::filesystem::file_size(path, sizeError);
  if (sizeError || size > kMaxConfigBytes) {
    Log::Warning("LocalAds: " + path.string() + " is larger than " + std::to_string(kMaxConfigBytes) +
                 " bytes or unreadable; every ad keeps its default behaviour");
    return;
  }
  const auto text = ReadFileText(path);
  if (text && text->find_first_not_of(" \t\r\n") == std::string::npos) return;  // empty: all defaults
  JsonResult parsed = ParseJson(text.value_or(""));  // an unreadable file parses as nothing
  const nlohmann::json& root = parsed.value;
  if (!parsed || !root.is_object()) {
    Log::Warning("LocalAds: " + path.string() + " is not a JSON object; every ad keeps its default behaviour");
    return;
  }
  // The loop looks up the known kinds, so an unknown name at the top level passes silently, while
  // an unknown member inside a kind is logged.
  for (const ConfigKind& entry : kConfigKinds) {
    auto it = root.find(entry.name);
    if (it == root.end()) continue;
    if (!it->is_object()) {
      Log::Warning(std::string("LocalAds: \"") + entry.name + "\" is not an object; kept the default");
      continue;
    }
    // Starts from a copy of the current behaviour. Members that are absent or refused keep their
    // value, and Configure stores the whole set once the object has been read.
    LocalAdBehaviour b = behaviour(entry.kind);
    const std::string prefix = std::string(entry.name) + ".";
    for (auto& [key, member] : it->items()) {
      const std::string where = prefix + key;
      if (key == "fillFrames") ReadInt(member, where, b.fillFrames);
      else if (key == "showFrames") ReadInt(member, where, b.showFrames);
      else if (key == "failToLoad") ReadBool(member, where, b.failToLoad);
      else if (key == "failToShow") ReadBool(member, where, b.failToShow);
      else if (key == "closeEarly") ReadBool(member, where, b.closeEarly);
      else if (key == "clickWhenShown") ReadBool(member, where, b.clickWhenShown);
      else if (entry.kind == AdKind::Banner && key == "width") ReadInt(member, where, b.bannerWidth);
      else if (entry.kind == AdKind::Banner && key == "height") ReadInt(member, where, b.bannerHeight);
      else Log::Warning("LocalAds: unknown member " + where + " ignored");
    }
    Configure(entry.kind, std::move(b));
  }
}

void LocalAdsProvider::OnApplicationPause(bool paused) {
  const AppState appState = paused ? AppState::Background : AppState::Foreground;
  std::weak_ptr<State> weak = state_;
  Deliver(state_, [weak, appState] {
    auto s = weak.lock();
    if (!s) return;
    // A copy: a listener may add or remove listeners.
    auto listeners = s->appStateListeners;
    for (auto& [id, listener] : listeners)
      if (listener) listener(appState);
  });
}

Subscription LocalAdsProvider::AddAppStateListener(std::function<void(AppState)> listener) {
  // Ids count up and are not reused, so a late unsubscribe cannot remove a newer listener. The
  // subscription holds the state weakly and may outlive the provider.
  const int id = state_->nextListenerId++;
  state_->appStateListeners[id] = std::move(listener);
  return Subscription(std::weak_ptr<void>(state_), [](void* state, int listenerId) {
    static_cast<State*>(state)->appStateListeners.erase(listenerId);
  }, id);
}

BannerSize LocalAdsProvider::bannerSize(std::string_view unitId) const {
  // A banner that is not on screen reports a default BannerSize, so layout code sees a size just
  // while the banner is visible.
  if (!IsBannerVisible(unitId)) return {};
  const LocalAdBehaviour& b = behaviour(AdKind::Banner);
  BannerSize size;
  size.width = b.bannerWidth >= 0 ? b.bannerWidth : Screen::width();
  // The height follows the width actually chosen: 1080 gives 168.75, rounded to 169, and 360 gives
  // 56.25, rounded to 56.
  size.height = b.bannerHeight >= 0 ? b.bannerHeight : static_cast<int>(std::lround(size.width * 50.0 / 320.0));
  return size;
}

void LocalAdsProvider::Configure(AdKind kind, LocalAdBehaviour behaviour) { state_->behaviours[kind] = std::move(behaviour); }

// Returns a reference into the map, or to a shared default for a kind that was not configured. A
// later Configure of the same kind changes the values behind a reference still held, so copy what
// must last.
const LocalAdBehaviour& LocalAdsProvider::behaviour(AdKind kind) const {
  static const LocalAdBehaviour kDefault;
  auto it = state_->behaviours.find(kind);
  return it == state_->behaviours.end() ? kDefault : it->second;
}

void LocalAdsProvider::SetShowOverlay(ShowAdOverlay overlay) { overlay_ = std::move(overlay); }

LocalAdsProvider::Unit* LocalAdsProvider::Find(AdKind kind, std::string_view unitId) {
  auto it = state_->units.find(Key{kind, std::string(unitId)});
  return it == state_->units.end() ? nullptr : &it->second;
}

const LocalAdsProvider::Unit* LocalAdsProvider::Find(AdKind kind, std::string_view unitId) const {
  auto it = state_->units.find(Key{kind, std::string(unitId)});
  return it == state_->units.end() ? nullptr : &it->second;
}

void LocalAdsProvider::Deliver(const std::shared_ptr<State>& state, std::function<void()> callback) {
  if (state->deliverFromWorker) {
    // As an SDK does: the callback starts on another thread and crosses to
    // the main thread through the one queue for that.
    std::thread([&callback] { PostToMainThread(std::move(callback)); }).join();
  } else {
    PostToMainThread(std::move(callback));
  }
}

void LocalAdsProvider::DeliverToUnit(const std::shared_ptr<State>& state, const Key& key, uint64_t generation,
                                     std::function<void(Unit&)> apply) {
  std::weak_ptr<State> weak = state;
  // The state is held weakly and the unit is looked up again when the callback runs. A pointer to
  // the unit taken now could dangle by then, as DestroyBanner may erase it.
  Deliver(state, [weak, key, generation, apply = std::move(apply)] {
    auto s = weak.lock();
    if (!s) return;
    auto it = s->units.find(key);
    if (it == s->units.end() || it->second.generation != generation) return;  // reloaded or destroyed since
    apply(it->second);
  });
}

// Each callback is copied out before it runs: a listener commonly loads the
// unit again from its closed callback, which replaces the listener.
template <class F, class... Args>
static void Call(const F& callback, Args&&... args) {
  if (!callback) return;
  F copy = callback;
  copy(std::forward<Args>(args)...);
}

void LocalAdsProvider::Load(const AdUnit& unit, AdListener listener) {
  Key key{unit.kind, unit.id};
  Unit& u = state_->units[key];
  // The ad on screen keeps its listener and generation, or its closed callback would be lost. The
  // refusal goes to the new listener, which is not stored in the unit, hence Deliver and not
  // DeliverToUnit.
  if (u.state == UnitState::Showing) {
    Deliver(state_, [cb = listener.failedToLoad] { Call(cb, std::string("an ad of this unit is on screen")); });
    return;
  }
  // Starting from a fresh Unit also clears an earlier HideBanner, so a reloaded banner appears
  // once loaded. The new generation cancels callbacks still queued for the previous load.
  u = Unit{};
  u.unit = unit;
  u.listener = std::move(listener);
  u.generation = state_->nextGeneration++;
  u.framesToFill = behaviour(unit.kind).fillFrames;
}

void LocalAdsProvider::OnFrame() {
  auto state = state_;
  for (auto& [key, u] : state->units) {
    if (u.state == UnitState::Showing) ++u.framesOnScreen;
    // With fillFrames at 3 the count goes 2, 1, 0 and the load resolves on the third frame. Both 0
    // and 1 resolve on the first. The resolved flag stops a second outcome being posted while the
    // first is still queued.
    if (u.state != UnitState::Loading || u.resolved || --u.framesToFill > 0) continue;
    u.resolved = true;
    const LocalAdBehaviour& b = behaviour(key.first);
    if (b.failToLoad) {
      DeliverToUnit(state, key, u.generation, [error = b.loadError](Unit& unit) {
        unit.state = UnitState::Failed;
        Call(unit.listener.failedToLoad, error);
      });
    } else {
      DeliverToUnit(state, key, u.generation, [](Unit& unit) {
        unit.state = UnitState::Loaded;
        if (unit.unit.kind == AdKind::Banner) unit.bannerVisible = !unit.bannerHidden;
        Call(unit.listener.loaded);
      });
    }
  }
  // Runs after the loop so that the closing frame is counted in framesOnScreen. With showFrames at
  // 3, the third frame brings framesOnScreen to 3 and this count to 0, and the ad earns its
  // reward. Counting down first would close it at 2. An idle countdown is -1.
  if (state->overlayFramesLeft > 0 && --state->overlayFramesLeft == 0) {
    // Called through a copy because OnOverlayClosed clears overlayClose, which would otherwise
    // destroy the running function and the key it passes by reference.
    auto close = state->overlayClose;
    if (close) close();
  }
}

bool LocalAdsProvider::IsReady(AdKind kind, std::string_view unitId) const {
  const Unit* u = Find(kind, unitId);
  return u && u->state == UnitState::Loaded;
}

void LocalAdsProvider::Show(AdKind kind, std::string_view unitId) {
  Unit* u = Find(kind, unitId);
  if (kind == AdKind::Banner) {
    if (!u) {
      Log::Warning("LocalAds: no banner '" + std::string(unitId) + "' to show");
    } else if (u->state == UnitState::Loaded) {
      // A loaded banner appears at once. For one still loading, the other branch merely lifts the
      // hidden flag, which the loaded callback reads. A failed banner stays failed until it is
      // loaded again.
      u->bannerVisible = true;
    } else {
      u->bannerHidden = false;  // shows once it has loaded
    }
    return;
  }
  if (!u) {
    Log::Warning(std::string("LocalAds: no ") + AdKindName(kind) + " '" + std::string(unitId) + "' was loaded");
    return;
  }
  Key key{kind, std::string(unitId)};
  auto failShow = [&](std::string error) {
    DeliverToUnit(state_, key, u->generation, [error](Unit& unit) { Call(unit.listener.failedToShow, error); });
  };
  // Tested before the unit's own state, so an ad blocked by another one stays Loaded and can be
  // shown later.
  if (state_->showingFullScreen) return failShow("another ad is on screen");
  if (u->state != UnitState::Loaded) return failShow("the ad is not ready");
  const LocalAdBehaviour& b = behaviour(kind);
  if (b.failToShow) {
    // A failed show uses the ad up, so the unit needs a new Load before it can be shown again.
    u->state = UnitState::Used;
    return failShow(b.showError);
  }

  // Set at once and not in the posted callback, so IsReady turns false and a second Show is
  // refused straight away.
  u->state = UnitState::Showing;
  u->framesOnScreen = 0;
  state_->showingFullScreen = true;
  uint64_t generation = u->generation;
  // Posted before the overlay starts, so shown comes ahead of closed even if an overlay closes the
  // ad immediately.
  DeliverToUnit(state_, key, generation, [](Unit& unit) { Call(unit.listener.shown); });
  if (b.paid)
    DeliverToUnit(state_, key, generation, [currency = b.paidCurrency, value = b.paidValue](Unit& unit) {
      Call(unit.listener.paid, currency, value);
    });

  std::weak_ptr<State> weak = state_;
  // The flag is shared by every copy of the closed function. Without it, a second call could clear
  // showingFullScreen while a later ad is up.
  auto once = std::make_shared<bool>(false);
  AdOverlayEvents events;
  events.clicked = [weak, key, generation] {
    if (auto s = weak.lock()) DeliverToUnit(s, key, generation, [](Unit& unit) { Call(unit.listener.clicked); });
  };
  events.closed = [weak, key, generation, once] {
    if (*once) return;
    *once = true;
    if (auto s = weak.lock()) OnOverlayClosed(s, key, generation);
  };
  if (b.clickWhenShown) events.clicked();

  AdOverlayContent content{kind, std::string(unitId), std::string("Test ") + AdKindName(kind) + " ad"};
  // A custom overlay must call events.closed at some point. Nothing else clears showingFullScreen,
  // and until then further full-screen ads are refused.
  if (overlay_) {
    overlay_(content, std::move(events));
  } else {
    // Headless: the ad runs its length, or half of it when the viewer closes early.
    int frames = std::max(1, b.showFrames);
    // Closing early halves the length but keeps at least one frame: 3 becomes 1, and 1 stays 1.
    state_->overlayFramesLeft = b.closeEarly ? std::max(1, frames / 2) : frames;
    state_->overlayClose = std::move(events.closed);
  }
}

void LocalAdsProvider::OnOverlayClosed(const std::shared_ptr<State>& state, const Key& key, uint64_t generation) {
  // The screen is released before the unit is looked up, so a unit that is gone cannot block later
  // ads.
  state->showingFullScreen = false;
  state->overlayFramesLeft = -1;
  state->overlayClose = nullptr;
  auto it = state->units.find(key);
  if (it == state->units.end() || it->second.generation != generation) return;
  Unit& u = it->second;
  auto bIt = state->behaviours.find(key.first);
  // The behaviour is read at closing time, so a Configure made while the ad is up decides whether
  // it pays.
  LocalAdBehaviour b = bIt == state->behaviours.end() ? LocalAdBehaviour{} : bIt->second;
  // The reward is for watching to the end: the ad's full length on screen
  // and not closed early.
  bool earned = AdKindPaysReward(key.first) && !b.closeEarly && u.framesOnScreen >= std::max(1, b.showFrames);
  u.state = UnitState::Used;
  // The reward is posted ahead of closed. A closed callback that reloads the unit changes its
  // generation, and a reward queued behind it would be dropped.
  if (earned)
    DeliverToUnit(state, key, generation, [reward = b.reward](Unit& unit) { Call(unit.listener.rewardEarned, reward); });
  DeliverToUnit(state, key, generation, [](Unit& unit) { Call(unit.listener.closed); });
}

void LocalAdsProvider::HideBanner(std::string_view unitId) {
  if (Unit* u = Find(AdKind::Banner, unitId)) {
    // Two flags cover two moments: bannerVisible takes a loaded banner off screen, and
    // bannerHidden keeps one that is still loading from appearing when it fills.
    u->bannerVisible = false;
    u->bannerHidden = true;
  }
}

void LocalAdsProvider::DestroyBanner(std::string_view unitId) {
  // Callbacks still queued for this banner find no unit and do nothing, so its listener hears
  // nothing more.
  state_->units.erase(Key{AdKind::Banner, std::string(unitId)});
}

bool LocalAdsProvider::IsBannerVisible(std::string_view unitId) const {
  const Unit* u = Find(AdKind::Banner, unitId);
  return u && u->state == UnitState::Loaded && u->bannerVisible;
}

bool LocalAdsProvider::isShowingFullScreen() const { return state_->showingFullScreen; }

}  // namespace engine
