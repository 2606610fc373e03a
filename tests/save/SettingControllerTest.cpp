// The player settings: defaults, the screen's handlers (stored value and
// shown label), the frame-rate choices, the derived HUD switches, the sound
// switch component and a running game's tap area.
#include <gtest/gtest.h>

#include <limits>

#include <filesystem>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "SettingsTestSupport.h"
#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "catalogue/SongData.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/services/Haptics.h"
#include "engine/store/AppPaths.h"
#include "engine/store/PreferenceStore.h"
#include "gameplay/GameController.h"
#include "save/Setting.h"
#include "ui/Toast.h"
#include "ui/ToastHolder.h"
#include "ui/UiTemplates.h"

using engine::PreferenceStore;
using settings_test::BuildPanel;
using settings_test::LabelOf;
using settings_test::Part;

namespace {

// Checks the settings at three levels: the raw preference key, the static getters that interpret
// it, and the screen whose handlers change it and redraw a label. The tests usually store values
// first and build the panel afterwards, because the screen takes its labels and choices from the
// store as it starts. Further on they follow a setting to where it takes effect: haptics, quality
// level, frame rate, the mixer's music group, and the tap area of a running game, for which a
// recording game controller stands in.
PreferenceStore& Store() { return PreferenceStore::Default(); }

using Handler = void (SettingController::*)();
using Stored = std::variant<int, float>;

TEST(SettingControllerTest, AFreshInstallHasEverySwitchOnAndTheDefaultValues) {
  engine::testing::HeadlessEngine app;
  // The fastest listed rate, 90, becomes the default frame rate and the label, although the list
  // starts with 60.
  engine::Platform::Get().resolutions = {{540, 960, 60}, {1080, 1920, 90}};
  SettingController* screen = BuildPanel(app);
  ASSERT_NE(screen, nullptr);

  const std::vector<bool (*)()> switches = {
      &SettingController::isSfxOn,          &SettingController::isBgMusicOn,      &SettingController::isVibration,
      &SettingController::isDisplayOpNote,  &SettingController::IsShowRating,     &SettingController::IsShowCombo,
      &SettingController::IsShowNoteSplash, &SettingController::isFlashLightEnable, &SettingController::IsShowFPS,
      &SettingController::IsShowSongLength, &SettingController::IsShowHUD,        &SettingController::IsGunSFXOn,
      &SettingController::IsShowFPSStatus,  &SettingController::IsShowComboStatus,
  };
  // The index in the message is the position in the list above, which tells a failing getter from
  // its neighbours.
  for (size_t i = 0; i < switches.size(); ++i) EXPECT_TRUE(switches[i]()) << "switch " << i;
  EXPECT_EQ(SettingController::timeNoteDelay(), 0.0f);
  EXPECT_FLOAT_EQ(SettingController::PlayerSensitivity(), 2.7f);
  EXPECT_EQ(SettingController::FPS(), 90);
  EXPECT_EQ(SettingController::TapAreaPositionSetting(), 1);
  // The getter with "Setting" in its name gives the choice 0 to 2; this one gives the height on
  // screen that the choice stands for.
  EXPECT_FLOAT_EQ(SettingController::TapAreaPosition(), -2.9f);
  EXPECT_EQ(SettingController::CurrentNoteDirection(), 0);
  EXPECT_EQ(SettingController::Quality(), 2);

  EXPECT_EQ(LabelOf(screen, "Delay"), "0ms");
  EXPECT_EQ(LabelOf(screen, "Sensitivity"), "2.7");
  EXPECT_EQ(LabelOf(screen, "FPS"), "90");
  EXPECT_EQ(LabelOf(screen, "Quality"), "High");
  EXPECT_EQ(LabelOf(screen, "TapArea"), "MEDIUM");
  EXPECT_TRUE(Part(screen, "SFX/On")->gameObject()->activeSelf());
  EXPECT_FALSE(Part(screen, "SFX/Off")->gameObject()->activeSelf());
  EXPECT_FALSE(screen->debugPanel->activeSelf()) << "the debug panel is hidden at start";
  EXPECT_TRUE(Store().Keys().empty()) << "showing the screen writes nothing";
}

// The stored sensitivity multiplies the Skipstone drag: it reads held to 0.5
// to 10, and one that is not finite as the default.
TEST(SettingControllerTest, TheSensitivityReadsWithinItsRange) {
  engine::testing::HeadlessEngine app;
  // Infinity is not held to the nearer limit: a value that is not finite says nothing about what
  // the player chose, so both signs read as 2.7 and not as 10 or 0.5.
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float stored;
    float read;
    const char* warning;  // "" for none
  } cases[] = {
      {2.7f, 2.7f, ""},
      {0.5f, 0.5f, ""},
      {10, 10, ""},
      {0.4f, 0.5f, "player_sensitivity 0.4 replaced by 0.5"},
      {10.1f, 10, "player_sensitivity 10.1 replaced by 10"},
      {-3, 0.5f, "player_sensitivity -3 replaced by 0.5"},
      {inf, 2.7f, "player_sensitivity inf replaced by 2.7"},
      {-inf, 2.7f, "player_sensitivity -inf replaced by 2.7"},
      {std::numeric_limits<float>::quiet_NaN(), 2.7f, "player_sensitivity nan replaced by 2.7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Written straight to the store, past the handlers, which stop at the limits themselves. The
    // range has to hold on reading too.
    Store().SetFloat("player_sensitivity", c.stored);
    // Clears the log after the write, so the count below belongs to the read alone.
    app.logs().Clear();
    EXPECT_FLOAT_EQ(SettingController::PlayerSensitivity(), c.read);
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, ""), *c.warning ? 1 : 0);
    if (*c.warning) {
      EXPECT_TRUE(app.logs().Contains(c.warning));
    }
  }
}

