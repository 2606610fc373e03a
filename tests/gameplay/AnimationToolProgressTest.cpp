// The stage action tool's character, music, flow and progress actions, and
// the tool's actions reached by name as stage content calls them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "achievements/ActivityProbe.h"
#include "AnimationToolFixture.h"
#include "achievements/ActionEvent.h"
#include "achievements/ActionEventActivity.h"
#include "achievements/GameActivityCenter.h"
#include "app/GameMode.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ActionRegistry.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/EventHandler.h"
#include "media/AudioManager2.h"
#include "modes/text-game/TextGameController.h"

namespace {

using engine::testing::HeadlessEngine;
using gameplay_test::AnimationToolStage;

// Runs the tool's remaining actions against a live stage and checks where each one lands: a
// character's animator, a map slot, the audio manager, the preference store, the play state's song
// list or the activity feed. The later tests leave the tool object and go through the action
// registry, where the name and the kind of argument pick the overload. Registration has to come
// before a call by name. Cases that take the running game away show which actions work without it.
constexpr double kFrame = 1.0 / 60;

// Builds a minimal controller with a single idle state. The name is pasted into the JSON
// unescaped, so it must hold no quotes or backslashes. Each call returns a new object, which lets
// the tests compare controllers by identity.
std::shared_ptr<engine::AnimatorController> Controller(const std::string& name) {
  return engine::AnimatorController::FromString(R"({"name": ")" + name +
                                                R"(", "defaultState": "idle", "clips": [{"name": "idle", "length": 1}],
                                                  "states": [{"name": "idle"}]})");
}

// The actions follow the character and not the slot: in both runs ChangeMyPlayer must reach the
// hero and ChangeOpponentPlayer the rival.
TEST(AnimationToolProgress, AnimatorChangesReachTheHeroTheOpponentAndTheCompanion) {
  for (bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "swapped" : "not swapped");
    HeadlessEngine app(kFrame);
    AnimationToolStage f(app);
    if (swapped) {
      // Swapping takes both steps, the flag on the play state and the exchanged slots on the map.
      // With only one of them the stage would contradict itself and the expectations below would
      // not hold.
      f.level->isSwapCharacter = true;
      f.stage->myPlayer = engine::Ref<Character>(f.rival);
      f.stage->opPlayer = engine::Ref<Character>(f.hero);
    }
    auto hero = Controller("HeroPoses"), rival = Controller("RivalPoses"), gf = Controller("GfPoses");
    f.tool->ChangeMyPlayer(hero);
    f.tool->ChangeOpponentPlayer(rival);
    f.tool->ChangeCompanionPlayer(gf);
    EXPECT_EQ(f.hero->animator->runtimeAnimatorController(), hero);
    EXPECT_EQ(f.rival->animator->runtimeAnimatorController(), rival);
    EXPECT_EQ(f.gf->animator->runtimeAnimatorController(), gf);
  }
}

TEST(AnimationToolProgress, SlotChangesTakeAnObjectOrAPathUnderTheMap) {
  HeadlessEngine app(kFrame);
  AnimationToolStage f(app);
  engine::GameObject* cast = engine::GameObject::New("Cast", f.stage->transform());
  // Moving the second hero below Cast means it can only be found by a path of two parts, while
  // Rival2 further down is found by a single name.
  f.hero2->transform()->SetParent(cast->transform());
  engine::GameObject::New("Prop", cast->transform());

  f.tool->ChangeMyPlayerInMap(std::string("Cast/Nobody"));
  f.tool->ChangeMyPlayerInMap(std::string(""));
  // The cast names the object overload, so the null case is tried there as well as in the path
  // overload.
  f.tool->ChangeMyPlayerInMap(static_cast<engine::GameObject*>(nullptr));
  EXPECT_EQ(f.stage->myPlayer.get(), f.hero) << "a path that names nothing changes nothing";
  f.tool->ChangeMyPlayerInMap(std::string("Cast/Prop"));
  EXPECT_EQ(f.stage->myPlayer.get(), f.hero);
  // Prop exists but carries no character, so the slot stays and a warning is logged. A count of
  // exactly one also shows that the three calls before it, which named nothing, stayed silent.
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, MapData::kNoCharacterWarning), 1);

  f.tool->ChangeMyPlayerInMap(std::string("Cast/Hero2"));
  EXPECT_EQ(f.stage->myPlayer.get(), f.hero2);
  f.tool->ChangeOpPlayerInMap(std::string("Rival2"));
  EXPECT_EQ(f.stage->opPlayer.get(), f.rival2);
  // From here the object form is used, which puts the first rival back after the path form
  // replaced it.
  f.tool->ChangeOpPlayerInMap(f.rival->gameObject());
  EXPECT_EQ(f.stage->opPlayer.get(), f.rival);
  f.tool->ChangeCompanionInMap(f.gf2->gameObject());
  EXPECT_EQ(f.stage->companionPlayer.get(), f.gf2);
}

