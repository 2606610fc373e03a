// The shooting song list's gun panel over the shipped gun configuration:
// the opening gun, wrap-around steps, the rewarded switch, an unknown
// stored gun, an empty list, and GunsConfig's lookup rule.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PlayStateFixture.h"
#include "app/SceneFlowFixture.h"
#include "catalogue/TemplateObjects.h"
#include "cosmetics/GunsConfig.h"
#include "cosmetics/SelectGunController.h"
#include "engine/core/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/shooting/GunContent.h"
#include "save/PlayerDataPrefs.h"
#include "select/SongListScene.h"

namespace {

// Opens the gun panel of the shooting song list, presses its buttons and checks the gun shown, the
// guide text, the select button and the stored gun id. The fixture registers the scene and the gun
// content, EnterList loads the scene and finds the panel, and Press invokes a button by its path.
// Tests that need an ad call StartAds, which sets the outcome before the ads manager is made. The
// panel's copies are built by Show, so a changed configuration or stored gun has to be in place
// before it.
constexpr const char* kSelected = "You are selected this gun!";
constexpr const char* kTry = "Watch an ads to try this gun!";

class GunSelectTest : public scene_flow_test::SceneFlowWorld {
 protected:
  void SetUp() override {
    SceneFlowWorld::SetUp();
    // Ad results do not come from a worker thread here, so a test can wait for them by running
    // frames.
    ads->set_deliverFromWorkerThread(false);
    GunContent::Register();
    SongListScene::Register();
    play_state_test::MakePlayState(play_state_test::MakeWeeks(1, 2));
  }
  // The shooting list with its gun panel found (still hidden).
  void EnterList() {
    ASSERT_TRUE(app.LoadScene("LevelSelectShottingGame"));
    app.RunFrames(3);
    // The argument true includes inactive objects; the panel starts hidden and would not be found
    // without it.
    panel = engine::FindObjectOfType<SelectGunController>(true);
    ASSERT_NE(panel, nullptr);
  }
  // "Guns" opens the panel and so sits beside it, under the same parent; the other paths are
  // looked up inside the panel.
  void Press(const std::string& path) {
    engine::Transform* button = path == "Guns" ? panel->transform()->parent()->Find("Guns")
                                               : panel->transform()->Find(path);
    ASSERT_NE(button, nullptr) << path;
    button->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  }
  // With both flags false the ad loads and is watched to its end. All three kinds get the same
  // behaviour, so the outcome does not depend on which kind is shown.
  void StartAds(bool fail = false, bool skip = false) {
    engine::LocalAdBehaviour behaviour;
    behaviour.failToLoad = fail;
    behaviour.closeEarly = skip;
    for (engine::AdKind kind :
         {engine::AdKind::Rewarded, engine::AdKind::RewardedInterstitial, engine::AdKind::Interstitial})
      ads->Configure(kind, behaviour);
    // The manager is made after the behaviours are set, then the app runs on so that it can get
    // ready before a test presses Select.
    MakeAdsManager();
    app.RunFor(6);
  }
  // The names of the active gun copies.
  std::vector<std::string> ActiveGuns() const {
    std::vector<std::string> names;
    for (const auto& gun : panel->listGuns)
      if (gun && gun->activeSelf()) names.push_back(gun->name());
    return names;
  }
  bool SelectShown() const { return panel->btnSelectGun->activeSelf(); }
  std::string Guide() const { return panel->guideText->text; }

  SelectGunController* panel = nullptr;
};

TEST_F(GunSelectTest, TheGunsButtonOpensThePanelOnTheCurrentGun) {
  EnterList();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  Press("Guns");
  app.RunFrame();
  EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
  ASSERT_EQ(panel->listGuns.size(), 3u);
  EXPECT_EQ(panel->gunCount, 3);
  std::vector<std::string> names;
  for (const auto& gun : panel->listGuns) {
    names.push_back(gun->name());
    EXPECT_EQ(gun->transform()->parent(), panel->container.get());
    EXPECT_EQ(gun->transform()->localPosition(), engine::Vec3(0, 0, 0));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"gun-1", "gun-2", "gun-3"}));
  EXPECT_EQ(ActiveGuns(), (std::vector<std::string>{"gun-1"}));
  EXPECT_FALSE(SelectShown());
  EXPECT_EQ(Guide(), kSelected);

  Press("Close");
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  panel->Show();
  // Show runs a second time here; copies made again would give 6 children instead of 3.
  EXPECT_EQ(panel->listGuns.size(), 3u) << "the copies are made once";
  EXPECT_EQ(panel->container->childCount(), 3);
}

// Each step starts from the gun the step before it left: Previous from gun-1 wraps to gun-3, Next
// wraps back to gun-1, and two more reach gun-3 before the last one wraps again.
TEST_F(GunSelectTest, StepsWrapAroundBothWays) {
  EnterList();
  panel->Show();
  struct Step {
    const char* button;
    const char* shown;
    bool selected;
  } steps[] = {{"Previous", "gun-3", false}, {"Next", "gun-1", true}, {"Next", "gun-2", false},
               {"Next", "gun-3", false},     {"Next", "gun-1", true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.button) + " to " + s.shown);
    Press(s.button);
    EXPECT_EQ(ActiveGuns(), (std::vector<std::string>{s.shown}));
    // The select button is offered exactly when the shown gun is not the one in use.
    EXPECT_EQ(SelectShown(), !s.selected);
    EXPECT_EQ(Guide(), s.selected ? kSelected : kTry);
  }
}

