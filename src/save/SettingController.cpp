/*
 * Keeps the game's settings in the preference store and runs the screen that edits them. Static
 * getters read the store on each call with a default, so other code can use them without a screen.
 * Start prepares the frame-rate choices, and RefreshView copies the stored values to check boxes
 * and labels. After that a click handler writes its setting first and then updates the label,
 * engine service or audio manager it concerns, if there is one. ApplySetting pushes vibration,
 * quality and frame rate to the engine.
 */
#include "save/SettingController.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/services/Haptics.h"
#include "engine/store/PreferenceStore.h"
#include "media/AudioManager2.h"
#include "ui/ToastManager.h"
#include "util/SceneObjectUtil.h"
#include "util/TextUtil.h"

namespace {

engine::PreferenceStore& Store() { return engine::PreferenceStore::Default(); }

// The highest refresh rate found by maxFPS, or -1 while none is known. It is returned by reference
// so that maxFPS and the reset below change the same variable.
int& MaxFpsCache() {
  static int cache = -1;
  return cache;
}

// The constant exists so that its initialiser registers the reset at program start. The reset
// drops the callback, which could otherwise outlive the world whose objects it refers to, and
// makes maxFPS ask the screen again.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] {
    MaxFpsCache() = -1;
    SettingController::onTapAreaPositionChange = nullptr;
  });
  return true;
}();

// Switches are on by default, as a missing key reads as 1. Any positive number counts as on,
// unlike in Setting, which asks for exactly 1.
bool Switch(std::string_view key) { return Store().GetInt(key, 1) > 0; }
void SetSwitch(std::string_view key, bool on) { Store().SetInt(key, on ? 1 : 0); }
void SaveNow() { Store().Save(); }

int QualityLevelCount() { return static_cast<int>(engine::QualitySettings::names().size()); }

// The stored quality as one of the engine's levels.
int ClampedQuality() {
  const int count = QualityLevelCount();
  // With no levels the upper bound would be -1, below the lower bound 0, which std::clamp does not
  // allow. With three levels a stored 7 is used as 2 and a stored -1 as 0; the stored number
  // itself is not changed.
  if (count <= 0) return 0;
  return std::clamp(SettingController::Quality(), 0, count - 1);
}

void InitBox(const engine::Ref<CheckBoxAnimation>& box, bool value) {
  if (box) box->Init(value);
}

// Sensitivity steps land on tenths: halves go to the even tenth.
float RoundToTenth(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10.0) / 10.0); }

// The keys are the link to what players have already stored: after renaming one, its getter falls
// back to the default and the old choice stays behind unread.
constexpr std::string_view kSfxKey = "isSfxOn";
constexpr std::string_view kBgMusicKey = "isBgMusicOn";
constexpr std::string_view kVibrationKey = "isVibration";
constexpr std::string_view kDisplayOpNoteKey = "isDisplayOpNote";
constexpr std::string_view kShowRatingKey = "is_show_rating";
constexpr std::string_view kShowComboKey = "is_show_combo";
constexpr std::string_view kShowNoteSplashKey = "is_show_note_splash";
constexpr std::string_view kFlashLightKey = "IsFlashLightEnable";
constexpr std::string_view kShowFpsKey = "is_show_fps";
constexpr std::string_view kShowSongLengthKey = "is_show_song_length";
constexpr std::string_view kShowHudKey = "is_show_hud";
constexpr std::string_view kGunSfxKey = "isGunSFXOn";
constexpr std::string_view kNoteDelayKey = "timeNoteDelay";
constexpr std::string_view kSensitivityKey = "player_sensitivity";
constexpr std::string_view kFpsKey = "setting_fps";
constexpr std::string_view kQualityKey = "setting_quality";
constexpr std::string_view kTapAreaKey = "tap_area_position";
constexpr std::string_view kNoteDirectionKey = "currentNoteDirection";

}  // namespace

// --- stored settings ---------------------------------------------------------------

