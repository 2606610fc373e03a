#pragma once
// SettingController: the player's settings. Its static properties are the
// one access point through which the game reads and writes them (every read
// goes to the preference store); the component is the settings screen,
// which shows them, lets the player change them and applies the ones that
// act at once.
//
// Stored settings (switches are integers, on when above 0, written 0 or 1;
// all of them on when absent):
//   isSfxOn "isSfxOn", isBgMusicOn "isBgMusicOn", isVibration "isVibration",
//   isDisplayOpNote "isDisplayOpNote", IsShowRating "is_show_rating",
//   IsShowCombo "is_show_combo", IsShowNoteSplash "is_show_note_splash",
//   isFlashLightEnable "IsFlashLightEnable" (saved at once),
//   IsShowFPS "is_show_fps", IsShowSongLength "is_show_song_length",
//   IsShowHUD "is_show_hud", IsGunSFXOn "isGunSFXOn";
//   timeNoteDelay "timeNoteDelay" (float ms, 0), PlayerSensitivity
//   "player_sensitivity" (float, 2.7), FPS "setting_fps" (maxFPS),
//   Quality "setting_quality" (the engine's current level),
//   TapAreaPositionSetting "tap_area_position" (GameConstants::TAPPOSSET),
//   CurrentNoteDirection "currentNoteDirection"
//   (GameConstants::DEFAULT_NOTE_DIRECTION); the last five save at once.
// Save() is called exactly by the setters marked so: the engine store writes
// every change through anyway.
//
// The ...Status properties are the switch and IsShowHUD together, so the HUD
// switch hides them all while their own switches keep their values.
// maxFPS is the highest refresh rate of the screen's resolutions, worked out
// once per World (-1, and worked out again, while none is listed).
//
// PlayerSensitivity reads the stored float held to 0.5 to 10 (a value that
// is not finite is the default 2.7), with the warning "player_sensitivity
// <stored> replaced by <used>": it multiplies the Skipstone drag, so a
// stored infinity would put the ball out of sight.
//
// Other out-of-range values are shown, not refused: a TapAreaPositionSetting
// outside 0 to 2 is the LOW position (and shows "LOW"); a Quality outside the
// engine's levels is clamped to them when applied and shown; an FPS of 0 or
// less leaves the engine's target frame rate as it is.
//
// The screen's handlers change the stored values only; they never touch the
// check boxes, which the player's tap toggles itself (see SettingsPanel).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/CheckBoxAnimation.h"

class SettingController : public engine::Component {
  ENGINE_COMPONENT(SettingController)

 public:
  static constexpr float kDefaultPlayerSensitivity = 2.7f;  // the Skipstone level's default
  static constexpr float kMinPlayerSensitivity = 0.5f;
  static constexpr float kMaxPlayerSensitivity = 10.0f;
  static constexpr float kDelayStepMs = 50.0f;
  static constexpr float kTapAreaMoveSeconds = 0.5f;
  static constexpr const char* kCacheClearedText = "All cached assets are cleared successfully!";
  static constexpr const char* kCacheNotClearedText = "Could not clear all cached assets, please try again later!";

  // How a running game follows a new tap-area position: set by the game
  // controller while it lives; `shift` is the change of TapAreaPosition()
  // since the last one applied (none for the first). Without it nothing
  // moves. Reset with every world.
  static inline std::function<void(std::optional<float> shift)> onTapAreaPositionChange;

  // --- stored settings ------------------------------------------------------------
  static bool isSfxOn();
  static void set_isSfxOn(bool on);
  static bool isBgMusicOn();
  static void set_isBgMusicOn(bool on);
  static bool isVibration();
  static void set_isVibration(bool on);
  static bool isDisplayOpNote();
  static void set_isDisplayOpNote(bool on);
  static bool IsShowRating();
  static void set_IsShowRating(bool on);
  static bool IsShowCombo();
  static void set_IsShowCombo(bool on);
  static bool IsShowNoteSplash();
  static void set_IsShowNoteSplash(bool on);
  static bool isFlashLightEnable();
  static void set_isFlashLightEnable(bool on);
  static bool IsShowFPS();
  static void set_IsShowFPS(bool on);
  static bool IsShowSongLength();
  static void set_IsShowSongLength(bool on);
  static bool IsShowHUD();
  static void set_IsShowHUD(bool on);
  static bool IsGunSFXOn();
  static void set_IsGunSFXOn(bool on);
  static float timeNoteDelay();
  static void set_timeNoteDelay(float milliseconds);
  static float PlayerSensitivity();
  static void set_PlayerSensitivity(float sensitivity);
  static int FPS();
  static void set_FPS(int fps);
  static int Quality();
  static void set_Quality(int level);
  static int TapAreaPositionSetting();
  static void set_TapAreaPositionSetting(int setting);
  static int CurrentNoteDirection();
  static void set_CurrentNoteDirection(int direction);

