/*
 * Fills one screen slot per component from a banner list that the components share. Update polls
 * until the slot is settled: LoadBanner starts the request, StoreList publishes its answer in the
 * static listBanner, and SelectBanner, once a list is there, picks an entry and hands it to
 * SetData. Since the answer lands in a static and not in the component that asked, a component
 * that becomes active later finds it on its own next frame. A failed request leaves listBanner
 * unset, and the slots as the screen built them.
 */
#include "ads/BannerAds.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "ads/AdsManager.h"
#include "ads/homebanners/BannerAppAttributes.h"
#include "ads/homebanners/BannerDataList.h"
#include "ads/homebanners/BannerUserAttributes.h"
#include "ads/homebanners/TimeData.h"
#include "app/DeploymentSettings.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "app/WeekBanners.h"
#include "engine/assets/Json.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Platform.h"
#include "engine/services/Analytics.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/RemoteConfigSource.h"
#include "engine/store/AppPaths.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/KeptDataFiles.h"
#include "engine/time/WallClock.h"
#include "online/JsonRecordReader.h"
#include "online/RemoteConfig.h"
#include "online/backend/GSHelper.h"
#include "util/CoroutineFunction.h"
#include "util/DebugLog.h"
#include "util/ImageDownloader.h"

std::vector<BannerData> BannerAds::listWeekBanner;
std::optional<std::vector<BannerData>> BannerAds::listBanner;
bool BannerAds::isBannerRequested = false;
bool BannerAds::isFullscreenShown = false;

namespace {

// The play state counts the week banners among its weeks.
const bool kWeekBannerCountFilled = [] {
  // The hook reads the size at the time of the call, so it follows rebuilds of listWeekBanner
  // without being told.
  WeekBanners::count = [] { return BannerAds::listWeekBanner.size(); };
  return true;
}();

// The four statics have to reset together: isBannerRequested left true beside an emptied
// listBanner would stop LoadBanner, and the new world would never get a list.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] {
    BannerAds::listWeekBanner.clear();
    BannerAds::listBanner.reset();
    BannerAds::isBannerRequested = false;
    BannerAds::isFullscreenShown = false;
  });
  return true;
}();

// The slot pictures SetData keeps in the data folder (id and id + "bg"):
// Home's, the week screen's and the results' ("result-" + a singer).
const bool kKept = engine::KeptDataFiles::Declare({"home-fullscreen", "home-fullscreenbg", "week-banner",
                                                    "week-bannerbg", "result-*"});

// The "+ 2" is the length of "bg": "week-bannerbg" (11 + 2 = 13 characters) matches,
// "week-banner-bg" (14) does not.
bool IsSlotPicture(std::string_view name) {
  for (std::string_view slot : {BannerAds::kHomeFullscreenId, BannerAds::kWeekBannerId})
    if (name == slot || (name.size() == slot.size() + 2 && name.starts_with(slot) && name.ends_with("bg"))) return true;
  // A name with a slash is refused, so a "result-" name can't stand for something in a subfolder.
  return name.starts_with("result-") && name.find('/') == std::string_view::npos;
}

// How the banner configuration's failures are logged ("<what>: <why>").
constexpr std::string_view kBannerConfiguration = "banner configuration";

// The lambda takes unsigned char because tolower is undefined for negative values, which bytes
// outside ASCII can be where char is signed.
std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A missing result or one without a list leaves listBanner unset, so components go on waiting. An
// empty list is stored and does count as an answer.
void StoreList(const std::optional<BannerDataList>& result) {
  if (result && result->list) BannerAds::listBanner = *result->list;
}

}  // namespace

void BannerAds::Update() {
  // isDataSet means the slot has been dealt with, not that a banner is shown.
  if (isDataSet) return;
  LoadBanner();
  SelectBanner();
}

void BannerAds::LoadBanner() {
  if (GameConstants::UNAB == 0 || isBannerRequested || !isLoadFromServer || GameConstants::ISSHADSPU < 1) return;
  RemoteConfig* config = RemoteConfig::ins.get();
  // Returning before isBannerRequested is raised makes the next frame try again, so a RemoteConfig
  // that loads late only delays the request.
  if (!config || !config->isLoad) return;
  gameId = engine::Platform::Get().appIdentifier + ".Android";
  if (GameConstants::ISGBANNERFU >= 1 && GameConstants::ISCLLAPI >= 1) {
    // The routine runs on the shared host and is static with its own copy of gameId, so it needs
    // nothing of this component, which may be gone when the answer comes.
    if (CoroutineFunction* host = CoroutineFunction::Instance()) host->StartCoroutine(FetchBannerConfig(gameId));
  } else if (GSHelper* helper = GSHelper::Instance()) {
    helper->RQGetAdsData(gameId, id, StoreList);
  }
  // Raised when the attempt is made, not when it succeeds, which keeps a failing service from
  // being asked again every frame.
  isBannerRequested = true;
}