bool SettingController::isSfxOn() { return Switch(kSfxKey); }
void SettingController::set_isSfxOn(bool on) { SetSwitch(kSfxKey, on); }
bool SettingController::isBgMusicOn() { return Switch(kBgMusicKey); }
void SettingController::set_isBgMusicOn(bool on) { SetSwitch(kBgMusicKey, on); }
bool SettingController::isVibration() { return Switch(kVibrationKey); }
void SettingController::set_isVibration(bool on) { SetSwitch(kVibrationKey, on); }
bool SettingController::isDisplayOpNote() { return Switch(kDisplayOpNoteKey); }
void SettingController::set_isDisplayOpNote(bool on) { SetSwitch(kDisplayOpNoteKey, on); }
bool SettingController::IsShowRating() { return Switch(kShowRatingKey); }
void SettingController::set_IsShowRating(bool on) { SetSwitch(kShowRatingKey, on); }
bool SettingController::IsShowCombo() { return Switch(kShowComboKey); }
void SettingController::set_IsShowCombo(bool on) { SetSwitch(kShowComboKey, on); }
bool SettingController::IsShowNoteSplash() { return Switch(kShowNoteSplashKey); }
void SettingController::set_IsShowNoteSplash(bool on) { SetSwitch(kShowNoteSplashKey, on); }
bool SettingController::isFlashLightEnable() { return Switch(kFlashLightKey); }
void SettingController::set_isFlashLightEnable(bool on) {
  SetSwitch(kFlashLightKey, on);
  // This setter saves at once, as do those for sensitivity, frame rate, quality, tap area and note
  // direction. The other switches and the note delay only write their value to the store.
  SaveNow();
}
bool SettingController::IsShowFPS() { return Switch(kShowFpsKey); }
void SettingController::set_IsShowFPS(bool on) { SetSwitch(kShowFpsKey, on); }
bool SettingController::IsShowSongLength() { return Switch(kShowSongLengthKey); }
void SettingController::set_IsShowSongLength(bool on) { SetSwitch(kShowSongLengthKey, on); }
bool SettingController::IsShowHUD() { return Switch(kShowHudKey); }
void SettingController::set_IsShowHUD(bool on) { SetSwitch(kShowHudKey, on); }
bool SettingController::IsGunSFXOn() { return Switch(kGunSfxKey); }
void SettingController::set_IsGunSFXOn(bool on) { SetSwitch(kGunSfxKey, on); }

float SettingController::timeNoteDelay() { return Store().GetFloat(kNoteDelayKey, 0.0f); }
void SettingController::set_timeNoteDelay(float milliseconds) { Store().SetFloat(kNoteDelayKey, milliseconds); }

float SettingController::PlayerSensitivity() {
  const float stored = Store().GetFloat(kSensitivityKey, kDefaultPlayerSensitivity);
  // NaN and infinity take the default, since clamping cannot bring a NaN into range; a finite
  // number outside the range goes to the nearer bound. The store is not corrected here, so the
  // warning comes back on each read until a setter replaces the number.
  const float used = std::isfinite(stored) ? std::clamp(stored, kMinPlayerSensitivity, kMaxPlayerSensitivity)
                                           : kDefaultPlayerSensitivity;
  // This holds for a stored NaN too, because NaN compares unequal to every number.
  if (used != stored)
    engine::Log::Warning(std::string(kSensitivityKey) + " " + TextUtil::ShortestText(stored) + " replaced by " +
                         TextUtil::ShortestText(used));
  return used;
}
void SettingController::set_PlayerSensitivity(float sensitivity) {
  Store().SetFloat(kSensitivityKey, sensitivity);
  SaveNow();
}

// Without a stored choice the screen's highest rate applies. That is -1 when no resolution is
// reported, a value SetFPS does not pass on.
int SettingController::FPS() { return Store().GetInt(kFpsKey, maxFPS()); }
void SettingController::set_FPS(int fps) {
  Store().SetInt(kFpsKey, fps);
  SaveNow();
}

// Until a level is stored this follows the engine's active level. A stored number comes back as it
// is, possibly beyond the available levels, so code that indexes or applies a level uses
// ClampedQuality.
int SettingController::Quality() { return Store().GetInt(kQualityKey, engine::QualitySettings::GetQualityLevel()); }
void SettingController::set_Quality(int level) {
  Store().SetInt(kQualityKey, level);
  SaveNow();
}

int SettingController::TapAreaPositionSetting() { return Store().GetInt(kTapAreaKey, GameConstants::TAPPOSSET); }
void SettingController::set_TapAreaPositionSetting(int setting) {
  Store().SetInt(kTapAreaKey, setting);
  SaveNow();
}