TEST(AnimationToolProgress, MusicStopsWithoutAClipAndASoundPlaysOnce) {
  HeadlessEngine app(kFrame);
  AnimationToolStage f(app);
  AudioManager2* audio = AudioManager2::Instance();
  // Five seconds is longer than the two seconds run below, so when the music is found stopped, the
  // null clip stopped it and not the end of the clip.
  auto clip = gameplay_test::SilentClip(5);
  f.tool->PlaySound(nullptr);
  EXPECT_TRUE(app.oneShots().empty());
  f.tool->PlaySound(clip);
  EXPECT_EQ(app.oneShots().size(), 1u);
  f.tool->PlayBGMusic(clip);
  // The check waits a second, so the change of music need not be complete in the frame of the
  // call.
  app.RunFor(1);
  EXPECT_EQ(audio->GetBgmClip(), clip);
  EXPECT_TRUE(audio->bgmSource->isPlaying());
  f.tool->PlayBGMusic(nullptr);
  app.RunFor(1);
  EXPECT_FALSE(audio->bgmSource->isPlaying());
}

// The stored key joins the week and the mode, as in WeekUnlock-week2-StoryMode, with 1 for
// unlocked. Reading with a default of 0 makes a missing key count as locked.
TEST(AnimationToolProgress, WeekUnlocksAreStoredPerMode) {
  HeadlessEngine app(kFrame);
  AnimationToolStage f(app);
  f.RemoveGame();  // no game needed
  auto& store = engine::PreferenceStore::Default();
  f.tool->UnlockWeekStoryMode("week2");
  EXPECT_EQ(store.GetInt("WeekUnlock-week2-StoryMode", 0), 1);
  // Checked between the two unlocks, since afterwards both keys hold 1 and a leak from one mode
  // into the other would not show.
  EXPECT_EQ(store.GetInt("WeekUnlock-week2-StoryModeNoteUp", 0), 0);
  f.tool->UnlockWeekStoryModeNoteUp("week2");
  EXPECT_EQ(store.GetInt("WeekUnlock-week2-StoryModeNoteUp", 0), 1);
}

// Every song made here belongs to week1, the week named before the colon in the list text used
// below.
std::shared_ptr<Song> WeekSong(const std::string& id) {
  auto song = std::make_shared<Song>();
  song->id = id;
  song->week = 1;
  song->weekId = "week1";
  return song;
}

// The text gives a week, a colon and the song ids in their new order. In story mode the list
// follows that order and the update flag is raised; in free play both stay as they were.
TEST(AnimationToolProgress, AWeekListChangesOnlyInStoryMode) {
  for (GameMode mode : {GameMode::StoryMode, GameMode::FreePlay}) {
    const bool story = mode == GameMode::StoryMode;
    SCOPED_TRACE(story ? "story" : "free play");
    HeadlessEngine app(kFrame);
    AnimationToolStage f(app);
    f.RemoveGame();
    auto tutorial = WeekSong("tutorial"), song1 = WeekSong("song1");
    // The catalogue holds both songs as well, so the ids in the text can be resolved to these same
    // objects, which the list comparison checks by address.
    f.level->songData->listSong = {tutorial, song1};
    f.level->gameMode = mode;
    f.level->listSong = {tutorial, song1};
    f.level->needUpdateListSong = false;
    f.tool->ChangeListSongWeekStoryMode("week1:song1,tutorial");
    using List = LevelController::SongList;
    const List expected = story ? List{song1, tutorial} : List{tutorial, song1};
    EXPECT_EQ(f.level->listSong, expected);
    EXPECT_EQ(f.level->needUpdateListSong, story);
  }
}

