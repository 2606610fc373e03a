// The "SettingsPanel" template wired end to end: scripted touches change the
// stored settings, the engine and the shown labels, and a later run on the
// same data folder shows and applies the same states.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "engine/platform/Platform.h"
#include "engine/services/Haptics.h"
#include "engine/store/AppPaths.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/RectTransformUtility.h"

using engine::PreferenceStore;
using settings_test::BuildPanel;
using settings_test::LabelOf;
using settings_test::Part;

namespace {

void TapOn(engine::testing::HeadlessEngine& app, SettingController* screen, std::string_view path) {
  engine::Transform* t = Part(screen, path);
  ASSERT_NE(t, nullptr);
  // The point is taken from the part's own place and sent to the screen, so whatever lies there
  // gets the touch. On the overlay canvas units are pixels, so the position needs no conversion.
  const engine::Vec3 at = t->position();
  app.Tap({at.x, at.y});
}

// Both children are read so that a box showing neither or both marks fails: for on = false, "On"
// must be inactive and "Off" active. The flags are the children's own, whatever their parents'
// state. Both children must exist, as the lookups are used directly.
bool Shows(SettingController* screen, std::string_view box, bool on) {
  return Part(screen, std::string(box) + "/On")->gameObject()->activeSelf() == on &&
         Part(screen, std::string(box) + "/Off")->gameObject()->activeSelf() == !on;
}

// Gives a test a fresh folder that outlives the engines made by Run, so two runs inside one test
// share their stored data while separate tests share none.
class SettingsPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/settings-panel-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  // Runs after the test body has returned, so the engine it held is already destroyed when the
  // folder goes.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A run of the game on this test's data folder, with a 60 Hz screen.
  std::unique_ptr<engine::testing::HeadlessEngine> Run() {
    auto app = std::make_unique<engine::testing::HeadlessEngine>();
    // Set after the engine is made and before the caller touches the store or builds the panel, so
    // this folder is the one they use.
    engine::AppPaths::SetPersistentDataPath(folder_);
    return app;
  }

  std::filesystem::path folder_;
};

TEST_F(SettingsPanelTest, TouchesChangeTheSettingsAndALaterRunShowsAndAppliesThem) {
  {
    // The block destroys this engine at its end, so the second run below has to get its values
    // from the folder and not from live objects.
    auto app = Run();
    SettingController* screen = BuildPanel(*app);
    ASSERT_NE(screen, nullptr);
    // Fixes the starting states; without them the changed values below would not prove that the
    // taps did anything.
    ASSERT_TRUE(Shows(screen, "SFX", true));
    ASSERT_EQ(LabelOf(screen, "FPS"), "60");

    TapOn(*app, screen, "SFX");
    TapOn(*app, screen, "Vibration");
    TapOn(*app, screen, "TapArea/Plus");
    // Plus takes 60 to 30, which the second run finds at index 0: the stepper goes round instead
    // of stopping at 60.
    TapOn(*app, screen, "FPS/Plus");
    TapOn(*app, screen, "Quality/Minus");

    PreferenceStore& store = PreferenceStore::Default();
    // The default of -1 is not an expected value here, so a key that was never written fails the
    // check.
    EXPECT_EQ(store.GetInt("isSfxOn", -1), 0);
    // One tap on SFX writes two keys, the flag and a volume of 0.
    EXPECT_EQ(store.GetFloat("SFX_VOLUME_KEY", -1), 0.0f);
    EXPECT_EQ(store.GetInt("isVibration", -1), 0);
    EXPECT_EQ(store.GetInt("tap_area_position", -1), 2);
    EXPECT_EQ(store.GetInt("setting_fps", -1), 30);
    EXPECT_EQ(store.GetInt("setting_quality", -1), 1);
    EXPECT_TRUE(Shows(screen, "SFX", false));
    EXPECT_TRUE(Shows(screen, "Vibration", false));
    // Music was not tapped, so it shows that a tap leaves its neighbours alone.
    EXPECT_TRUE(Shows(screen, "Music", true));
    EXPECT_EQ(LabelOf(screen, "TapArea"), "HIGH");
    EXPECT_EQ(LabelOf(screen, "FPS"), "30");
    EXPECT_EQ(LabelOf(screen, "Quality"), "Medium");
    // The engine follows at once, with no ApplySetting call in this run.
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_FALSE(engine::Haptics::enabled());

    // The debug panel is hidden, so the spot of its button deletes nothing.
    TapOn(*app, screen, SettingsPanel::kClearDataButton);
    // Had the data been cleared, the key would be missing and this would read -1.
    EXPECT_EQ(store.GetInt("isSfxOn", -1), 0);
  }

  auto app = Run();
  ASSERT_EQ(engine::Application::targetFrameRate(), 60) << "a new run starts from the engine's defaults";
  ASSERT_TRUE(engine::Haptics::enabled());
  // Called before a panel exists in this run: stored settings reach the engine without the screen
  // being built.
  SettingController::ApplySetting();
  EXPECT_FALSE(engine::Haptics::enabled());
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);

  SettingController* screen = BuildPanel(*app);
  EXPECT_TRUE(Shows(screen, "SFX", false));
  EXPECT_TRUE(Shows(screen, "Vibration", false));
  EXPECT_TRUE(Shows(screen, "GunSFX", true));
  EXPECT_EQ(LabelOf(screen, "TapArea"), "HIGH");
  EXPECT_EQ(LabelOf(screen, "FPS"), "30");
  EXPECT_EQ(screen->fpsIndex, 0);
  EXPECT_EQ(LabelOf(screen, "Quality"), "Medium");
}

