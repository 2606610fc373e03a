/*
 * Asks the REST backend for banners and, when one matches this gate, covers the screen with an
 * overlay that leads to its url. RequestBanner builds the body and posts it through GetRequest,
 * OnBannerAnswer stores the reply and picks a banner, and SetData builds the overlay. The stored
 * list is static, so one gate's reply replaces it for the others, while overlayBuilt_ belongs to a
 * single gate.
 */
#include "online/FrcUpdt.h"

#include <utility>

#include "ads/homebanners/BannerDataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Font.h"
#include "engine/services/Analytics.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "online/analytics/BannerClickTracker.h"
#include "util/GameExtensions.h"

std::optional<std::vector<BannerData>> FrcUpdt::listBanner;

namespace {

// Initializing this constant runs the lambda once, which registers the reset; the value only gives
// that call a place to run.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { FrcUpdt::listBanner.reset(); });
  return true;
}();

constexpr engine::Vec2 kButtonSize{2000, 2000};
constexpr engine::Vec2 kTextSize{500, 100};
constexpr std::string_view kNoFunction = "No have function";

// Indent -1 keeps the JSON on one line. The replace handler writes U+FFFD for invalid UTF-8, where
// the library's default handler would throw.
std::string Dump(const nlohmann::ordered_json& json) {
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

void FrcUpdt::GetRequest(std::string json, RestCall::Success onSuccess, RestCall::Fail onFail,
                         std::string backupObject) {
  // The settings are a local copy, so the gate's stage and backup choice affect this call alone.
  RestCall::Settings settings = RestCall::DeploymentDefaults();
  settings.stage = stage;
  settings.useBackupServer = useBackupServer;
  StartCoroutine(RestCall::Run(std::move(settings), std::move(json), std::move(onSuccess), std::move(onFail),
                               std::move(backupObject)));
}

nlohmann::ordered_json FrcUpdt::GetRequestBaseData() { return nlohmann::ordered_json::object(); }

void FrcUpdt::SetData(const BannerData& banner) {
  engine::Log::Info("Force update " + Dump(GameExtensions::detail::RecordToJson(banner)));
  if (overlayBuilt_) {
    engine::Log::Warning("FrcUpdt: the overlay is already shown; a second banner adds nothing");
    return;
  }
  overlayBuilt_ = true;

  engine::GameObject* self = gameObject();
  auto* canvas = self->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = 100;
  self->AddComponent<engine::CanvasScaler>()->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  self->AddComponent<engine::GraphicRaycaster>();

  engine::GameObject* cover = engine::NewUIObject("Button", self->transform(), kButtonSize, {0, 0});
  cover->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 1};
  auto* button = cover->AddComponent<engine::Button>();
  // The url and id are captured as copies because `banner` may refer to an element of listBanner,
  // which a later answer can replace while the button still exists.
  button->onClick.AddListener([url = banner.url, id = banner.adsId] {
    // The link opener refuses (and logs) anything but an http(s) address;
    // the click is counted either way.
    engine::LinkOpener::Open(url);
    engine::Analytics::Get().AddDesignEvent(std::string(BannerClickTracker::kClickPrefix) + id);
  });

  auto* text = engine::NewUIObject("Text", cover->transform(), kTextSize, {0, 0})->AddComponent<engine::Text>();
  text->text = std::string(kUpdateText);
  text->resizeTextForBestFit = true;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->raycastTarget = false;
  text->font = engine::Font::Default();
}

void FrcUpdt::RequestBanner() {
  nlohmann::ordered_json body = GetRequestBaseData();
  body["get_banner_ads"] = true;
  // An unset gameId is sent as JSON null; the key is not left out.
  body["gameId"] = gameId ? nlohmann::ordered_json(*gameId) : nlohmann::ordered_json();
  body["adsId"] = adsId;
  // The answer arrives later, when the gate may be gone, so the callback holds a Ref and tests it
  // before use instead of relying on a bare `this`.
  engine::Ref<FrcUpdt> self(this);
  GetRequest(
      Dump(body),
      [self](const std::string& answer) {
        if (self) self->OnBannerAnswer(answer);
      },
      {}, std::string(kBackupObject));
}

void FrcUpdt::OnBannerAnswer(const std::string& answer) {
  // These replies mean there is no banner. They return before listBanner is touched, so an earlier
  // list stays.
  if (answer.empty() || answer == "{}" || answer.find(kNoFunction) != std::string::npos) return;
  std::optional<BannerDataList> read = BannerDataList::Read(answer, "Force update banner");
  if (read && read->list) listBanner = read->list;
  // The list is stored before this test, so an inactive gate still updates it for the others but
  // shows nothing itself. If the answer held no list, the search below runs on the earlier one.
  if (!isActiveAndEnabled() || !listBanner) return;
  const std::string wantedGame = gameId.value_or("");
  for (const BannerData& banner : *listBanner) {
    // Testing gameId first keeps a gate without one from matching a banner whose gameId is empty,
    // since wantedGame is "" in that case. The first match wins.
    if (gameId && banner.gameId == wantedGame && banner.adsId == adsId) {
      SetData(banner);
      return;
    }
  }
}