  // --- derived ------------------------------------------------------------------------
  static bool IsShowFPSStatus();
  static bool IsShowSongLengthStatus();
  static bool IsShowComboStatus();
  static bool IsShowRatingStatus();
  // The hit line's height in world units for TapAreaPositionSetting:
  // 1 LINEPOSY, 2 LINEPOSYHI, anything else LINEPOSYLOW.
  static float TapAreaPosition();
  static int maxFPS();

  // Sets the haptics switch, the engine's quality level and the frame rate
  // from the stored settings (the home screen calls it when it starts).
  static void ApplySetting();
  // The engine's target frame rate becomes FPS (when above 0).
  static void SetFPS();

  // --- screen fields (the scene sets the references) ------------------------------------
  std::vector<std::string> tapAreaLabels;  // indexed by TapAreaPositionSetting
  engine::Ref<engine::Text> txtDelayTime;
  engine::Ref<CheckBoxAnimation> settingSFX;
  engine::Ref<CheckBoxAnimation> settingMusic;
  engine::Ref<CheckBoxAnimation> settingVibration;
  engine::Ref<CheckBoxAnimation> settingOpponentNote;
  engine::Ref<CheckBoxAnimation> settingShowRating;
  engine::Ref<CheckBoxAnimation> settingShowCombo;
  engine::Ref<CheckBoxAnimation> settingShowNoteSplash;
  engine::Ref<CheckBoxAnimation> settingShowFlashLight;
  engine::Ref<CheckBoxAnimation> settingShowFPS;
  engine::Ref<CheckBoxAnimation> settingShowSongLength;
  engine::Ref<CheckBoxAnimation> settingShowHUD;
  engine::Ref<CheckBoxAnimation> settingGunSFX;
  engine::Ref<engine::Text> txtSkipstonePlayerSensitivity;
  engine::Ref<engine::Text> txtQualitySetting;
  engine::Ref<engine::Text> txtFPSSetting;
  engine::Ref<engine::Text> txtTapAreaPositionSetting;
  engine::Ref<engine::GameObject> debugPanel;
  std::vector<int> fpsChoices{30, 60};
  int fpsIndex = 0;                 // position of FPS in fpsChoices, -1 when absent
  float lastTapAreaPosition = 0;    // the tap-area position last applied

  // Before the first frame: the frame-rate choices, the shown states, the
  // running game's tap area, and the debug panel hidden.
  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // --- screen handlers ------------------------------------------------------------------
  void OnSfxClick();
  void OnBgMusicClick();
  void OnVibrationClick();
  void OnDisPlayOpNoteClick();
  void OnShowRatingClick();
  void OnShowComboClick();
  void OnShowNoteSplashClick();
  void OnShowFlashLightClick();
  void OnShowFPSClick();
  void OnShowSongLengthClick();
  void OnShowHUDClick();
  void OnGunSFXClick();
  void OnAddDelayTime();
  void OnMinusDelayTime();
  void OnAddSkipstoneePlayerSensitivity();
  void OnMinusSkipstonePlayerSensitivity();
  void OnIncreaseFPS();
  void OnDecreaseFPS();
  void OnAddQuality();
  void OnMinusQuality();
  void OnAddTapAreaPosition();
  void OnMinusTapAreaPosition();
  void OnNoteDirectionClick();
  // Deletes every key of the preference store: all progress, purchases and
  // settings, with no confirmation. Only the debug panel (hidden at start)
  // offers it, so no player-facing button calls it.
  void OnClearData();
  // Clears the cached song assets and toasts the outcome: the success text
  // only when every delete succeeded, else kCacheNotClearedText.
  void OClearCachedDataButtonClicked();

 private:
  void RefreshView();
  void RefreshTapAreaPosition();
  void ApplyFpsChoice();
  void ApplyQuality();
  void ShowDelay();
  void ShowSensitivity();
  void ShowQuality();
  void ShowFPS();
  void StoreSensitivity(float value);
};