TEST(AnimationToolProgress, AnActionEventIsPushedAsANewActivityAndTheMiniGamePlays) {
  HeadlessEngine app(kFrame);
  AnimationToolStage f(app);
  f.RemoveGame();
  std::vector<std::shared_ptr<ActionEventActivity>> seen;
  ActivityProbe::Listen([&](const std::shared_ptr<GameActivityBase>& activity) {
    // Other kinds of activity may pass through the probe; the cast keeps only those made from
    // action events.
    if (auto fired = std::dynamic_pointer_cast<ActionEventActivity>(activity)) seen.push_back(fired);
  });
  auto asset = std::make_shared<ActionEvent>();
  asset->eventId = "stage-cheer";
  f.tool->FireActionEvent(nullptr);
  f.tool->FireActionEvent(asset);
  f.tool->FireActionEvent(asset);
  // The activities are looked at after two frames, so the test does not depend on delivery within
  // the call.
  app.RunFrames(2);
  ASSERT_EQ(seen.size(), 2u) << "one each firing; none without an asset";
  EXPECT_EQ(seen[0]->actionEvent->eventId, "stage-cheer");
  // Firing the same asset twice must give two activities with different ids, not one object pushed
  // again.
  EXPECT_NE(seen[0]->Id(), seen[1]->Id());
  EXPECT_FALSE(seen[0]->Id().empty());

  f.tool->ShowTextGameController(5);  // no mini-game in the scene: nothing
  auto* textGame = engine::GameObject::New("Text game")->AddComponent<TextGameController>();
  // The two entries differ in length, 5 and 6 seconds, so a limit of 5 allows only the first and
  // the resulting time shows which one was taken.
  textGame->dataConfig = {{5, 100, {"FIVE"}}, {6, 100, {"SIX"}}};
  f.tool->ShowTextGameController(5);
  EXPECT_EQ(textGame->time, 5) << "the game played a text of at most 5 s";
}

TEST(AnimationToolProgress, ContentReachesEachOverloadByNameAndBadCallsOnlyLog) {
  HeadlessEngine app(kFrame);
  AnimationToolStage f(app);
  // Must come before the first call by name; the registry finds nothing under these names
  // otherwise.
  AnimationTool::RegisterActions();
  f.game->bfDamageReceivedRatio = 0.5f;
  // The int form cuts -3 x 0.5 toward zero (1); the float form takes 1.5.
  EXPECT_TRUE(engine::ActionRegistry::Invoke(f.tool->gameObject(), "AnimationTool.ChangeMainPlayerHealth",
                                             engine::ActionArg::Int(-3)));
  EXPECT_FLOAT_EQ(f.bar->currentHealth, 49);
  EXPECT_TRUE(engine::ActionRegistry::Invoke(f.tool, "AnimationTool.ChangeMainPlayerHealth",
                                             engine::ActionArg::Float(-3)));
  EXPECT_FLOAT_EQ(f.bar->currentHealth, 47.5f);
  // Text selects the path overload and an object reference the object overload of the same action
  // name.
  EXPECT_TRUE(engine::ActionRegistry::Invoke(f.tool, "AnimationTool.ChangeMyPlayerInMap",
                                             engine::ActionArg::Text("Hero2")));
  EXPECT_EQ(f.stage->myPlayer.get(), f.hero2);
  EXPECT_TRUE(engine::ActionRegistry::Invoke(f.tool, "AnimationTool.ChangeMyPlayerInMap",
                                             engine::ActionArg::ObjectRef(f.hero->gameObject())));
  EXPECT_EQ(f.stage->myPlayer.get(), f.hero);
  auto controller = Controller("Other");
  EXPECT_TRUE(engine::ActionRegistry::Invoke(f.tool, "AnimationTool.ChangeOpponentPlayer",
                                             engine::ActionArg::Asset(controller)));
  EXPECT_EQ(f.rival->animator->runtimeAnimatorController(), controller);

  EXPECT_FALSE(engine::ActionRegistry::Invoke(f.tool, "AnimationTool.NoSuchAction"));
  // The name exists, but neither overload takes text, so the number in quotes is not converted and
  // the call fails.
  EXPECT_FALSE(engine::ActionRegistry::Invoke(f.tool, "AnimationTool.ChangeMainPlayerHealth",
                                              engine::ActionArg::Text("-3")));
  // One error for the unknown name and one for the wrong argument; the successful calls above must
  // have logged none.
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 2);
  app.RunFrame();  // the frame goes on
  EXPECT_FLOAT_EQ(f.bar->currentHealth, 47.5f);
}

}  // namespace

namespace {

// Here registration happens through the game's own scene setup instead of a direct call, so an
// action left out of that setup shows up by name.
TEST(StageActionNames, TheGameRegistersTheToolTheShakerAndTheBusSampleByName) {
  HeadlessEngine app(kFrame);
  RegisterGameScenes();
  for (const char* name : {"AnimationTool.SetCameraZoom", "AnimationTool.FireActionEvent", "AnimationTool.AddGameScore",
                           "CameraShake.Shake", "EventHandler.SampleEvent"})
    EXPECT_TRUE(engine::ActionRegistry::Has(name)) << name;
  auto* bus = engine::GameObject::New("Bus")->AddComponent<Kovra::EventHandler>();
  // Has only proves that the name is known; the log line checked next proves that the call reached
  // the component.
  EXPECT_TRUE(engine::ActionRegistry::Invoke(bus->gameObject(), "EventHandler.SampleEvent"));
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Info, "Trigger Sample Event"), 1);
}

}  // namespace