int SettingController::CurrentNoteDirection() {
  return Store().GetInt(kNoteDirectionKey, GameConstants::DEFAULT_NOTE_DIRECTION);
}
void SettingController::set_CurrentNoteDirection(int direction) {
  Store().SetInt(kNoteDirectionKey, direction);
  SaveNow();
}

// --- derived ------------------------------------------------------------------------------

bool SettingController::IsShowFPSStatus() { return IsShowFPS() && IsShowHUD(); }
bool SettingController::IsShowSongLengthStatus() { return IsShowSongLength() && IsShowHUD(); }
bool SettingController::IsShowComboStatus() { return IsShowCombo() && IsShowHUD(); }
bool SettingController::IsShowRatingStatus() { return IsShowRating() && IsShowHUD(); }

float SettingController::TapAreaPosition() {
  switch (TapAreaPositionSetting()) {
    case 1:
      return GameConstants::LINEPOSY;
    case 2:
      return GameConstants::LINEPOSYHI;
    // Setting 0 and any number other than 1 or 2 end here.
    default:
      return GameConstants::LINEPOSYLOW;
  }
}

int SettingController::maxFPS() {
  int& cache = MaxFpsCache();
  // Rates of 60, 120 and 90 leave 120 in the cache. An empty list leaves it at -1, so the next
  // call looks again.
  if (cache == -1)
    for (const engine::Resolution& r : engine::Screen::resolutions()) cache = std::max(cache, r.refreshRate);
  return cache;
}

void SettingController::ApplySetting() {
  engine::Haptics::SetEnabled(isVibration());
  engine::QualitySettings::SetQualityLevel(ClampedQuality());
  SetFPS();
}

void SettingController::SetFPS() {
  const int fps = FPS();
  // A rate of zero or less leaves the engine's current target as it is.
  if (fps > 0) engine::Application::set_targetFrameRate(fps);
}

// --- screen ----------------------------------------------------------------------------------

void SettingController::Start() {
  const int highest = maxFPS();
  // A 120 Hz screen gets the choices 30, 60 and 120; at 60 or below the list keeps its present
  // entries.
  if (highest > 60) fpsChoices = {30, 60, highest};
  const auto found = std::find(fpsChoices.begin(), fpsChoices.end(), FPS());
  // An index of -1 marks a rate that is not among the choices, such as a stored 90 with 30, 60 and
  // 120. The step handlers below cope with that start.
  fpsIndex = found == fpsChoices.end() ? -1 : static_cast<int>(found - fpsChoices.begin());
  RefreshView();
  if (debugPanel) debugPanel->SetActive(false);
}

void SettingController::RemapReferences(const engine::CloneMap& map) {
  // A label, check box or other reference added to the class needs its place in this method, or it
  // is not remapped with the rest.
  for (engine::Ref<engine::Text>* label :
       {&txtDelayTime, &txtSkipstonePlayerSensitivity, &txtQualitySetting, &txtFPSSetting, &txtTapAreaPositionSetting})
    map.Remap(*label);
  for (engine::Ref<CheckBoxAnimation>* box :
       {&settingSFX, &settingMusic, &settingVibration, &settingOpponentNote, &settingShowRating, &settingShowCombo,
        &settingShowNoteSplash, &settingShowFlashLight, &settingShowFPS, &settingShowSongLength, &settingShowHUD,
        &settingGunSFX})
    map.Remap(*box);
  map.Remap(debugPanel);
}

// More than a redraw: the last step also calls onTapAreaPositionChange, so listeners hear of every
// refresh.
void SettingController::RefreshView() {
  InitBox(settingSFX, isSfxOn());
  InitBox(settingMusic, isBgMusicOn());
  InitBox(settingVibration, isVibration());
  InitBox(settingOpponentNote, isDisplayOpNote());
  InitBox(settingShowRating, IsShowRating());
  InitBox(settingShowCombo, IsShowCombo());
  InitBox(settingShowNoteSplash, IsShowNoteSplash());
  InitBox(settingShowFlashLight, isFlashLightEnable());
  InitBox(settingShowFPS, IsShowFPS());
  InitBox(settingShowSongLength, IsShowSongLength());
  InitBox(settingShowHUD, IsShowHUD());
  InitBox(settingGunSFX, IsGunSFXOn());
  ShowDelay();
  ShowSensitivity();
  ShowQuality();
  ShowFPS();
  RefreshTapAreaPosition();
}