TEST(SettingControllerTest, HandlersStoreTheNewValueAndShowIt) {
  struct Case {
    const char* name;
    // Preferences in place before the screen is built; an empty list means the handler starts from
    // the default.
    std::vector<std::pair<const char*, Stored>> before;
    Handler handler;
    // What the store must hold afterwards. The int or float in the variant also selects the typed
    // getter used for the check.
    std::vector<std::pair<const char*, Stored>> stored;
    const char* row = nullptr;  // the stepper row whose label changes
    const char* shown = nullptr;
  };
  // The steppers differ at their ends. Tap area and quality wrap around (2 up gives 0), while
  // sensitivity stops: 9.95 plus 0.1 is held to 10, and 0.55 less 0.1 to 0.5. Delay moves by 50
  // and may go below zero. Note direction is not a plain step: 0 and 2 both go to 1, and 1 goes to
  // 0. The two sound switches also write a volume key, and switching on restores a fixed level,
  // 0.5 for effects and 0.3 for music.
  const Case cases[] = {
      {"tap area down from LOW wraps", {{"tap_area_position", 0}}, &SettingController::OnMinusTapAreaPosition,
       {{"tap_area_position", 2}}, "TapArea", "HIGH"},
      {"tap area down from MEDIUM", {}, &SettingController::OnMinusTapAreaPosition, {{"tap_area_position", 0}},
       "TapArea", "LOW"},
      {"tap area up from HIGH wraps", {{"tap_area_position", 2}}, &SettingController::OnAddTapAreaPosition,
       {{"tap_area_position", 0}}, "TapArea", "LOW"},
      {"tap area up from MEDIUM", {}, &SettingController::OnAddTapAreaPosition, {{"tap_area_position", 2}},
       "TapArea", "HIGH"},
      {"sensitivity up stops at 10", {{"player_sensitivity", 9.95f}},
       &SettingController::OnAddSkipstoneePlayerSensitivity, {{"player_sensitivity", 10.0f}}, "Sensitivity", "10"},
      {"sensitivity down stops at 0.5", {{"player_sensitivity", 0.55f}},
       &SettingController::OnMinusSkipstonePlayerSensitivity, {{"player_sensitivity", 0.5f}}, "Sensitivity", "0.5"},
      {"sensitivity up from the default", {}, &SettingController::OnAddSkipstoneePlayerSensitivity,
       {{"player_sensitivity", 2.8f}}, "Sensitivity", "2.8"},
      {"delay down goes negative", {}, &SettingController::OnMinusDelayTime, {{"timeNoteDelay", -50.0f}}, "Delay",
       "-50ms"},
      {"delay up", {{"timeNoteDelay", 100.0f}}, &SettingController::OnAddDelayTime, {{"timeNoteDelay", 150.0f}},
       "Delay", "150ms"},
      {"quality up wraps to the first level", {}, &SettingController::OnAddQuality, {{"setting_quality", 0}},
       "Quality", "Low"},
      {"quality down from the first level wraps", {{"setting_quality", 0}}, &SettingController::OnMinusQuality,
       {{"setting_quality", 2}}, "Quality", "High"},
      {"note direction 0", {{"currentNoteDirection", 0}}, &SettingController::OnNoteDirectionClick,
       {{"currentNoteDirection", 1}}},
      {"note direction 1", {{"currentNoteDirection", 1}}, &SettingController::OnNoteDirectionClick,
       {{"currentNoteDirection", 0}}},
      {"note direction 2", {{"currentNoteDirection", 2}}, &SettingController::OnNoteDirectionClick,
       {{"currentNoteDirection", 1}}},
      {"sound effects off", {}, &SettingController::OnSfxClick, {{"isSfxOn", 0}, {"SFX_VOLUME_KEY", 0.0f}}},
      {"sound effects on", {{"isSfxOn", 0}}, &SettingController::OnSfxClick, {{"isSfxOn", 1}, {"SFX_VOLUME_KEY", 0.5f}}},
      {"music off", {}, &SettingController::OnBgMusicClick, {{"isBgMusicOn", 0}, {"MUSIC_VOLUME_KEY", 0.0f}}},
      {"music on", {{"isBgMusicOn", 0}}, &SettingController::OnBgMusicClick,
       {{"isBgMusicOn", 1}, {"MUSIC_VOLUME_KEY", 0.3f}}},
      {"vibration", {}, &SettingController::OnVibrationClick, {{"isVibration", 0}}},
      {"opponent notes", {}, &SettingController::OnDisPlayOpNoteClick, {{"isDisplayOpNote", 0}}},
      {"ratings", {}, &SettingController::OnShowRatingClick, {{"is_show_rating", 0}}},
      {"combo", {}, &SettingController::OnShowComboClick, {{"is_show_combo", 0}}},
      {"note splash", {}, &SettingController::OnShowNoteSplashClick, {{"is_show_note_splash", 0}}},
      {"flash light", {}, &SettingController::OnShowFlashLightClick, {{"IsFlashLightEnable", 0}}},
      {"fps counter", {}, &SettingController::OnShowFPSClick, {{"is_show_fps", 0}}},
      {"song length", {}, &SettingController::OnShowSongLengthClick, {{"is_show_song_length", 0}}},
      {"hud", {}, &SettingController::OnShowHUDClick, {{"is_show_hud", 0}}},
      {"gun sounds", {}, &SettingController::OnGunSFXClick, {{"isGunSFXOn", 0}}},
      {"gun sounds back on", {{"isGunSFXOn", 0}}, &SettingController::OnGunSFXClick, {{"isGunSFXOn", 1}}},
  };
  // Picks the setter by the type held in the variant, so each preference is stored as the type its
  // getter asks for.
  auto put = [](const char* key, const Stored& v) {
    if (auto* i = std::get_if<int>(&v))
      Store().SetInt(key, *i);
    else
      Store().SetFloat(key, std::get<float>(v));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::HeadlessEngine app;
    // Must run before BuildPanel, or the screen would start from the defaults and the step would
    // be taken from the wrong value.
    for (auto& [key, value] : c.before) put(key, value);
    SettingController* screen = BuildPanel(app);
    ASSERT_NE(screen, nullptr);
    // Remembered before the handler runs, since some rows start with sound effects off and the box
    // then starts the other way.
    const bool boxShownOn = Part(screen, "SFX/On")->gameObject()->activeSelf();
    (screen->*c.handler)();
    for (auto& [key, value] : c.stored) {
      // The fallback of -99 is no row's expected value, so a handler that never wrote its key
      // fails instead of matching a default.
      if (auto* i = std::get_if<int>(&value)) {
        EXPECT_EQ(Store().GetInt(key, -99), *i) << key;
      } else {
        EXPECT_FLOAT_EQ(Store().GetFloat(key, -99), std::get<float>(value)) << key;
      }
    }
    // Switch rows have no stepper label, so there is nothing to compare for them.
    if (c.row) {
      EXPECT_EQ(LabelOf(screen, c.row), c.shown);
    }
    EXPECT_EQ(Part(screen, "SFX/On")->gameObject()->activeSelf(), boxShownOn)
        << "handlers leave the check boxes alone: the tap toggles them";
  }
}