engine::Routine BannerAds::FetchBannerConfig(std::string gameId) {
  const DeploymentSettings settings = DeploymentSettings::Load();
  BannerUserAttributes user;
  BannerAppAttributes app;
  app.gameId = std::move(gameId);
  const std::string address = engine::WebRequest::BuildUrl(
      settings.Get("BANNER_CONFIG_URL"), {{"environmentId", settings.Get("BANNER_CONFIG_ENVIRONMENT")},
                                          {"flag", user.flag ? "true" : "false"},
                                          {"gameId", app.gameId}});
  auto source = std::make_shared<engine::RemoteConfigSource>(
      engine::RemoteConfigSource::FromUrl(address, std::string(kBannerConfiguration)));
  auto fetch = source->Fetch();
  co_await fetch;
  if (!fetch->succeeded()) {
    // No cache across runs: anything but a fresh answer counts as defaults.
    DebugLog::Log("No settings loaded this session; using default values.");
    co_return;
  }
  // The "{}" default sends a configuration without "banner" through the same reader as a real
  // value.
  std::string banner = "{}";
  if (auto it = source->values().find("banner"); it != source->values().end()) banner = engine::JsonText(*it);
  DebugLog::Log("Banner config: " + banner);
  StoreList(BannerDataList::Read(banner, kBannerConfiguration));
}

// Needs listBanner to hold a list, since it is dereferenced unchecked; SelectBanner tests that
// first. Without a LevelController no week counts as local and none is left out for that reason.
void BannerAds::RebuildWeekBanners() const {
  std::vector<std::string> local;
  if (LevelController* level = LevelController::ins.get()) local = level->GetListWeekName();
  listWeekBanner.clear();
  for (const BannerData& entry : *listBanner) {
    if (entry.week.empty() || Lower(entry.gameId).find("android") == std::string::npos) continue;
    if (std::ranges::find(local, entry.week) != local.end()) continue;
    // Keeps the first entry of a week: weeks A, B, A with B local leave just the first A.
    if (std::ranges::any_of(listWeekBanner, [&](const BannerData& kept) { return kept.week == entry.week; })) continue;
    listWeekBanner.push_back(entry);
  }
}

// Runs one full pass per rule, so a closer match late in the list beats a looser one near its
// start. The pointer leads into listBanner and is good only until that list is replaced.
const BannerData* BannerAds::Choose() const {
  const auto& list = *listBanner;
  for (const BannerData& entry : list) {
    if (!gameId.empty() && entry.gameId == gameId && entry.adsId == id) return &entry;
  }
  const std::string lowerId = Lower(id);
  for (const BannerData& entry : list) {
    // Both sides are lowered: slot "result-Sun" matches an entry whose week is "sun".
    if (Lower("result-" + entry.week) == lowerId) return &entry;
  }
  for (const BannerData& entry : list) {
    if (entry.gameId == "Android" && entry.adsId == id) return &entry;
  }
  return nullptr;
}

void BannerAds::SelectBanner() {
  if (isDataSet || !listBanner) return;
  // Set before the early returns below, so an empty list or a slot without an entry also ends the
  // polling.
  isDataSet = true;
  // Comes before the empty check so that an empty list also clears listWeekBanner.
  RebuildWeekBanners();
  if (listBanner->empty()) return;
  const BannerData* chosen = Choose();
  if (!chosen) {
    if (engine::GameObject* shown = gShow.get()) shown->SetActive(false);
    return;
  }
  if (id == kHomeFullscreenId) {
    // Leaves before gShow is touched, so a later full-screen component in the same world keeps the
    // state its screen gave it.
    if (isFullscreenShown) return;
    if (AdsManager* ads = AdsManager::ins.get()) ads->hideBannerView(true);
    isFullscreenShown = true;
  }
  // Copied because `chosen` points into the shared list; the copy stays valid whatever the calls
  // below do to that list.
  const BannerData entry = *chosen;
  if (engine::GameObject* shown = gShow.get()) shown->SetActive(true);
  SetData(entry);
}

