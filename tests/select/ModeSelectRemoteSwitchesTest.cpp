// The mode-select screen's mode buttons under their remote switches, and
// the force-update gate each visit attaches.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../app/PlayStateFixture.h"
#include "../app/SceneFlowFixture.h"
#include "../online/RecordingAnalytics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "online/FrcUpdt.h"
#include "select/ModeSelectScene.h"

using namespace scene_flow_test;

namespace {

// Each switched button under "Canvas/Modes" and its remote key.
const std::vector<std::pair<const char*, const char*>> kSwitchedButtons = {
    {"NoteUp", "ONOTEUP"},      {"TwoJiver", "OTWOJV"},          {"Challenge", "OCHALLEGE"},
    {"Skipstone", "OSKIPSTONE"}, {"Shotting", "OSHOOTINGG"},       {"CharacterTest", "OCHARTEST"},
    {"CharacterTestV2", "OCHARTEST2"}, {"Food", "FOOD_MODE"}, {"Landscape", "OFPLMODE"}};

// Fixture for the remote switches. A test writes preference texts first and then calls Open,
// because the buttons are checked only after the scene has been built from those texts.
class ModeSelectSwitches : public SceneFlowWorld {
 protected:
  void SetUp() override {
    SceneFlowWorld::SetUp();
    // Never ready, as without network: the cached text is the remote value.
    online_test::RecordingAnalytics::Install();
    ModeSelectScene::Register();
    RegisterFlowScene("Other");
    play_state_test::MakePlayState(play_state_test::MakeWeeks(2, 2));
  }
  // A failed ASSERT here returns from Open alone and not from the calling test. The extra frame
  // lets the new scene run once before its buttons are read.
  void Open() {
    ASSERT_TRUE(app.LoadScene("ModeSelect2"));
    app.RunFrame();
  }
  // A misspelled button name records a failure as well as returning false, so an EXPECT_FALSE on
  // it cannot pass unnoticed. A missing "Canvas/Modes" returns false without a failure of its own.
  // The button's own active flag is what counts.
  bool Shown(const std::string& button) {
    engine::GameObject* modes = engine::Find("Canvas/Modes");
    if (!modes) return false;
    engine::Transform* found = modes->transform()->Find(button);
    EXPECT_NE(found, nullptr) << button;
    return found && found->gameObject()->activeSelf();
  }
};

TEST_F(ModeSelectSwitches, WithoutRemoteValuesEveryButtonShows) {
  Open();
  for (const auto& [button, key] : kSwitchedButtons) EXPECT_TRUE(Shown(button)) << button;
  // StoryMode and FreePlay have no entry in kSwitchedButtons, so the loop does not cover them.
  EXPECT_TRUE(Shown("StoryMode"));
  EXPECT_TRUE(Shown("FreePlay"));
}

TEST_F(ModeSelectSwitches, EachButtonHidesByItsOwnSwitch) {
  for (const auto& [hidden, hiddenKey] : kSwitchedButtons) {
    SCOPED_TRACE(hidden);
    // Every key is cleared on each round. Otherwise the "0" written for the previous button would
    // still hide it, and two buttons would be missing instead of one.
    for (const auto& [button, key] : kSwitchedButtons) engine::PreferenceStore::Default().DeleteKey(key);
    engine::PreferenceStore::Default().SetString(hiddenKey, "0");
    Open();
    // The conversion to std::string makes this compare the names as text; two const char pointers
    // would be compared by address.
    for (const auto& [button, key] : kSwitchedButtons) EXPECT_EQ(Shown(button), button != std::string(hidden)) << button;
  }
}

// The remote run's values: two-player 0, challenge "abc" (not a number, so
// the default 1), note-up -3.
TEST_F(ModeSelectSwitches, TheRemoteRunsValuesHideTwoPlayerAndNoteUp) {
  engine::PreferenceStore::Default().SetString("OTWOJV", "0");
  engine::PreferenceStore::Default().SetString("OCHALLEGE", "abc");
  engine::PreferenceStore::Default().SetString("ONOTEUP", "-3");
  Open();
  EXPECT_FALSE(Shown("TwoJiver"));
  EXPECT_TRUE(Shown("Challenge"));
  EXPECT_FALSE(Shown("NoteUp"));
}

TEST_F(ModeSelectSwitches, EachVisitAttachesAGateThatSendsAndDrawsNothing) {
  engine::FakeWebTransport& http = app.UseFakeHttp();
  // Refs are kept instead of raw pointers because a Ref can still be tested after its object is
  // destroyed, when it turns false.
  std::vector<engine::Ref<FrcUpdt>> gates;
  for (int visit = 0; visit < 3; ++visit) {
    Open();
    const auto found = engine::FindObjectsOfType<FrcUpdt>();
    // One gate means both that this visit attached it once and that the previous visit left none
    // behind.
    ASSERT_EQ(found.size(), 1u) << "visit " << visit;
    FrcUpdt* gate = found[0];
    for (const auto& earlier : gates) EXPECT_FALSE(earlier) << "the earlier visit's gate went with its scene";
    gates.emplace_back(gate);
    app.RunFrames(5);
    // No children and no Canvas of its own mean the gate has built nothing to draw after five
    // frames.
    EXPECT_EQ(gate->transform()->childCount(), 0);
    EXPECT_EQ(gate->GetComponent<engine::Canvas>(), nullptr);
    ASSERT_TRUE(app.LoadScene("Other"));
    app.RunFrame();
  }
  EXPECT_TRUE(http.RequestsTo("").empty());
  EXPECT_FALSE(app.logs().Contains("Force update"));
}

}  // namespace