TEST(SettingControllerTest, TapAreaSettingsMapToTheHitLineHeights) {
  struct Case {
    int setting;
    float height;
    const char* shown;
  };
  // Each setting raises the line by one unit: 0 gives -3.9, 1 gives -2.9, 2 gives -1.9. Height and
  // label must agree for a bad value as well, or the player would read one position and tap at
  // another.
  const Case cases[] = {{0, -3.9f, "LOW"}, {1, -2.9f, "MEDIUM"}, {2, -1.9f, "HIGH"},
                        {7, -3.9f, "LOW"}, {-1, -3.9f, "LOW"}};  // out of range: the LOW position
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    engine::testing::HeadlessEngine app;
    // Stored directly because the handlers wrap and so cannot produce 7 or -1.
    Store().SetInt("tap_area_position", c.setting);
    EXPECT_FLOAT_EQ(SettingController::TapAreaPosition(), c.height);
    EXPECT_EQ(LabelOf(BuildPanel(app), "TapArea"), c.shown);
  }
}

TEST(SettingControllerTest, FrameRateChoicesFollowTheScreen) {
  struct Case {
    const char* name;
    std::vector<int> refreshRates;
    std::optional<int> storedFps;
    std::vector<int> choices;
    // Position of the current rate in the choices, or -1 when the stored rate is not among them.
    int index;
    int afterIncrease;
    int afterDecrease;
  };
  // 30 is offered even though no screen here lists it. With 120 Hz the index is 2, so up wraps to
  // 30 and down gives 60. With two choices both directions lead from 60 to 30. A stored 90 on a 60
  // Hz screen has index -1: up moves to index 0, which is 30, and down wraps to the last choice,
  // 60.
  const Case cases[] = {
      {"120 Hz", {60, 120}, std::nullopt, {30, 60, 120}, 2, 30, 60},
      {"60 Hz", {60}, std::nullopt, {30, 60}, 1, 30, 30},
      {"a stored rate the screen lacks", {60}, 90, {30, 60}, -1, 30, 60},
  };
  for (const Case& c : cases) {
    // A fresh engine and screen for each direction, so the second step does not start from the
    // result of the first.
    for (bool increase : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (increase ? " up" : " down"));
      engine::testing::HeadlessEngine app;
      // Removes whatever the engine lists by itself, since one extra rate would change the
      // choices.
      engine::Platform::Get().resolutions.clear();
      for (int hz : c.refreshRates) engine::Platform::Get().resolutions.push_back({540, 960, hz});
      // Without a stored rate the key stays absent and the current rate is the screen's fastest.
      if (c.storedFps) Store().SetInt("setting_fps", *c.storedFps);
      SettingController* screen = BuildPanel(app);
      EXPECT_EQ(screen->fpsChoices, c.choices);
      EXPECT_EQ(screen->fpsIndex, c.index);

      increase ? screen->OnIncreaseFPS() : screen->OnDecreaseFPS();
      const int expected = increase ? c.afterIncrease : c.afterDecrease;
      // The new rate has to reach three places at once: the store for the next run, the engine for
      // this one, and the label.
      EXPECT_EQ(Store().GetInt("setting_fps", -1), expected);
      EXPECT_EQ(engine::Application::targetFrameRate(), expected);
      EXPECT_EQ(LabelOf(screen, "FPS"), std::to_string(expected));
    }
  }
}

