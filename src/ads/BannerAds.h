#pragma once
// BannerAds: the home and week banner of a screen slot `id` ("home-fullscreen"
// on Home, "result-" + the week's singer on the results, the week screen's
// panel).
//
// Once per run (shared isBannerRequested) the first active component with
// isLoadFromServer, UNAB != 0, ISSHADSPU >= 1 and a loaded RemoteConfig
// starts the load: with ISGBANNERFU and ISCLLAPI >= 1 from the banner
// configuration service (BANNER_CONFIG_URL, its value "banner"), else from
// the backend (GSHelper::RQGetAdsData). A list that arrives becomes the
// shared listBanner.
//
// Selection, once per component on the first frame the list is there: the
// shared listWeekBanner is rebuilt (entries with a week that is not a local
// week's, "android" in their gameId in any case, the first of each week in
// order); an empty list stops there. The entry is the first with this game's
// gameId and the slot id, else the first whose "result-" + week equals the
// id ignoring case, else the first "Android" entry of the slot; none hides
// gShow. "home-fullscreen" shows once per run, and hides the bottom ad
// banner with force when it does.
//
// SetData downloads imageUrl and bgUrl as data-folder pictures named id and
// id + "bg" (anew each time; a failure keeps the older picture), shows the
// background once it arrives and sets the label. The slots' pictures are
// declared kept data files, so no download named by a URL writes over them.
// OnClick opens url (the engine's opener: http and https only), sends the
// design event "BannerAds:Click-" + id and, with ISCLLAPI >= 1, counts the
// click at COUNTER_SERVICE_URL + "/hit/quillory/" + id + "-Y-M-D" (the
// time service's date, or the device's when it fails).
// Close (after the list was handled) on "home-fullscreen" shows the bottom
// ad banner again.
//
// The shared state lives in per-world statics, empty in every new world.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/BannerData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BannerAds : public engine::Component {
  ENGINE_COMPONENT(BannerAds)

 public:
  static constexpr std::string_view kHomeFullscreenId = "home-fullscreen";
  static constexpr std::string_view kWeekBannerId = "week-banner";
  static constexpr std::string_view kClickEventPrefix = "BannerAds:Click-";

  static std::vector<BannerData> listWeekBanner;
  static std::optional<std::vector<BannerData>> listBanner;
  static bool isBannerRequested;
  static bool isFullscreenShown;

  engine::Ref<engine::GameObject> gShow;
  std::string id;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Image> imageBg;
  engine::Ref<engine::Text> text;
  bool isLoadFromServer = true;

  std::string url;
  std::string gameId;
  bool isDataSet = false;

  void Update() override;
  void LoadBanner();
  void SetData(const BannerData& banner);
  void OnClick();
  void Close();
  void RemapReferences(const engine::CloneMap& map) override;

  // Start-up: removes the temporaries that writes of the slot pictures killed
  // mid-way left in the data folder; the number removed.
  static size_t RemoveStaleTemporaries();

  // The click count's event name: id + "-" + year + "-" + month + "-" + day.
  static std::string ClickEventName(std::string_view id, int year, int month, int day);

 private:
  void SelectBanner();
  void RebuildWeekBanners() const;
  const BannerData* Choose() const;
  static engine::Routine CountClick(std::string eventName);
  static engine::Routine FetchBannerConfig(std::string gameId);
};
