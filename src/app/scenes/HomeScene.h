#pragma once
// HomeScene: the home screen "Home" (SceneController::SCENE_HOME).
//
//   "Main Camera"
//   "HomeController": HomeController
//   "GameStatic": GameStatic (MAIN_MENU_SCREEN)
//   "UiUtil": UiUtil, the target of the store button
//   "GameIntroController": GameIntroController over the content's intro list
//                    (GameIntroDataConfig), hiding "Title" while an intro is up
//   "Canvas" (540 x 960 reference, portrait), its parts bottom to top:
//     "Background"     the stored sprite "home_bg"
//     "Title"          the stored sprite "home_title" behind the game's name
//     "Play"           the stored sprite "home_play", -> HomeController.EnterGame,
//                      at kPlayPosition
//     "Store"          -> UiUtil.OpenStore, at kStorePosition
//     "PrivacyPolicy"  PrivacyPolicyUI, -> PrivacyPolicyUI.OnClick, at kPrivacyPosition
//     "Version"        GameVersionInfo's label
//     "LeaderboardButton" the story-mode leaderboard, at kLeaderboardPosition
//     "SettingsButton" shows "SettingsPanel", at kSettingsButtonPosition
//     "CoinView"       the coin balance (CoinView), at kCoinViewPosition
//     "LoginBonusButton" (LoginBonusView), at kLoginBonusButtonPosition
//     "SupportButton"  opens "CustomerSupport" (CustomerSupportView)
//     "HomeCloudBanner" the cloud home banner (CloudAdsBannersView)
//     "LoginBonusPopup" the login popup, with the "LoginBonusController" object
//     "RewardPopup"    the claimed rewards, with the "RewardSystem" object
//                      (RewardPopupView), above the login popup
//     "CustomerSupport" the support screen, over every home control
//     "SettingsPanel"  the settings screen (SettingsPanel), hidden until its
//                      button shows it; over every home control and taking
//                      every touch over them, its "Close" hides it again
//     "CommonPopup"    CommonPopup ("Container" inactive: title, message,
//                      four buttons, close control, icon)
//     "ContactAdminNotice" the modal contact notice (CustomerSupportView)
//     "Toasts"         ToastHolder
//     "Intro"          the intro's full-screen view, inactive until a preload:
//                      "Video" (kIntroVideoSize: VideoPlayer, LocalVideoStream,
//                      RawImage of the picture, YoutubeVideoPlayer) and "Skip"
//                      -> GameIntroController.SkipGameIntro, at kSkipPosition;
//                      while it shows it is the whole screen and takes every
//                      touch
//     "ExitGamePopup"  (ExitGamePopupView), the back key's answer, over the intro
//     "HomeFullscreenBannerAds", "HomeFullscreenBanner": the full-screen
//                      banner (HomeFullscreenBanner)
//     "CloudAdsBanners", "FullscreenCloudBanner", "ForceUpdatePanel" (and
//                      "CustomerSupport/SupportCloudBanner"): the other cloud
//                      banners (CloudAdsBannersView), over everything
//     "BannerArea"     the bottom banner's strip
// The pictures are the sprites the start-up loader stored in
// GameAssetManager; where one is missing (a run that opens "Home" directly)
// a plain colour takes its place. Positions are canvas units from the canvas
// centre.
#include "engine/core/Math.h"

class HomeScene {
 public:
  HomeScene() = delete;

  static constexpr const char* kName = "Home";
  static constexpr const char* kBackgroundSprite = "home_bg";
  static constexpr const char* kTitleSprite = "home_title";
  static constexpr const char* kPlaySprite = "home_play";
  static constexpr engine::Vec2 kPlayPosition{0, -80};
  static constexpr engine::Vec2 kStorePosition{0, -230};
  static constexpr engine::Vec2 kPrivacyPosition{0, -320};
  // "LeaderboardButton" (story mode), shown only while cloud calls are on.
  static constexpr engine::Vec2 kLeaderboardPosition{-200, 360};
  static constexpr engine::Color kLeaderboardTint{0.2f, 0.3f, 0.6f, 1};
  static constexpr const char* kIntroName = "Intro";
  // The generated intros are 5:3; the picture fills the width.
  static constexpr engine::Vec2 kIntroVideoSize{540, 324};
  static constexpr engine::Vec2 kSkipPosition{190, 430};
  static constexpr engine::Vec2 kCoinViewPosition{-180, 448};
  static constexpr engine::Vec2 kLoginBonusButtonPosition{-190, -230};
  // Top right, across from the coin view.
  static constexpr engine::Vec2 kSettingsButtonPosition{190, 448};
  static constexpr engine::Vec2 kSettingsButtonSize{140, 52};

  // Makes the scene's objects (the registered builder).
  static void Build();
};

// Registers "Home" with its builder.
void RegisterHomeScene();