TEST(SettingControllerTest, WithoutResolutionsTheFrameRateIsLeftAlone) {
  engine::testing::HeadlessEngine app;
  engine::Platform::Get().resolutions.clear();
  // 45 is no rate the settings would pick, so finding it unchanged proves that SetFPS did not
  // touch it.
  engine::Application::set_targetFrameRate(45);
  EXPECT_EQ(SettingController::maxFPS(), -1);
  // -1 stands for "no rate known" and must not be passed on to the engine as a target.
  EXPECT_EQ(SettingController::FPS(), -1);
  SettingController::SetFPS();
  EXPECT_EQ(engine::Application::targetFrameRate(), 45);

  // Nothing was cached while no rate was listed.
  engine::Platform::Get().resolutions = {{540, 960, 144}};
  // The earlier -1 was not remembered, so a rate listed later is still picked up. Once a real
  // maximum is found it stays, and the change to 60 below has no effect.
  EXPECT_EQ(SettingController::maxFPS(), 144);
  engine::Platform::Get().resolutions = {{540, 960, 60}};
  EXPECT_EQ(SettingController::maxFPS(), 144) << "computed once per world";
}

TEST(SettingControllerTest, TheHudSwitchHidesItsPartsWithoutTouchingTheirSwitches) {
  engine::testing::HeadlessEngine app;
  // Turns off the overall switch alone; the separate switches have no stored value and so count as
  // on.
  Store().SetInt("is_show_hud", 0);
  EXPECT_FALSE(SettingController::IsShowComboStatus());
  EXPECT_FALSE(SettingController::IsShowFPSStatus());
  EXPECT_FALSE(SettingController::IsShowSongLengthStatus());
  EXPECT_FALSE(SettingController::IsShowRatingStatus());
  // With a fallback of 1 this passes for an absent key or a stored 1, and fails if hiding the HUD
  // had written 0 to the combo switch.
  EXPECT_EQ(Store().GetInt("is_show_combo", 1), 1);
  EXPECT_TRUE(SettingController::IsShowCombo());

  // Turning the HUD back on restores the parts as the player had them, which works because their
  // own switches were never changed.
  SettingController::set_IsShowHUD(true);
  EXPECT_TRUE(SettingController::IsShowComboStatus());
  // With the HUD on, a part follows its own switch: the rating goes and the song length stays. A
  // status is thus true when both the HUD and the part are on.
  SettingController::set_IsShowRating(false);
  EXPECT_FALSE(SettingController::IsShowRatingStatus());
  EXPECT_TRUE(SettingController::IsShowSongLengthStatus());
}

