#pragma once
// FrcUpdt: the force-update gate. The mode-select screen adds one to a new
// empty object each time it starts; adding it starts nothing, and nothing
// in the game calls it yet.
//
// GetRequest runs the REST backend's one call routine (RestCall) with the
// deployment's address and credentials and the gate's own `stage` and
// `useBackupServer` (which nothing sets, so a gate always posts to the
// callback). The credentials are read where GSRestAPI reads them, at the
// call, and never kept or written by the gate.
//
// SetData covers the screen with an overlay canvas (sorting order 100) on
// the gate's object: a black 2000 x 2000 button and on it the text "Please
// download new version!!!", which lets touches through to the button. A tap
// opens the banner's url through the engine's link opener (http and https
// only; anything else is refused and logged) and then sends the design
// event "BannerAds:Click-" + the banner's adsId. The overlay stays as long
// as the gate's object; a second SetData on one gate adds nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/BannerData.h"
#include "engine/core/Component.h"
#include "online/backend/RestCall.h"
#include "online/backend/RestServerStage.h"


// The gate's name for the REST stage: the same enumeration.
using ServerStage = RestServerStage;

class FrcUpdt : public engine::Component {
  ENGINE_COMPONENT(FrcUpdt)

 public:
  static constexpr std::string_view kUpdateText = "Please download new version!!!";
  static constexpr std::string_view kBackupObject = "ads_master.json";

  // The banners of the last banner answer, shared by every gate; none until
  // one was read (emptied with each new world).
  static std::optional<std::vector<BannerData>> listBanner;

  std::optional<std::string> gameId;
  std::string adsId = "FrcUpdt";
  ServerStage stage = ServerStage::LIVE;
  bool useBackupServer = false;

  void GetRequest(std::string json, RestCall::Success onSuccess, RestCall::Fail onFail, std::string backupObject);
  static nlohmann::ordered_json GetRequestBaseData();
  void SetData(const BannerData& banner);

 private:
  // Asks the backend for this gate's banner and shows the overlay for it.
  // Nothing calls it: when the gate should ask is not settled.
  void RequestBanner();
  void OnBannerAnswer(const std::string& answer);

  bool overlayBuilt_ = false;
};