void BannerAds::SetData(const BannerData& banner) {
  url = banner.url;
  // The callbacks hold a Ref and not `this`: a download can end after the component is destroyed,
  // and get() is tested for null before use.
  const engine::Ref<BannerAds> self(this);
  if (!banner.imageUrl.empty()) {
    ImageDownloader::download(banner.imageUrl, id, "image", [self](bool ok) {
      BannerAds* ads = self.get();
      if (!ok || !ads) return;
      if (engine::Image* picture = ads->image.get()) {
        // The sprite is replaced only when the downloaded file could be read as one; otherwise the
        // picture keeps what it had.
        if (auto sprite = ImageDownloader::loadSprite(ads->id)) picture->sprite = sprite;
      }
    });
  }
  if (!banner.bgUrl.empty()) {
    ImageDownloader::download(banner.bgUrl, id + "bg", "image", [self](bool ok) {
      BannerAds* ads = self.get();
      if (!ok || !ads) return;
      if (engine::Image* picture = ads->imageBg.get()) {
        if (auto sprite = ImageDownloader::loadSprite(ads->id + "bg")) picture->sprite = sprite;
        picture->gameObject()->SetActive(true);
      }
    });
  }
  if (engine::Text* label = text.get()) label->text = banner.text;
  // SelectBanner has set this already; it matters for a direct call of SetData, whose banner
  // Update would otherwise replace from the list.
  isDataSet = true;
}

void BannerAds::OnClick() {
  engine::LinkOpener::Open(url);
  engine::Analytics::Get().AddDesignEvent(std::string(kClickEventPrefix) + id);
  if (CoroutineFunction* host = CoroutineFunction::Instance()) host->StartCoroutine(CountClick(id));
}

void BannerAds::Close() {
  if (!isDataSet || id != kHomeFullscreenId) return;
  if (AdsManager* ads = AdsManager::ins.get()) ads->showBannerView(false);
}

size_t BannerAds::RemoveStaleTemporaries() {
  // The engine:: prefix is needed: the bare name would find this member, which takes no arguments.
  return engine::RemoveStaleTemporaries(engine::AppPaths::persistentDataPath(), IsSlotPicture);
}

// Month and day are not padded: the fifth of March ends in "-3-5", not "-03-05". Another format
// would start new counters beside the existing ones.
std::string BannerAds::ClickEventName(std::string_view id, int year, int month, int day) {
  return std::string(id) + "-" + std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

// Takes the slot id by value because the routine outlives the call in OnClick that starts it.
engine::Routine BannerAds::CountClick(std::string slotId) {
  if (GameConstants::ISCLLAPI < 1) co_return;
  const DeploymentSettings settings = DeploymentSettings::Load();
  auto time = engine::WebRequest::Get(settings.Get("TIME_SERVICE_URL") + "/api/Time/current/zone?timeZone=Europe/Amsterdam");
  time->SetTimeoutSeconds(settings.BackendTimeoutSeconds());
  co_await time;
  std::optional<TimeData> date;
  if (!time->isConnectionError() && time->responseCode() >= 200 && time->responseCode() < 300)
    date = JsonRecordReader::Read<TimeData>(time->text());
  // A failed request, an unreadable answer and a year of 0 all lead to the device's local date, so
  // a click is still counted when the time service is down.
  if (!date || date->year == 0) {
    const engine::DateTime now = engine::WallClock::LocalNow();
    date = TimeData{};
    date->year = now.year;
    date->month = now.month;
    date->day = now.day;
  }
  // Sent without waiting: the count's answer is not read.
  auto count = engine::WebRequest::Get(settings.Get("COUNTER_SERVICE_URL") + "/hit/quillory/" +
                                       engine::WebRequest::Escape(ClickEventName(slotId, date->year, date->month, date->day)));
  count->SetTimeoutSeconds(settings.BackendTimeoutSeconds());
}

// Covers the Ref fields that a clone must point at its own objects; a new Ref field of that kind
// needs its line here.
void BannerAds::RemapReferences(const engine::CloneMap& map) {
  map.Remap(gShow);
  map.Remap(image);
  map.Remap(imageBg);
  map.Remap(text);
}