TEST(SettingControllerTest, ApplySettingSetsHapticsQualityAndFrameRate) {
  engine::testing::HeadlessEngine app;
  // Raw writes, which by themselves change nothing in the engine; ApplySetting is what carries
  // them over.
  Store().SetInt("isVibration", 0);
  Store().SetInt("setting_quality", 0);
  Store().SetInt("setting_fps", 30);
  SettingController::ApplySetting();
  EXPECT_FALSE(engine::Haptics::enabled());
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);

  // A stored level the engine does not have is clamped to its levels.
  Store().SetInt("setting_quality", 9);
  SettingController::ApplySetting();
  // 9 becomes 2, the highest level, so a bad stored value costs no more than a wrong quality
  // choice.
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
}

TEST(SettingControllerTest, TheVibrationHandlerSwitchesHaptics) {
  engine::testing::HeadlessEngine app;
  SettingController* screen = BuildPanel(app);
  // Vibration starts on by default, so the first tap turns it off and the second on again. The
  // engine has to follow at once, without a call to ApplySetting.
  screen->OnVibrationClick();
  EXPECT_FALSE(engine::Haptics::enabled());
  screen->OnVibrationClick();
  EXPECT_TRUE(engine::Haptics::enabled());
}

TEST(SettingControllerTest, AnOutOfRangeQualityIsShownClamped) {
  engine::testing::HeadlessEngine app;
  Store().SetInt("setting_quality", 9);
  // The label picks its text by level, so the stored 9 has to be brought down to 2 first; it then
  // reads the same as the level ApplySetting uses.
  EXPECT_EQ(LabelOf(BuildPanel(app), "Quality"), "High");
}

TEST(SettingControllerTest, ClearDataDeletesEveryKey) {
  engine::testing::HeadlessEngine app;
  SettingController* screen = BuildPanel(app);
  // Coins and the player's name are no settings, yet they go too: the handler empties the whole
  // preference store, not just the keys this screen owns.
  Store().SetInt("PlayerCoin", 500);
  Store().SetString("PlayerNameKey", "me");
  Store().SetFloat("timeNoteDelay", 50);
  screen->OnClearData();
  EXPECT_TRUE(Store().Keys().empty());
}

