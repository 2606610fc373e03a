// The second-generation character test in its real scene: the voice track
// that follows the player's hits, the jump ahead, presses above the press
// line, the wait after the hit line and pausing from it, the singer on the
// default stage once the segment starts, and the stage as the loading
// leaves it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CharacterTestFixture.h"
#include "app/GameConstants.h"
#include "chart/NoteMappingData.h"
#include "chart/NoteMappingDataResource.h"
#include "engine/audio/AudioSource.h"
#include "engine/store/PreferenceStore.h"
#include "gameplay/AllModLoader.h"
#include "gameplay/Character.h"
#include "gameplay/DataEventHandler.h"
#include "gameplay/EventHandler.h"
#include "gameplay/OnTapSprite.h"
#include "gameplay/StageContent.h"
#include "hud/HealthBar.h"
#include "media/MusicPlayer.h"

using namespace character_test;

namespace {

// One frame at 60 Hz, about 0.0167 s. The press helper lets the game run a frame, so music times
// read after a press are compared with one or two of these as the allowance.
constexpr float kFrame = 1.0f / 60;

// World height of the tap area. It is read from the live game, so the pass tests can place a note
// at an exact distance below the line wherever the stage puts it.
float LineY(const GameController& game) { return game.tTapArea->position().y; }
MusicPlayer& Player(const GameController& game) { return *game.musicController->musicPlayer; }
float VoiceVolume(const GameController& game) { return Player(game).voiceSource->volume(); }

// The segment of a 12 s fixture starts on its first opponent-section note,
// the dummy at 0.5 s (which the skip passes); the stage's opponent, the
// player's character after the swap, sings the chart's opponent sections.
N Sung(float start, float length = 0, int id = 0) { return N(start, length, id, false); }
// Heads the charts below so that the skip to the segment start uses up this note and not one under
// test.
N Dummy() { return Sung(0.5f); }

// Checks the voice volume from both sides: a player's hit turns it to 1, and an opponent's note
// mutes it only when it starts after the player's last note has ended. The instrumental is read as
// 0 before and after the hit.
TEST(CharacterTestSimulatorV2, TheVoiceTrackSoundsOnlyFromThePlayersHitsOn) {
  SimulatorGameV2 g;
  ASSERT_TRUE(g.Start({Dummy(), Sung(2.0f), N(2.2f, 0, 1), N(6.0f, 0, 2)}));
  EXPECT_EQ(VoiceVolume(*g.game), 0) << "silent before the first hit";
  EXPECT_EQ(Player(*g.game).audioSource->volume(), 0) << "and the instrumental always";
  ASSERT_TRUE(g.RunUntilBox(2.0f));
  g.Press(g.Lane(0));
  ASSERT_TRUE(g.Box(2.0f)->isTouched);
  EXPECT_EQ(VoiceVolume(*g.game), 1) << "the hit turns the voice on";
  EXPECT_EQ(Player(*g.game).audioSource->volume(), 0);

  // An opponent's note (hidden) against the end of the player's last note.
  ASSERT_TRUE(g.RunUntilBox(2.2f, false));
  // The second argument picks the opponent's note. The box is reused for all the cases below by
  // rewriting its start time, which spares a chart for each case.
  BoxBase* theirs = g.Box(2.2f, false);
  // With this constant at 0 the limit in the cases is exact: a note at 2.0 against an end of 2.0
  // keeps the voice, and one at 2.01 mutes it.
  GameConstants::OTTOBFV = 0;
  struct Case {
    const char* what;
    float playerEnd;
    float start;
    float volume;
  };
  // An equal start counts as not later. 2.0 against 2.0 gives 1 and 2.01 against 2.0 gives 0; the
  // same holds while the end time is still 0, where 0 gives 1 and 0.01 gives 0.
  for (const Case& c : {Case{"starting as the player's note ends", 2.0f, 2.0f, 1},
                        Case{"starting later", 2.0f, 2.01f, 0},
                        Case{"before any hit, at 0", 0, 0, 1},
                        Case{"before any hit, above 0", 0, 0.01f, 0}}) {
    // Back to full volume first, so that a 0 comes from the call below and is not left over from
    // the case before.
    Player(*g.game).SetVolume(true, 1);
    g.game->playerNoteEndTime = c.playerEnd;
    theirs->noteStartTime = c.start;
    g.game->HandleTouchSuccessNote(theirs);
    EXPECT_EQ(VoiceVolume(*g.game), c.volume) << c.what;
  }
  // The last case left the voice silent, so the 1 expected at the end shows that a player's note
  // turns it on again. The end time it records is start plus length, here 3 + 0.5 = 3.5, and that
  // is what later opponent notes are compared with.
  BoxBase* mine = g.Box(2.0f);
  mine->noteStartTime = 3;
  mine->midiLengthNote = 0.5f;
  g.game->HandleTouchSuccessNote(mine);
  EXPECT_FLOAT_EQ(g.game->playerNoteEndTime, 3.5f);
  EXPECT_EQ(VoiceVolume(*g.game), 1);
}

// Two presses on either side of the jump distance: one 0.3 s early leaves the clock alone, one
// about 1.5 s early moves the clock and the notes together. If only one of them moved, the notes
// would no longer match the music.
TEST(CharacterTestSimulatorV2, APressWellAheadMovesTheMusicAndTheNotesToTheNote) {
  SimulatorGameV2 g;
  ASSERT_TRUE(g.Start({Dummy(), Sung(3.0f), Sung(5.0f, 0, 1)}));
  // 0.3 s ahead: taken where it is.
  ASSERT_TRUE(g.RunUntilMusic(2.7f));
  ASSERT_NE(g.Box(3.0f), nullptr);
  float before = g.MusicTime();
  // Lane 2 takes the note with id 0 here and the one with id 1 further down, so a press is not
  // tied to a single note id.
  g.Press(g.Lane(2));
  ASSERT_TRUE(g.Box(3.0f)->isTouched);
  EXPECT_NEAR(g.MusicTime(), before + kFrame, 1e-3f) << "no jump";

  // 1.5 s ahead: the music goes to the note, the notes move as far.
  ASSERT_TRUE(g.RunUntilMusic(3.5f));
  // The box has to exist before it can be pressed, and waiting for it may run the music past 3.5
  // s. That is why the time and the distance moved are sampled only after this wait.
  ASSERT_TRUE(g.RunUntilBox(5.0f));
  before = g.MusicTime();
  const float moved = g.game->timeMoved;
  g.Press(g.Lane(2));
  ASSERT_TRUE(g.Box(5.0f)->isTouched);
  EXPECT_NEAR(g.MusicTime(), 5.0f, 2 * kFrame);
  // From 3.5 s the jump would be 5.0 - 3.5 = 1.5 s, and timeMoved has to grow by the same amount
  // as the music.
  EXPECT_NEAR(g.game->timeMoved - moved, 5.0f - before, 2 * kFrame) << "the jump, with this frame's own move";
  // The container's height follows from timeMoved alone: minus speed times time. A jump must
  // therefore go through timeMoved; shifting the container directly would break this equality.
  EXPECT_NEAR(g.game->boxsContainer->transform()->localPosition().y, -g.game->boxSpeed * g.game->timeMoved, 1e-3f);
}

// Separates three effects of a press: touching the note, holding it in touchList under the
// finger's index, and jumping the music. Above the press line the first is dropped while the other
// two still happen.
TEST(CharacterTestSimulatorV2, APressAboveThePressLineTouchesNothingButHoldsAndMayJump) {
  SimulatorGameV2 g;
  ASSERT_TRUE(g.Start({Dummy(), Sung(4.0f)}));
  ASSERT_TRUE(g.RunUntilBox(4.0f));
  BoxBase* note = g.Box(4.0f);
  const float before = g.MusicTime();
  // The note must be further ahead than the jump distance, or the last check could not tell a jump
  // from ordinary playing.
  ASSERT_LT(before, 4.0f - GameConstants::OTMUMT);
  g.Press(g.Screen(0, 1.0f));
  EXPECT_FALSE(note->isTouched) << "above world height 0";
  EXPECT_EQ(note->touchIndex, 0) << "marked with the finger";
  ASSERT_EQ(g.game->touchList.size(), 1u);
  EXPECT_EQ(g.game->touchList.front().get(), note);
  EXPECT_NEAR(g.MusicTime(), 4.0f, 2 * kFrame) << "and the music jumped";
}

// The start time and the side pick one note of the chart, belowLine is how far under the tap line
// it is placed in world units, and waits is whether the game should then stop for it.
struct PassCase {
  const char* name;
  float start;
  bool player;
  float belowLine;
  bool waits;
};

class PassTheLine : public ::testing::TestWithParam<PassCase> {};

// Moves a single note under the line by hand and calls the check directly. No frame runs in
// between, so the notes cannot drift and the distance stays the one the case names.
TEST_P(PassTheLine, OnlyAnUntouchedPlayerNoteThatPassedTheLineStopsTheMusic) {
  const PassCase& c = GetParam();
  SimulatorGameV2 g;
  ASSERT_TRUE(g.Start({Dummy(), Sung(4.0f), Sung(4.1f, 1.0f, 1), N(4.2f, 0, 2), Sung(4.3f, 0, 3)}));
  g.game->mapData->noteMappingData.reset();
  // Waits for the latest of the three notes used by the cases, so that the earlier two are up as
  // well.
  ASSERT_TRUE(g.RunUntilBox(4.2f, false));
  // All three go well above the line first. Otherwise a neighbour that had also passed it could
  // stop the music and hide the answer for the note under test.
  for (BoxBase* box : {g.Box(4.0f), g.Box(4.1f), g.Box(4.2f, false)}) box->transform()->set_position({0, 8, 0});
  BoxBase* box = g.Box(c.start, c.player);
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(g.game->gameState(), State::PLAYING);
  const engine::Vec3 at = box->transform()->position();
  box->transform()->set_position({at.x, LineY(*g.game) - c.belowLine, at.z});
  g.game->PauseOnPassedNote();
  EXPECT_EQ(g.game->gameState(), c.waits ? State::PAUSE_TUTORIAL : State::PLAYING);
}

// The first two cases pin the limit for a short note: 0.1 below the line waits and 0.09 does not.
// A long note waits at the same 0.1, while the opponent's note is a whole unit below and the game
// still plays on.
INSTANTIATE_TEST_SUITE_P(Notes, PassTheLine,
                         ::testing::Values(PassCase{"ShortAt010", 4.0f, true, 0.1f, true},
                                           PassCase{"ShortAt009", 4.0f, true, 0.09f, false},
                                           PassCase{"LongAt010", 4.1f, true, 0.1f, true},
                                           PassCase{"Opponent", 4.2f, false, 1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The note is the player's and lies a full unit below the line, ten times the distance that stops
// the music for an untagged one, so the tag alone makes the difference.
TEST(CharacterTestSimulatorV2, ATaggedNoteNeverWaits) {
  SimulatorGameV2 g;
  ASSERT_TRUE(g.Start({Dummy(), N(4.0f, 0, 0, false, "alt")}));
  ASSERT_TRUE(g.RunUntilBox(4.0f));
  BoxBase* tagged = g.Box(4.0f);
  tagged->transform()->set_position({0, LineY(*g.game) - 1, 0});
  g.game->PauseOnPassedNote();
  EXPECT_EQ(g.game->gameState(), State::PLAYING);
}

// Walks the states in order: wait, pause, back to the wait, play, pause, countdown, play.
// ResumeGame depends on stateBeforePause, which is how a pause taken during the wait leads back to
// it without starting the music.
TEST(CharacterTestSimulatorV2, PausingFromTheWaitReturnsToItAndResumingDuringTheWaitDoesNothing) {
  SimulatorGameV2 g;
  ASSERT_TRUE(g.Start({Dummy(), Sung(2.0f), Sung(6.0f, 0, 1)}));
  // Nothing is pressed, so the note at 2.0 s passes the line and brings on the wait by itself.
  ASSERT_TRUE(g.RunUntilState(State::PAUSE_TUTORIAL));
  const float waited = g.MusicTime();
  g.game->ResumeGame();
  EXPECT_EQ(g.game->gameState(), State::PAUSE_TUTORIAL) << "resuming the wait does nothing";
  g.game->PauseGame();
  EXPECT_EQ(g.game->gameState(), State::PAUSE);
  EXPECT_EQ(g.game->stateBeforePause, State::PAUSE_TUTORIAL);
  g.game->ResumeGame();
  EXPECT_EQ(g.game->gameState(), State::PAUSE_TUTORIAL);
  // Ten frames are about 0.17 s, far more than the 1e-3 allowed below, so music that had started
  // again would show.
  g.app.RunFrames(10);
  EXPECT_FALSE(Player(*g.game).audioSource->isPlaying()) << "the music stays paused";
  EXPECT_NEAR(g.MusicTime(), waited, 1e-3f);

  // A press takes the waiting note and the music plays again; a pause in
  // play resumes as the core's, through its countdown.
  g.Press(g.Lane(1));
  EXPECT_EQ(g.game->gameState(), State::PLAYING);
  g.game->PauseGame();
  g.game->ResumeGame();
  EXPECT_EQ(g.game->gameState(), State::PREPARING);
  EXPECT_TRUE(g.RunUntilState(State::PLAYING));
}

TEST(CharacterTestSimulatorV2, TheSegmentStartLeavesTheSingerAloneOnTheDefaultStage) {
  SimulatorGameV2 g;
  ASSERT_TRUE(g.Start({}));  // song1's own hard stage
  // The stage is only hidden, not destroyed, so this pointer and the singer's stay usable through
  // the rest of the test.
  MapData* stage = g.game->mapData.get();
  Character* singer = stage->myPlayer.get();
  ASSERT_NE(singer, nullptr);
  EXPECT_TRUE(g.game->isCharacterSwapped);
  EXPECT_TRUE(g.level->isSwapCharacter);
  EXPECT_EQ(g.app.logs().Count(engine::LogLevel::Info, std::string(CharacterTestSimulatorGameControllerV2::kEventsOffLine)), 1);
  EXPECT_FALSE(DataEventHandler::ins);
  EXPECT_FALSE(Kovra::EventHandler::ins);
  EXPECT_FALSE(stage->gameObject()->activeSelf()) << "the stage is hidden";
  ASSERT_TRUE(stage->allModLoader);
  EXPECT_TRUE(g.game->isFocusDisabled);
  // The singer now hangs under the default map and no longer under the stage, which lets the stage
  // be hidden without taking the singer along.
  EXPECT_EQ(singer->transform()->parent(), g.game->defaultMapObject->transform());
  const engine::Vec3 at = singer->transform()->position();
  EXPECT_NEAR(at.x, 0, 1e-4f);
  EXPECT_NEAR(at.y, -0.5f, 1e-4f);
  ASSERT_TRUE(g.game->savedSortingOrders.contains(singer->gameObject()->name()));
  const int raised = singer->GetSortingOrder();
  // The order from before the raise is kept under the object's name, and the raised one is that
  // value plus 50: a saved 3 would give 53. The saved value also lets the second call below end on
  // 53 and not on 103.
  EXPECT_EQ(raised, g.game->savedSortingOrders.at(singer->gameObject()->name()) + 50);

  // Again: the same swap, no second raise; a tiny scale is reset, 0.1 kept.
  const Character* opponent = stage->opPlayer.get();
  singer->transform()->set_localScale({0.1f, 0.1f, 1});
  g.game->ShowCharacterOnDefaultStage();
  EXPECT_TRUE(g.game->isFocusLocked);
  EXPECT_EQ(stage->myPlayer.get(), singer);
  EXPECT_EQ(stage->opPlayer.get(), opponent);
  EXPECT_EQ(singer->GetSortingOrder(), raised);
  EXPECT_FLOAT_EQ(singer->transform()->localScale().x, 0.1f);
  singer->transform()->set_localScale({0.05f, 0.05f, 1});
  g.game->ShowCharacterOnDefaultStage();
  // The reset covers all three axes, including z, which was 1: a characterSelectionScale of 1
  // would give 0.5 on each.
  const float scale = singer->characterSelectionScale * 0.5f;
  const engine::Vec3 now = singer->transform()->localScale();
  EXPECT_FLOAT_EQ(now.x, scale);
  EXPECT_FLOAT_EQ(now.y, scale);
  EXPECT_FLOAT_EQ(now.z, scale);

  // The switcher went with the stage: past its 7.5 s switch it still shows
  // its first sub-stage; the focus never moved.
  const std::string first = stage->allModLoader->listMapId.front().mapId;
  // Presses keep coming because an untouched note would stop the music before 8 s. The limit of
  // 3600 world frames ends the loop if the music gets stuck, and the assertion after it then
  // reports the failure.
  while (g.MusicTime() < 8 && g.app.world().time().frameCount < 60 * 60) {
    g.Press(g.Lane(0));
    g.app.RunFor(0.3);
  }
  ASSERT_GE(g.MusicTime(), 8);
  ASSERT_NE(stage->allModLoader->GetCurrentMap(), nullptr);
  EXPECT_EQ(stage->allModLoader->GetCurrentMap()->mapId, first);
  EXPECT_EQ(g.game->background->transform()->localPosition().x, 0);
}

// Builds a stage that has everything the loading should take away, then checks the loaded game.
// The stage must be filled before the scene loads.
TEST(CharacterTestSimulatorV2, TheLoadedStageDrawsNoMappedNotesNoTapSpritesNoOpponentNotesAndNoSkins) {
  SimulatorGameV2 g;
  // A skin is selected on purpose, so that the stage's own hero further down shows the selection
  // being ignored and not merely absent.
  engine::PreferenceStore::Default().SetString("InUseCharacter", "hero-azure");
  MapData* stage = TestMap::HoldNewStage("CharacterTestStage");
  stage->noteDatas = {gameplay_test::Text("fixture", gameplay_test::Chart(120, {Dummy(), Sung(3.0f), N(3.5f, 0, 1)}))};
  stage->musicInst = gameplay_test::SilentClip(12);
  auto mapping = engine::Resources::Load<NoteMappingData>("maps/song1-mapping");
  // An asset without templates would make the later check for an empty list pass for nothing.
  ASSERT_TRUE(mapping && !mapping->listNotePrefab.empty());
  stage->noteMappingData = mapping;
  StageContent::AddLaneTapButton(*stage);
  g.level->gameDifficultMode = Difficulty::hard;
  g.level->StartGame(GameMode::CharacterTestV2, "song1", false);
  ASSERT_TRUE(g.Load(std::string(SceneController::SCENE_GAME_CHARACTER_TEST_V2)));

  ASSERT_TRUE(g.game->mapData->noteMappingData);
  // The game's list is empty while the shared asset's is not, so the loading must give the stage a
  // mapping of its own. Clearing the shared one would strip the templates from every later user.
  EXPECT_TRUE(g.game->mapData->noteMappingData->listNotePrefab.empty()) << "every note takes the default look";
  EXPECT_FALSE(mapping->listNotePrefab.empty()) << "the shared asset keeps its templates";
  // Inactive objects are included, since the sprites are expected to be switched off and would
  // otherwise not be found.
  const auto sprites = g.game->mapData->gameObject()->GetComponentsInChildren<OnTapSprite>(true);
  ASSERT_FALSE(sprites.empty());
  for (const OnTapSprite* sprite : sprites) EXPECT_FALSE(sprite->gameObject()->activeSelf()) << sprite->gameObject()->name();
  EXPECT_FALSE(g.game->mapData->isShowOpNote);
  EXPECT_FALSE(g.game->mapData->isAllowChangeCharacter);
  EXPECT_EQ(g.game->appliedCosmetics.hero, "stage") << "no selected skin";
  ASSERT_TRUE(g.RunUntilBox(3.5f, false));
  // The opponent's note still exists as a box and runs through the game; only its drawing is off.
  EXPECT_FALSE(g.Box(3.5f, false)->isShowNote) << "the opponent's notes are not drawn";

  // Neither a new tap area nor a wrong press changes the game.
  engine::Transform* area = g.game->tTapArea.get();
  g.game->ChangeTapArea(g.game->gDefaultTapArea.get());
  EXPECT_EQ(g.game->tTapArea.get(), area);
  const float health = g.game->healthBar->currentHealth;
  g.game->MissPressButton(2, false);
  EXPECT_EQ(g.game->healthBar->currentHealth, health);
  EXPECT_EQ(g.game->missCount, 0);
}

// Only a win pays here; both a loss and a broken challenge give 0. Going home changes the scene
// over several frames, so the test polls for up to 300 of them.
TEST(CharacterTestSimulatorV2, AWonSongWithoutABonusPaysFiveAndHomeIsTheSongList) {
  SimulatorGameV2 g;
  ASSERT_TRUE(g.Start({Dummy(), Sung(6.0f)}));
  EXPECT_EQ(g.game->GetCoinBonus(ChallengeResult::WIN), 5);
  EXPECT_EQ(g.game->GetCoinBonus(ChallengeResult::LOSE), 0);
  EXPECT_EQ(g.game->GetCoinBonus(ChallengeResult::CHALLENGE_BROKEN), 0);
  g.game->GoToHome();
  ASSERT_TRUE(g.app.RunUntil(
      [] { return engine::SceneManager::activeSceneName() == SceneController::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2; },
      60 * 5));
}

}  // namespace