TEST_F(SettingsPanelTest, EveryCheckBoxTogglesItselfAndItsSetting) {
  struct Box {
    const char* name;
    const char* key;
  };
  const Box boxes[] = {
      {"SFX", "isSfxOn"},
      {"Music", "isBgMusicOn"},
      {"Vibration", "isVibration"},
      {"OpponentNote", "isDisplayOpNote"},
      {"ShowRating", "is_show_rating"},
      {"ShowCombo", "is_show_combo"},
      {"ShowNoteSplash", "is_show_note_splash"},
      {"ShowFlashLight", "IsFlashLightEnable"},
      {"ShowFPS", "is_show_fps"},
      {"ShowSongLength", "is_show_song_length"},
      {"ShowHUD", "is_show_hud"},
      {"GunSFX", "isGunSFXOn"},
  };
  auto app = Run();
  SettingController* screen = BuildPanel(*app);
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    TapOn(*app, screen, b.name);
    // The first tap stores 0, so on this fresh folder a box with no stored value counts as on. The
    // second tap must bring it back to 1.
    EXPECT_EQ(PreferenceStore::Default().GetInt(b.key, -1), 0);
    EXPECT_TRUE(Shows(screen, b.name, false));
    TapOn(*app, screen, b.name);
    EXPECT_EQ(PreferenceStore::Default().GetInt(b.key, -1), 1);
    EXPECT_TRUE(Shows(screen, b.name, true));
  }
}

// Every part a player reads or presses lies whole on the 540 x 960 screen
// and none lies over another; the developer row's button (hidden) has a
// place of its own too, so a tap there reaches nothing else.
TEST_F(SettingsPanelTest, EveryRowFitsTheScreenWithNoPartOverAnother) {
  auto app = Run();
  SettingController* screen = BuildPanel(*app);
  ASSERT_NE(screen, nullptr);
  std::vector<std::string> parts = {"Title", std::string(SettingsPanel::kCloseButton),
                                    std::string(SettingsPanel::kNoteDirectionButton),
                                    std::string(SettingsPanel::kClearCacheButton),
                                    std::string(SettingsPanel::kClearDataButton)};
  for (std::string_view box : SettingsPanel::kCheckBoxNames) parts.emplace_back(box);
  for (std::string_view row : SettingsPanel::kStepperNames)
    for (const char* part : {"/Title", "/Minus", "/Value", "/Plus"}) parts.push_back(std::string(row) + part);
  const engine::Rect whole{0, 0, 540, 960};
  std::vector<engine::Rect> rects;
  for (const std::string& part : parts) {
    engine::Transform* t = Part(screen, part);
    ASSERT_NE(t, nullptr);
    const engine::Rect r = engine::RectTransformUtility::ScreenRect(t->gameObject()->rectTransform());
    // The width check matters to the overlap test below as well: a collapsed part could pass there
    // without having a place of its own.
    EXPECT_TRUE(r.width > 0 && whole.Contains({r.xMin(), r.yMin()}) && whole.Contains({r.xMax(), r.yMax()})) << part;
    rects.push_back(r);
  }
  // Starting at i + 1 compares each pair once and never a part with itself.
  for (size_t i = 0; i < rects.size(); ++i)
    for (size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(rects[i].Overlaps(rects[j])) << parts[i] << " / " << parts[j];
}

}  // namespace