TEST(SettingControllerTest, ClearingCachedAssetsToastsTheOutcome) {
  engine::testing::HeadlessEngine app;
  SettingController* screen = BuildPanel(app);
  // Without a holder the outcome cannot be shown; that is logged as an error and the handler still
  // returns normally.
  screen->OClearCachedDataButtonClicked();
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, "Can not find toast holder. Please add one"), 1)
      << "no holder in this scene";

  UiTemplates::Register();
  auto* holder = engine::GameObject::New("Toasts")->AddComponent<ToastHolder>();
  // This level is given no song catalogue. Having nothing to delete counts as success.
  engine::GameObject::New("Play state")->AddComponent<LevelController>();
  screen->OClearCachedDataButtonClicked();
  // Asserted before GetChild(0), and also shows that the first attempt left no toast waiting.
  ASSERT_EQ(holder->transform()->childCount(), 1);
  Toast* toast = holder->transform()->GetChild(0)->gameObject()->GetComponent<Toast>();
  ASSERT_NE(toast, nullptr);
  ASSERT_TRUE(toast->label);
  EXPECT_EQ(toast->label->text, "All cached assets are cleared successfully!");
}

TEST(SettingControllerTest, ClearingCachedAssetsThatCannotAllGoToastsTheFailure) {
  engine::testing::HeadlessEngine app;
  SettingController* screen = BuildPanel(app);
  UiTemplates::Register();
  auto* holder = engine::GameObject::New("Toasts")->AddComponent<ToastHolder>();
  auto* level = engine::GameObject::New("Play state")->AddComponent<LevelController>();
  // One song that is downloaded, not shipped with the build, and that has an address for one
  // difficulty, so the clearing has a bundle to look for. Its id is also the name of the path
  // blocked below.
  level->songData = SongData::FromJson(nlohmann::json::parse(R"({"listSong": [{"id": "stuck",
      "isIncludeInBuild": false,
      "songUrlCollection": {"songUrls": [{"difficultMode": 1, "assetUrl": "http://h/a"}]}}]})"));
  // If the catalogue failed to parse there would be nothing to clear, and the test would meet the
  // success toast for the wrong reason.
  ASSERT_TRUE(level->songData);
  // A folder where the song's bundle file would be: the file store deletes
  // only files, so this fails for any user, root included.
  const std::filesystem::path blocked = engine::AppPaths::persistentDataPath() / "bundles" / "stuck";
  // The inner folder keeps the blocked path from being empty, as a plain remove call can delete an
  // empty directory.
  std::filesystem::create_directories(blocked / "inside");

  screen->OClearCachedDataButtonClicked();
  ASSERT_EQ(holder->transform()->childCount(), 1);
  Toast* toast = holder->transform()->GetChild(0)->gameObject()->GetComponent<Toast>();
  ASSERT_TRUE(toast && toast->label);
  EXPECT_EQ(toast->label->text, "Could not clear all cached assets, please try again later!");
  // The failure must not be got round by deleting the tree: what stands in the way is left as it
  // was.
  EXPECT_TRUE(std::filesystem::exists(blocked / "inside")) << "nothing but files is deleted";
}

// A Setting switch built as a scene builder would: its key set before Awake.
Setting* MakeSwitch(engine::testing::HeadlessEngine& app, const char* key) {
  // Holds the component's hooks until the lambda returns. Awake then finds the key and both the
  // "On" and "Off" objects; run earlier, it would load under no key and have nothing to show or
  // hide.
  return app.world().BuildWithHooksHeld([&] {
    engine::GameObject* go = engine::GameObject::New("Sound switch");
    auto* setting = go->AddComponent<Setting>();
    setting->settingName = key;
    setting->on = engine::GameObject::New("On", go->transform());
    setting->off = engine::GameObject::New("Off", go->transform());
    return setting;
  });
}