void SettingController::RefreshTapAreaPosition() {
  const int setting = TapAreaPositionSetting();
  // A stored number outside 0 to 2 shows the first label, in step with TapAreaPosition, which
  // treats it like 0.
  const size_t index = setting >= 0 && setting <= 2 ? static_cast<size_t>(setting) : 0;
  if (index < tapAreaLabels.size()) SetText(txtTapAreaPositionSetting, tapAreaLabels[index]);

  // Listeners get the distance from the position of the previous refresh: going from 1.5 to 2.0
  // passes 0.5. A previous position of 0 stands for none, and they get nullopt.
  if (onTapAreaPositionChange)
    onTapAreaPositionChange(lastTapAreaPosition != 0 ? std::optional<float>(TapAreaPosition() - lastTapAreaPosition)
                                                     : std::nullopt);
  // Updated only after the callback, because the distance is taken from the old value.
  lastTapAreaPosition = TapAreaPosition();
}

void SettingController::ShowDelay() { SetText(txtDelayTime, TextUtil::ShortestText(timeNoteDelay()) + "ms"); }
void SettingController::ShowSensitivity() { SetText(txtSkipstonePlayerSensitivity, TextUtil::ShortestText(PlayerSensitivity())); }
void SettingController::ShowFPS() { SetText(txtFPSSetting, std::to_string(FPS())); }

void SettingController::ShowQuality() {
  const std::vector<std::string> names = engine::QualitySettings::names();
  const int level = ClampedQuality();
  // ClampedQuality returns 0 even when there are no levels, so the size check keeps names[0] from
  // being read in an empty list.
  SetText(txtQualitySetting, level < static_cast<int>(names.size()) ? names[level] : std::string());
}

// --- handlers ------------------------------------------------------------------------------------

void SettingController::OnSfxClick() {
  set_isSfxOn(!isSfxOn());
  // The switch is read back after the flip, so the audio manager gets the stored state. Without a
  // manager only the stored switch changes.
  if (AudioManager2* audio = AudioManager2::Instance()) audio->EffectOn(isSfxOn());
}

void SettingController::OnBgMusicClick() {
  set_isBgMusicOn(!isBgMusicOn());
  if (AudioManager2* audio = AudioManager2::Instance()) audio->MusicOn(isBgMusicOn());
}

void SettingController::OnVibrationClick() {
  set_isVibration(!isVibration());
  engine::Haptics::SetEnabled(isVibration());
}

// This handler and those down to OnGunSFXClick only flip the stored switch; the new state takes
// effect where the getter is next read.
void SettingController::OnDisPlayOpNoteClick() { set_isDisplayOpNote(!isDisplayOpNote()); }
void SettingController::OnShowRatingClick() { set_IsShowRating(!IsShowRating()); }
void SettingController::OnShowComboClick() { set_IsShowCombo(!IsShowCombo()); }
void SettingController::OnShowNoteSplashClick() { set_IsShowNoteSplash(!IsShowNoteSplash()); }
void SettingController::OnShowFlashLightClick() { set_isFlashLightEnable(!isFlashLightEnable()); }
void SettingController::OnShowFPSClick() { set_IsShowFPS(!IsShowFPS()); }
void SettingController::OnShowSongLengthClick() { set_IsShowSongLength(!IsShowSongLength()); }
void SettingController::OnShowHUDClick() { set_IsShowHUD(!IsShowHUD()); }
void SettingController::OnGunSFXClick() { set_IsGunSFXOn(!IsGunSFXOn()); }

void SettingController::OnAddDelayTime() {
  set_timeNoteDelay(timeNoteDelay() + kDelayStepMs);
  ShowDelay();
}

void SettingController::OnMinusDelayTime() {
  // The delay has no bound here and may go below zero: one click down from 0 stores -kDelayStepMs.
  set_timeNoteDelay(timeNoteDelay() - kDelayStepMs);
  ShowDelay();
}

