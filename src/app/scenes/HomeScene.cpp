#include "app/scenes/HomeScene.h"

#include <array>
#include <memory>
#include <string>

#include "ads/BannerArea.h"
#include "ads/cloudbanners/CloudAdsBannersView.h"
#include "ads/homebanners/HomeFullscreenBanner.h"
#include "app/GameStatic.h"
#include "app/GameVersionInfo.h"
#include "app/PrivacyPolicyUI.h"
#include "app/UiUtil.h"
#include "app/scenes/ExitGamePopupView.h"
#include "app/scenes/HomeController.h"
#include "catalogue/GameAssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/video/LocalVideoStream.h"
#include "engine/video/VideoPlayer.h"
#include "media/GameIntroController.h"
#include "media/GameIntroDataConfig.h"
#include "media/YoutubeVideoPlayer.h"
#include "online/leaderboards/LeaderboardScene.h"
#include "online/support/CustomerSupportView.h"
#include "rewards/coins/CoinView.h"
#include "rewards/core/RewardPopupView.h"
#include "rewards/login_bonus/LoginBonusView.h"
#include "save/SettingsPanel.h"
#include "ui/CommonPopup.h"
#include "ui/CommonPopupView.h"
#include "ui/PanelColours.h"
#include "ui/ScreenCanvas.h"
#include "ui/ToastHolder.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

namespace {


engine::Button* NewButton(const std::string& name, Transform* parent, Vec2 size, Vec2 position,
                          const std::string& caption, int fontSize) {
  return engine::NewButton(name, parent, size, position, PanelColours::kButton, caption, fontSize);
}

// A picture the start-up loader stored. The screen still works without it,
// e.g. in a developer run that opens "Home" directly.
std::shared_ptr<engine::Sprite> StoredSprite(const char* name) {
  const GameAssetManager* assets = engine::FindObjectOfType<GameAssetManager>();
  if (!assets) return nullptr;
  auto it = assets->SpriteAssets().find(name);
  return it == assets->SpriteAssets().end() ? nullptr : it->second;
}

// An image showing the stored picture `spriteName`, or `fallback` without it.
engine::Image* NewPicture(const char* name, Transform* parent, Vec2 size, Vec2 position, const char* spriteName,
                          Color fallback) {
  auto* image = engine::NewUIObject(name, parent, size, position)->AddComponent<engine::Image>();
  image->sprite = StoredSprite(spriteName);
  if (!image->sprite) image->color = fallback;
  return image;
}

// The intro video of the first launches: the controller over the generated
// intro list, its full-screen view (inactive until a preload shows it) with
// the streamed player and a skip control. While it shows it is the whole
// screen: stacked over the home controls and popups, its backdrop takes
// every touch, so Skip (or the intro's end) is the way on.
void BuildIntro(Transform* canvas, GameObject* title) {
  auto* intro = GameObject::New("GameIntroController")->AddComponent<GameIntroController>();
  intro->gameIntroDataConfig = GameIntroDataConfig::Load();
  intro->objectsDisableWhenPlay = {engine::Ref<GameObject>(title)};

  GameObject* container = engine::NewUIObject(HomeScene::kIntroName, canvas, {0, 0});
  container->rectTransform()->StretchToParent();
  container->AddComponent<engine::Image>()->color = Color{0, 0, 0, 1};
  intro->gameIntroContainer = container;

  GameObject* video = engine::NewUIObject("Video", container->transform(), HomeScene::kIntroVideoSize);
  auto* player = video->AddComponent<engine::VideoPlayer>();
  player->playOnAwake = false;
  video->AddComponent<engine::LocalVideoStream>();
  auto* picture = video->AddComponent<engine::RawImage>();
  picture->texture = player->targetTexture();
  picture->raycastTarget = false;
  intro->youtubeVideoPlayer = video->AddComponent<YoutubeVideoPlayer>();

  engine::Button* skip = NewButton("Skip", container->transform(), {140, 60}, HomeScene::kSkipPosition, "Skip", 24);
  skip->onClick.AddPersistentListener("GameIntroController.SkipGameIntro", intro, &GameIntroController::SkipGameIntro);
  container->SetActive(false);
}

// The login bonus with its popup, the coin view, and the reward popup of the
// claimed days.
void BuildRewards(Transform* canvas) {
  CoinView::Build(canvas, HomeScene::kCoinViewPosition);
  LoginBonusView::Build(canvas, HomeScene::kLoginBonusButtonPosition);
  RewardPopupView::Build(canvas);
}

// The settings screen, hidden until "SettingsButton" shows it.
void BuildSettings(Transform* canvas) {
  engine::Button* button = NewButton("SettingsButton", canvas, HomeScene::kSettingsButtonSize,
                                     HomeScene::kSettingsButtonPosition, "Settings", 24);
  GameObject* panel = SettingsPanel::PlaceHidden(canvas);
  if (!panel) return;
  engine::Ref<GameObject> panelRef(panel);
  button->onClick.AddListener([panelRef] {
    if (panelRef) panelRef->SetActive(true);
  });
}

// Draw order, bottom to top (later siblings draw over earlier ones and take
// the touches first): the home controls as built, then the cloud strip,
// then these in turn. The popups, the support and settings screens cover the strip;
// the intro covers all of that but the exit popup, the back key's answer;
// the full-screen banners and the force-update panel cover everything.
constexpr std::array<const char*, 15> kStackedLast{
    CloudAdsBannersView::kHomeBannerName,
    "LoginBonusPopup",
    "RewardPopup",
    "CustomerSupport",
    SettingsPanel::kPath.data(),  // the template's root is named after its path
    "CommonPopup",
    "ContactAdminNotice",
    "Toasts",
    HomeScene::kIntroName,
    "ExitGamePopup",
    "HomeFullscreenBannerAds",
    HomeFullscreenBanner::kPanelName,
    "CloudAdsBanners",
    CloudAdsBannersView::kFullScreenName,
    CloudAdsBannersView::kForceUpdateName,
};

}  // namespace