TEST(SettingTest, ChangeSettingStoresTheStateAndSwitchesTheMusicGroup) {
  engine::testing::HeadlessEngine app;
  Setting* sound = MakeSwitch(app, "Sound");
  // Nothing is stored under the key yet, and a missing value reads as on.
  EXPECT_TRUE(sound->isOn);
  EXPECT_TRUE(sound->on->activeSelf());
  EXPECT_FALSE(sound->off->activeSelf());

  auto& mixer = app.world().Service<engine::AudioMixer>();
  // Starts at 1, which is neither of the expected levels, so a value the mixer did not fill in
  // cannot pass.
  float db = 1;
  sound->ChangeSetting();
  EXPECT_EQ(Store().GetInt("Sound", -1), 0);
  EXPECT_FALSE(sound->on->activeSelf());
  EXPECT_TRUE(sound->off->activeSelf());
  ASSERT_TRUE(mixer.GetFloat("Music Volume", &db));
  // Off is a very low level, -80 dB, and on is 0 dB, the unchanged level. The mixer works in
  // decibels, so 0 here does not mean silence.
  EXPECT_EQ(db, -80.0f);

  sound->ChangeSetting();
  EXPECT_EQ(Store().GetInt("Sound", -1), 1);
  ASSERT_TRUE(mixer.GetFloat("Music Volume", &db));
  EXPECT_EQ(db, 0.0f);
}

TEST(SettingTest, OnlyAStoredOneReadsAsOn) {
  // A plain truth test would read 2 and -1 as on. The switch compares with 1, so any of these
  // three stored values shows the "Off" object.
  for (int stored : {0, 2, -1}) {
    SCOPED_TRACE(stored);
    engine::testing::HeadlessEngine app;
    Store().SetInt("Sound", stored);
    Setting* sound = MakeSwitch(app, "Sound");
    EXPECT_FALSE(sound->isOn);
    EXPECT_TRUE(sound->off->activeSelf());
    EXPECT_FALSE(sound->on->activeSelf());
  }
}

// Records the layout calls the settings screen makes on a running game.
class RecordingGameController : public GameController {
  ENGINE_COMPONENT(RecordingGameController)

 public:
  // Chooses the answer of IsHasNoteDownToUp, and with it whether the game follows the tap-area
  // setting.
  bool notesUp = false;
  // Number of times the layout was reloaded, whoever asked for it.
  int loadConfigs = 0;
  std::vector<float> tapAreaMoves;
  std::vector<float> boxMoves;

  // Replaces the game's own check, so no song with rising notes has to be loaded.
  bool IsHasNoteDownToUp() override { return notesUp; }
  void LoadConfig() override {
    ++loadConfigs;
    // Counts and then runs the real method, because the tests also read the tapAreaPositionY that
    // it works out.
    GameController::LoadConfig();
  }
  // Records the argument without calling the base class, so nothing is moved. The same goes for
  // the box below, whose argument is a signed distance.
  void UpdateTapAreaPosition(float duration) override { tapAreaMoves.push_back(duration); }
  void UpdateBoxPosition(float distance) override { boxMoves.push_back(distance); }
};

RecordingGameController* StartGame(bool notesUp) {
  engine::GameObject* go = engine::GameObject::New("Game");
  auto* game = go->AddComponent<RecordingGameController>();
  // Set before the game is handed to GameStatic, so whoever finds it there already sees the right
  // note direction.
  game->notesUp = notesUp;
  // This is how the rest of the game finds the running controller. The tests call StartGame before
  // BuildPanel, so the game is there when the screen starts.
  go->AddComponent<GameStatic>()->gameController = game;
  return game;
}

TEST(SettingControllerTest, TheTapAreaOfARunningGameFollowsTheSetting) {
  engine::testing::HeadlessEngine app;
  RecordingGameController* game = StartGame(/*notesUp=*/false);
  SettingController* screen = BuildPanel(app);
  // Building the screen alone applies the setting once: one reload, one tap-area move of 0.5, and
  // no box move, as there is no earlier position to measure from.
  EXPECT_EQ(game->loadConfigs, 1);
  EXPECT_EQ(game->tapAreaMoves, std::vector<float>{0.5f});
  EXPECT_TRUE(game->boxMoves.empty()) << "nothing applied before the screen started";
  EXPECT_FLOAT_EQ(game->tapAreaPositionY, -2.9f);

  screen->OnAddTapAreaPosition();  // MEDIUM -> HIGH
  EXPECT_EQ(game->loadConfigs, 2);
  EXPECT_FLOAT_EQ(game->tapAreaPositionY, -1.9f);
  ASSERT_EQ(game->boxMoves.size(), 1u);
  // The box moves by the difference between the heights: -1.9 less -2.9 is 1. Float subtraction
  // does not give exactly 1, hence the tolerance.
  EXPECT_NEAR(game->boxMoves[0], 1.0f, 1e-5f);

  screen->OnAddTapAreaPosition();  // HIGH -> LOW
  ASSERT_EQ(game->boxMoves.size(), 2u);
  // The wrap from HIGH to LOW is one move down of two units, -3.9 less -1.9, and not two single
  // steps. The distance is taken from the last applied height, so each change has to update it.
  EXPECT_NEAR(game->boxMoves[1], -2.0f, 1e-5f);
}