void SettingController::StoreSensitivity(float value) {
  // Adding 0.1f leaves small binary errors, such as 1.2000001 for 1.2. Rounding before storing
  // keeps them from adding up over many clicks and keeps the label short.
  set_PlayerSensitivity(RoundToTenth(value));
  ShowSensitivity();
}

void SettingController::OnAddSkipstoneePlayerSensitivity() {
  // The step starts from the clamped reading, so a click at the maximum hands the maximum to
  // StoreSensitivity again.
  StoreSensitivity(std::min(PlayerSensitivity() + 0.1f, kMaxPlayerSensitivity));
}

void SettingController::OnMinusSkipstonePlayerSensitivity() {
  StoreSensitivity(std::max(PlayerSensitivity() - 0.1f, kMinPlayerSensitivity));
}

void SettingController::OnIncreaseFPS() {
  ++fpsIndex;
  // With three choices index 2 becomes 3 and wraps to 0. From -1, a rate outside the list, the
  // step lands on the first entry.
  if (fpsIndex >= static_cast<int>(fpsChoices.size())) fpsIndex = 0;
  ApplyFpsChoice();
}

void SettingController::OnDecreaseFPS() {
  --fpsIndex;
  // From index 0, and also from -1, the step goes to the last entry. An empty list gives -1, which
  // ApplyFpsChoice ignores.
  if (fpsIndex < 0) fpsIndex = static_cast<int>(fpsChoices.size()) - 1;
  ApplyFpsChoice();
}

void SettingController::ApplyFpsChoice() {
  if (fpsIndex < 0 || fpsIndex >= static_cast<int>(fpsChoices.size())) return;
  // The rate has to be stored first, because ShowFPS and SetFPS both read it back through FPS.
  set_FPS(fpsChoices[fpsIndex]);
  ShowFPS();
  SetFPS();
}

void SettingController::OnAddQuality() {
  const int count = QualityLevelCount();
  // Without levels the remainder below would divide by zero.
  if (count <= 0) return;
  // With three levels, level 2 gives 3 % 3 = 0 and so wraps to the first.
  set_Quality((Quality() + 1) % count);
  ApplyQuality();
}

void SettingController::OnMinusQuality() {
  const int count = QualityLevelCount();
  if (count <= 0) return;
  const int lower = Quality() - 1;
  // The wrap is written out because -1 % 3 is -1 in C++, not 2.
  set_Quality(lower < 0 ? count - 1 : lower);
  ApplyQuality();
}

// Label and engine both take the clamped level, so they agree even when the stored number is out
// of range.
void SettingController::ApplyQuality() {
  ShowQuality();
  engine::QualitySettings::SetQualityLevel(ClampedQuality());
}

void SettingController::OnAddTapAreaPosition() {
  // The settings run 0, 1, 2 and back to 0.
  set_TapAreaPositionSetting((TapAreaPositionSetting() + 1) % 3);
  RefreshTapAreaPosition();
}

void SettingController::OnMinusTapAreaPosition() {
  // Storing 3 first makes the step down from 0 come out as (3 - 1) % 3 = 2. From 0 the setting is
  // therefore written and saved twice, and only the second value is shown.
  if (TapAreaPositionSetting() == 0) set_TapAreaPositionSetting(3);
  set_TapAreaPositionSetting((TapAreaPositionSetting() - 1) % 3);
  RefreshTapAreaPosition();
}

// Any direction other than 1 becomes 1, and 1 becomes 0, so after one click the stored value is
// one of these two.
void SettingController::OnNoteDirectionClick() { set_CurrentNoteDirection(CurrentNoteDirection() != 1 ? 1 : 0); }

// This empties the whole store, not just the settings: the profile, the challenge progress and the
// best score live there too.
void SettingController::OnClearData() { Store().DeleteAll(); }

void SettingController::OClearCachedDataButtonClicked() {
  LevelController* level = LevelController::ins.get();
  // Without the play-state object no catalogue is loaded, so nothing is cached.
  const bool cleared = level ? level->ClearAllCachedSongAssets() : true;
  ToastManager* toasts = ToastManager::Instance();
  // The clearing has already been tried at this point; without a toast manager only the message is
  // left out.
  if (!toasts) return;
  toasts->showToast(cleared ? kCacheClearedText : kCacheNotClearedText, false, nullptr);
}