void HomeScene::Build() {
  GameObject::New("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = Color{0.08f, 0.06f, 0.16f, 1};

  auto* home = GameObject::New("HomeController")->AddComponent<HomeController>();
  GameObject::New("GameStatic")->AddComponent<GameStatic>()->currentScreen = ScreenKind::MAIN_MENU_SCREEN;
  auto* links = GameObject::New("UiUtil")->AddComponent<UiUtil>();

  engine::Canvas* canvas = ScreenCanvas::New();
  Transform* root = canvas->transform();

  engine::Image* background =
      NewPicture("Background", root, {0, 0}, {}, kBackgroundSprite, Color{0.12f, 0.1f, 0.22f, 1});
  background->gameObject()->rectTransform()->StretchToParent();
  background->raycastTarget = false;
  engine::Image* title = NewPicture("Title", root, {400, 120}, {0, 250}, kTitleSprite, PanelColours::kButton);
  BuildIntro(root, title->gameObject());
  title->raycastTarget = false;
  engine::NewLabel("Label", title->transform(), {400, 120}, {}, "Rhythm Battle", 44);

  engine::Image* playImage = NewPicture("Play", root, {160, 160}, kPlayPosition, kPlaySprite, PanelColours::kButton);
  auto* play = playImage->gameObject()->AddComponent<engine::Button>();
  if (!playImage->sprite) engine::NewLabel("Label", playImage->transform(), {160, 160}, {}, "PLAY", 36);
  play->onClick.AddPersistentListener("HomeController.EnterGame", home, &HomeController::EnterGame);

  engine::Button* store = NewButton("Store", root, {200, 70}, kStorePosition, "Rate us", 26);
  store->onClick.AddPersistentListener("UiUtil.OpenStore", links, &UiUtil::OpenStore);

  engine::Button* privacy = NewButton("PrivacyPolicy", root, {200, 70}, kPrivacyPosition, "Privacy", 26);
  auto* policy = privacy->gameObject()->AddComponent<PrivacyPolicyUI>();
  privacy->onClick.AddPersistentListener("PrivacyPolicyUI.OnClick", policy, &PrivacyPolicyUI::OnClick);

  auto* version = canvas->gameObject()->AddComponent<GameVersionInfo>();
  version->gameVersionText = engine::NewLabel("Version", root, {400, 40}, {0, -420}, "", 22);

  LeaderboardScene::BuildButton(root, GameMode::StoryMode, HomeScene::kLeaderboardTint, HomeScene::kLeaderboardPosition);
  BuildSettings(root);

  GameObject* toasts = engine::NewUIObject("Toasts", root, {540, 200}, {0, 200});
  toasts->AddComponent<ToastHolder>();

  CommonPopupView::Build(root);
  ExitGamePopupView::Build(root);
  BuildRewards(root);
  CustomerSupportView::Build(root);
  HomeFullscreenBanner::Build(root);
  CloudAdsBannersView::Build(root);  // the cloud banners, when the banner above is off
  for (const char* name : kStackedLast)
    if (Transform* part = root->Find(name)) part->SetAsLastSibling();
  BannerArea::AddToScreen(root);  // the bottom banner's strip
}

void RegisterHomeScene() {
  engine::SceneRegistry::Register(HomeScene::kName, &HomeScene::Build);
}