TEST(SettingControllerTest, AGameWithRisingNotesKeepsItsTapArea) {
  engine::testing::HeadlessEngine app;
  RecordingGameController* game = StartGame(/*notesUp=*/true);
  SettingController* screen = BuildPanel(app);
  // One step each way, so neither handler may reach a game whose notes rise. Starting the screen
  // may not either, or the counts below would not be zero.
  screen->OnAddTapAreaPosition();
  screen->OnMinusTapAreaPosition();
  EXPECT_EQ(game->loadConfigs, 0);
  EXPECT_TRUE(game->tapAreaMoves.empty());
  EXPECT_TRUE(game->boxMoves.empty());
}

// Only a game that lives follows the tap area: a world without one, or whose
// game is gone, moves nothing, and the screen still changes the setting.
TEST(SettingControllerTest, TheTapAreaReachesAGameOnlyWhileItLives) {
  engine::testing::HeadlessEngine app;
  // The callback is the only link from the setting to the game, so its being empty is how the
  // screen knows there is no one to tell.
  EXPECT_FALSE(SettingController::onTapAreaPositionChange) << "no game in this world";
  RecordingGameController* game = StartGame(/*notesUp=*/false);
  EXPECT_TRUE(SettingController::onTapAreaPositionChange) << "set by the game as it comes to life";
  // Destroyed at once, so the callback must be gone by the next line. If it stayed, a later tap
  // would call into a deleted game.
  engine::DestroyImmediate(game->gameObject());
  EXPECT_FALSE(SettingController::onTapAreaPositionChange) << "cleared as it goes";

  SettingController* screen = BuildPanel(app);
  // Steps with no callback set: the handler must check for that before calling, and still store
  // the choice and redraw the label.
  screen->OnAddTapAreaPosition();  // MEDIUM -> HIGH
  EXPECT_EQ(SettingController::TapAreaPositionSetting(), 2);
  EXPECT_EQ(LabelOf(screen, "TapArea"), "HIGH");
}

TEST(SettingControllerTest, RisingNotesUseTheFixedNoteUpLine) {
  engine::testing::HeadlessEngine app;
  RecordingGameController* game = StartGame(/*notesUp=*/true);
  // HIGH would put the line at -1.9. The fixed line for rising notes is -2.9, the same height as
  // MEDIUM, so the default setting could not tell the two apart.
  Store().SetInt("tap_area_position", 2);
  // Called directly, with no settings screen, so the result comes from the game's own loading.
  game->LoadConfig();
  EXPECT_FLOAT_EQ(game->tapAreaPositionY, -2.9f);
}

}  // namespace

// The remote default of the tap-area setting picks the line for a player
// who never changed it; a stored choice wins over it.
TEST(SettingController, TheRemoteTapAreaDefaultPicksTheLineUntilThePlayerChooses) {
  engine::testing::HeadlessEngine app;
  // Changes the default without storing anything, as a remote value would: HIGH, and so the line
  // at -1.9, replaces the usual MEDIUM.
  GameConstants::TAPPOSSET = 2;
  EXPECT_EQ(SettingController::TapAreaPositionSetting(), 2);
  EXPECT_FLOAT_EQ(SettingController::TapAreaPosition(), -1.9f);
  // The choice stored here is 0, the lowest setting. It must count as a choice and not as "nothing
  // stored", or the remote 2 would win again and the line would stay at -1.9.
  SettingController::set_TapAreaPositionSetting(0);
  EXPECT_FLOAT_EQ(SettingController::TapAreaPosition(), -3.9f);
}
