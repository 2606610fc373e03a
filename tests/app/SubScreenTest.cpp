// Sub-screen memory per scene, and the song-list refresh a new controller
// makes in the scenes that allow it.
#include <gtest/gtest.h>

#include "PlayStateFixture.h"
#include "SceneFlowFixture.h"
#include "engine/store/PreferenceStore.h"

using namespace scene_flow_test;

namespace {

class SubScreens : public SceneFlowWorld {
 protected:
  void SetUp() override {
    // The scene names registered here also matter as key prefixes: the sub-screen of "ModeSelect2"
    // is stored under "ModeSelect2subScene".
    SceneFlowWorld::SetUp();
    for (const char* name : {"ModeSelect2", "GameResult", "Other"}) RegisterFlowScene(name);
  }
  // Enters `scene` and runs its first frame (Start).
  FlowController* EnterAndStart(const std::string& scene) {
    // The stored sub-screen reaches the field in Start, so a test that reads subScreen needs the
    // frame run here. Entering a scene again gives a new controller, so callers take the returned
    // pointer afresh.
    FlowController* controller = Enter(scene);
    app.RunFrame();
    return controller;
  }
};

TEST_F(SubScreens, ASceneReopensItsLastSubScreenUntilItIsClosed) {
  engine::PreferenceStore& store = engine::PreferenceStore::Default();
  FlowController* modeSelect = EnterAndStart("ModeSelect2");
  EXPECT_EQ(modeSelect->subScreen, "") << "nothing stored yet";
  modeSelect->OpenSubScreen("StoryMode");
  EXPECT_EQ(store.GetString("ModeSelect2subScene"), "StoryMode");
  EXPECT_EQ(modeSelect->subScreen, "StoryMode");

  FlowController* other = EnterAndStart("Other");
  EXPECT_EQ(other->subScreen, "") << "each scene has its own key";

  modeSelect = EnterAndStart("ModeSelect2");
  EXPECT_EQ(modeSelect->subScreen, "StoryMode") << "Start restores it";
  // Clears the stored value but not the field, so the open controller still says "StoryMode"; the
  // next entry reads the empty value.
  modeSelect->OnCloseSubScreen();
  EXPECT_EQ(store.GetString("ModeSelect2subScene"), "");
  EXPECT_EQ(modeSelect->subScreen, "StoryMode") << "closing keeps the field";

  modeSelect = EnterAndStart("ModeSelect2");
  EXPECT_EQ(modeSelect->subScreen, "");
}

TEST_F(SubScreens, ANewControllerRebuildsAPendingSongListOnlyWhereTheSceneAllows) {
  LevelController* level = play_state_test::MakePlayState(play_state_test::MakeWeeks(2, 2));
  struct Case {
    const char* scene;
    bool rebuilds;
  };
  for (const Case& c : {Case{"GameResult", false}, Case{"ModeSelect2", true}}) {
    SCOPED_TRACE(c.scene);
    // Reset for each row, so both start with an empty list and a pending refresh whatever the row
    // before did.
    level->listSong.clear();
    level->needUpdateListSong = true;
    // Entered without the extra frame of EnterAndStart: the rebuild has to be done by the time
    // Enter returns.
    Enter(c.scene);
    // Where no rebuild is allowed the request is not lost: in "GameResult" the flag stays set and
    // the list stays empty.
    EXPECT_EQ(level->needUpdateListSong, !c.rebuilds);
    EXPECT_EQ(level->listSong.empty(), !c.rebuilds);
  }
}

}  // namespace