struct AdCase {
  const char* name;
  bool fail, skip, switches;
};
class GunAd : public GunSelectTest, public ::testing::WithParamInterface<AdCase> {};

// Next shows gun-2 and Select asks for an ad to use it. Only the watched case may store gun-2;
// after a failed or skipped ad gun-1 stays in use and gun-2 is still on offer.
TEST_P(GunAd, OnlyAWatchedAdSwitchesTheGun) {
  const AdCase c = GetParam();
  StartAds(c.fail, c.skip);
  EnterList();
  panel->Show();
  Press("Next");
  Press("Select");
  app.RunFrames(30);
  const auto& store = engine::PreferenceStore::Default();
  EXPECT_EQ(PlayerDataPrefs::currentGunId(), c.switches ? "gun-2" : "gun-1");
  // currentGunId gives "gun-1" even with nothing stored, so the raw key is read too, to show that
  // a failed or skipped ad writes nothing.
  EXPECT_EQ(store.GetString("current_gun_id"), c.switches ? "gun-2" : "");
  EXPECT_EQ(SelectShown(), !c.switches);
  EXPECT_EQ(Guide(), c.switches ? kSelected : kTry);
  if (!c.switches) return;
  // After the switch the roles are reversed: gun-1 is now the one offered and gun-2 the one in
  // use.
  Press("Previous");
  EXPECT_EQ(Guide(), kTry) << "the earlier gun is offered again";
  EXPECT_TRUE(SelectShown());
  Press("Next");
  EXPECT_EQ(Guide(), kSelected);
  EXPECT_FALSE(SelectShown());
}
INSTANTIATE_TEST_SUITE_P(Outcomes, GunAd,
                         ::testing::Values(AdCase{"watched", false, false, true},
                                           AdCase{"failed", true, false, false},
                                           AdCase{"skipped", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunSelectTest, AnUnknownStoredGunShowsNoneUntilTheFirstStep) {
  engine::PreferenceStore::Default().SetString("current_gun_id", "gun-9");
  EnterList();
  // A marker text: if it is still there after Show, the panel did not write the guide for an
  // unknown gun.
  panel->guideText->text = "scene text";
  panel->Show();
  EXPECT_TRUE(ActiveGuns().empty());
  EXPECT_TRUE(SelectShown()) << "the button keeps its scene state";
  EXPECT_EQ(Guide(), "scene text");
  // The first step lands on gun-2, not gun-1, so the panel's position starts at the first gun even
  // though none is shown.
  Press("Next");
  EXPECT_EQ(ActiveGuns(), (std::vector<std::string>{"gun-2"}));
  EXPECT_EQ(Guide(), kTry);
}

TEST_F(GunSelectTest, WithNoGunTheButtonsDoNothing) {
  EnterList();
  // Swapped in before the first Show, which would otherwise make copies from the shipped
  // configuration.
  panel->gunsConfig = std::make_shared<GunsConfig>();
  // Ads are ready, so Select has no lack of an ad to blame: it must do nothing because there is no
  // gun.
  StartAds();
  panel->Show();
  for (const char* button : {"Next", "Previous", "Select"}) Press(button);
  app.RunFrames(30);
  EXPECT_TRUE(panel->listGuns.empty());
  EXPECT_EQ(panel->container->childCount(), 0);
  EXPECT_EQ(PlayerDataPrefs::currentGunId(), "gun-1");
  EXPECT_FALSE(engine::PreferenceStore::Default().HasKey("current_gun_id"));
}

TEST_F(GunSelectTest, GetGunByIdFallsBackToTheFirstOfTwoOrMoreOnly) {
  auto shipped = GunsConfig::Load();
  ASSERT_TRUE(shipped);
  ASSERT_EQ(shipped->listGuns.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(shipped->listGuns[i]->gunID, "gun-" + std::to_string(i + 1));
  GunsConfig one;
  // Holds only gun-2, so a fallback for a list of one would show up as gun-2 where null is
  // expected.
  one.listGuns = {shipped->listGuns[1]};
  const GunsConfig none;
  struct Case {
    const char* name;
    // A reference, so the three configurations must outlive the table; shipped keeps the first one
    // alive.
    const GunsConfig& config;
    const char* id;
    const char* found;  // nullptr: none
  } cases[] = {{"three, unknown", *shipped, "nope", "gun-1"}, {"three, known", *shipped, "gun-3", "gun-3"},
               {"one, unknown", one, "nope", nullptr},       {"one, known", one, "gun-2", "gun-2"},
               {"empty", none, "gun-1", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GunController* gun = c.config.GetGunByID(c.id);
    if (!c.found) {
      EXPECT_EQ(gun, nullptr);
    } else {
      ASSERT_NE(gun, nullptr);
      EXPECT_EQ(gun->gunID, c.found);
      EXPECT_TRUE(gun->gunTrans) << "every shipped gun has its model";
    }
  }
}

}  // namespace
