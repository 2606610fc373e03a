// The first-generation character test in its real scene: which note a
// press takes, the jump ahead, the wait before the hit line, misses and
// pauses, fingers and the mouse, the scene's set-up, the character's voice,
// the coin bonus, the completion and the faults of a missing character.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CharacterTestFixture.h"
#include "app/GameConstants.h"
#include "chart/BoxBaseData.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/Character.h"
#include "hud/HealthBar.h"
#include "media/PianoSoundController.h"
#include "rewards/lucky/LuckyStarItem.h"
#include "save/SettingController.h"

using namespace character_test;

namespace {

// Plays the built scene frame by frame in a headless engine: a test starts SimulatorGame with a
// short chart, runs until a music time, a state or a note's box is reached, presses, and reads the
// game's fields back. The game pointer is null until Start has loaded the scene, while the screen
// size, the note delay and the beforeStart hook have to be set ahead of it. The character choice
// lives in the LevelController, which the scene reads as it sets up. Boxes are found by their
// start time, so each chart gives its notes distinct starts.
constexpr float kFrame = 1.0f / 60;

// The height of the hit line in world units. Notes move down towards it, so a positive distance
// from it means a note has yet to arrive.
float LineY(const GameController& game) { return game.tTapArea->position().y; }

// The sounds the piano player is playing.
std::vector<engine::AudioSource*> Sounding() {
  // Stays empty when there is no piano player or no pool yet, so a caller that expects a sound
  // fails on the count and not on a null pointer.
  std::vector<engine::AudioSource*> sources;
  PianoSoundController* piano = PianoSoundController::Instance();
  if (!piano || !piano->soundPool) return sources;
  for (const auto& object : piano->soundPool->inUseObjects)
    if (auto* source = object ? object->GetComponent<engine::AudioSource>() : nullptr) sources.push_back(source);
  return sources;
}

// The plain body colour in the middle of the character's shown picture.
engine::Color BodyColour(const Character& character) {
  // Samples the centre pixel of the texture, which tells the looks apart only as long as that
  // pixel lies inside the body.
  const engine::SpriteRenderer* looks = character.spriteRenderer();
  const auto& texture = looks->sprite->texture();
  return texture->GetPixel(texture->width() / 2, texture->height() / 2);
}

// Allows 0.02 per channel for colours stored in coarser steps, and leaves alpha out.
bool Near(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

// Fails the test with the parser's message but still returns, since a fatal assertion cannot be
// used in a function that returns a value; the result may then be null.
std::shared_ptr<CharacterConfig> Config(const std::string& json) {
  std::string error;
  auto config = CharacterConfig::FromJson(nlohmann::json::parse(json), &error);
  EXPECT_TRUE(config) << error;
  return config;
}

// --- touches -------------------------------------------------------------------------

class PressAnywhere : public ::testing::TestWithParam<int> {};

// The parameter is the lane pressed. With 0 the finger lands in the lane of the 3.3 note, and the
// 3.0 note in lane 3 is still the one taken. The opponent's note at 2.9 is lower than both, so it
// would win if sides were ignored.
TEST_P(PressAnywhere, TakesThePlayersLowestUntouchedNoteWhateverItsLane) {
  SimulatorGame g;
  ASSERT_TRUE(g.Start({N(2.9f, 0, 1, false), N(3.0f, 0, 3), N(3.3f, 0, 0)}));
  ASSERT_TRUE(g.RunUntilMusic(2.0f));
  // All three notes must be on screen, or the choice between them would prove nothing.
  ASSERT_TRUE(g.Box(3.0f) && g.Box(3.3f) && g.Box(2.9f, false));
  const float x = g.game->defaulBoxPos[static_cast<size_t>(GetParam())]->position().x;
  g.Press(g.Screen(x, LineY(*g.game)));
  EXPECT_TRUE(g.Box(3.0f)->isTouched) << "the lowest pending note, in lane 3";
  EXPECT_FALSE(g.Box(3.3f)->isTouched);
  EXPECT_FALSE(g.Box(2.9f, false)->isTouched) << "never the opponent's";
  EXPECT_EQ(g.game->touchedBoxObject.get(), g.Box(3.0f)->gameObject());
}

INSTANTIATE_TEST_SUITE_P(Lanes, PressAnywhere, ::testing::Values(0, 1, 2, 3));

TEST(CharacterTestSimulator, APressBeforeTheNoteMovesTheSongToItAndOneAfterMovesNothing) {
  SimulatorGame g;
  // Set before the scene starts; the 40 comes back below as 0.04 s.
  SettingController::set_timeNoteDelay(40);
  // Half speed: the notes travel 3 s, so the note is on screen 2 s early.
  ASSERT_TRUE(g.Start({N(3.0f), N(5.0f)}, 0, nullptr, 0.5f));
  ASSERT_TRUE(g.RunUntilMusic(1.0f));
  // Makes sure the song is still almost 2 s short of the note, so that the jump cannot be mistaken
  // for normal play.
  ASSERT_LE(g.MusicTime(), 1.05f);
  ASSERT_NE(g.Box(3.0f), nullptr);
  g.Press(g.Lane(0));
  // A timeMoved of 3.0 + timeMoving would put the note right on the line. Taking off 0.225 and the
  // 0.04 delay leaves 0.265 s of travel, which is the height above the line checked below.
  const float expected = 3.0f + g.game->timeMoving - 0.225f - 0.04f;
  // The clock may run on for the rest of the frame.
  EXPECT_NEAR(g.clock()->time, 3.0f + kFrame / 2, kFrame / 2 + 1e-4f);
  EXPECT_NEAR(g.game->timeMoved, expected, 1e-4f);
  // The notes hang on one container that moves down by boxSpeed for each second of timeMoved, so
  // the jump has to move the container along with the clock.
  EXPECT_NEAR(g.game->boxsContainer->transform()->localPosition().y, -g.game->boxSpeed * expected, 1e-3f);
  EXPECT_NEAR(g.Box(3.0f)->transform()->position().y, LineY(*g.game) + 0.265f * g.game->boxSpeed, 1e-3f)
      << "the note stands where it stands at its start";

  // At or after the next note's start a press takes it where it is.
  ASSERT_TRUE(g.RunUntilBox(5.0f));
  // Puts the clock exactly on the note's start, the boundary at which a press no longer jumps.
  // Clock and timeMoved then advance by just the one frame that Press runs.
  g.clock()->SetTimePlayMusic(5.0f);
  const float moved = g.game->timeMoved;
  g.Press(g.Lane(0));
  ASSERT_TRUE(g.Box(5.0f)->isTouched);
  EXPECT_NEAR(g.clock()->time, 5.0f + kFrame, 1e-4f);
  EXPECT_NEAR(g.game->timeMoved, moved + kFrame, 1e-4f);
}

// One note and where to put it: aboveLine is in world units, negative below the line, and waits
// tells whether the song should stop.
struct WaitCase {
  const char* name;
  float start;
  bool player;
  float aboveLine;
  bool touched;
  bool waits;
};

class WaitAtTheLine : public ::testing::TestWithParam<WaitCase> {};

// The boxes are placed by hand and PauseOnPassedNote is called directly. No frame runs in between,
// so nothing moves a box off the height under test.
TEST_P(WaitAtTheLine, OnlyAnUntouchedPlayerNoteCloseAboveTheLineStopsTheSong) {
  const WaitCase& c = GetParam();
  SimulatorGame g;
  // A short and a long note of the player, an opponent's and a tagged one.
  ASSERT_TRUE(g.Start({N(4.0f, 0, 0), N(4.1f, 1.0f, 1), N(4.2f, 0, 2, false), N(4.3f, 0, 3, true, "alt")}));
  ASSERT_TRUE(g.RunUntilBox(4.3f));
  // Parks every note far above the line, so that the one placed afterwards is the only one that
  // can stop the song.
  for (float start : {4.0f, 4.1f, 4.3f}) g.Box(start)->transform()->set_position({0, 8, 0});
  g.Box(4.2f, false)->transform()->set_position({0, 8, 0});
  BoxBase* box = g.Box(c.start, c.player);
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(g.game->gameState(), State::PLAYING);
  // Set straight on the box, because a real press would also move the song.
  box->isTouched = c.touched;
  const engine::Vec3 at = box->transform()->position();
  box->transform()->set_position({at.x, LineY(*g.game) + c.aboveLine, at.z});
  g.game->PauseOnPassedNote();
  EXPECT_EQ(g.game->gameState(), c.waits ? State::PAUSE_TUTORIAL : State::PLAYING);
}

// The limit of 0.2 is inclusive: 0.2 waits and 0.21 does not. There is no lower limit, as a note a
// whole unit below the line still waits. A touched, an opponent's or a tagged note lets the song
// run on even there.
INSTANTIATE_TEST_SUITE_P(
    Notes, WaitAtTheLine,
    ::testing::Values(WaitCase{"ShortAt020", 4.0f, true, 0.2f, false, true},
                      WaitCase{"ShortAt021", 4.0f, true, 0.21f, false, false},
                      WaitCase{"ShortPastTheLine", 4.0f, true, -1.0f, false, true},
                      WaitCase{"LongAt020", 4.1f, true, 0.2f, false, true},
                      WaitCase{"Touched", 4.0f, true, -1.0f, true, false},
                      WaitCase{"Opponent", 4.2f, false, -1.0f, false, false},
                      WaitCase{"Tagged", 4.3f, true, -1.0f, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterTestSimulator, APressDuringTheWaitSingsTheNoteAndPlayResumesInTheSameFrame) {
  SimulatorGame g;
  ASSERT_TRUE(g.Start({N(2.0f, 0, 2, true, "", 64), N(6.0f)}));
  ASSERT_TRUE(g.RunUntilState(State::PAUSE_TUTORIAL));
  BoxBase* waiting = g.Box(2.0f);
  ASSERT_NE(waiting, nullptr);
  // The check runs once a frame, so the note is caught somewhere between 0.2 and one frame's
  // travel, boxSpeed / 60, below that.
  const float y = waiting->transform()->position().y - LineY(*g.game);
  EXPECT_LE(y, 0.2f);
  EXPECT_GT(y, 0.2f - g.game->boxSpeed * kFrame - 1e-3f) << "at most one frame's move past the wait point";
  const float time = g.MusicTime();
  g.app.RunFrames(10);
  // Compared exactly, since a stopped clock must not creep even by a rounding step.
  EXPECT_EQ(g.MusicTime(), time) << "the song waits";

  // Press runs a single frame, so the touch, the sound and the return to play must all happen
  // within it.
  g.Press(g.Lane(0));
  EXPECT_EQ(g.game->gameState(), State::PLAYING);
  EXPECT_TRUE(waiting->isTouched);
  PianoSoundController* piano = PianoSoundController::Instance();
  const auto sounds = Sounding();
  ASSERT_EQ(sounds.size(), 1u) << "one sung note";
  EXPECT_EQ(sounds.front()->clip(), piano->customInstruments[2]) << "lane 2's voice";
  // default-bf's own keys for song1 are 60, 61, 62, 63: key 64 is two semitones over lane 2's.
  EXPECT_NEAR(sounds.front()->pitch(), std::pow(2.0f, 2.0f / 12.0f), 1e-4f);
}

// MissNote is called directly, and the combo is set again before the second call so that each call
// has something to clear. The second comes while the game already waits and must leave it waiting.
// Neither the miss count nor the health may move.
TEST(CharacterTestSimulator, AMissClearsTheComboAndWaitsAndCostsNothing) {
  SimulatorGame g;
  ASSERT_TRUE(g.Start({N(6.0f)}));
  const float health = g.game->healthBar->currentHealth;
  g.game->combo = 5;
  g.game->MissNote(0, 3);
  EXPECT_EQ(g.game->combo, 0);
  EXPECT_EQ(g.game->gameState(), State::PAUSE_TUTORIAL);
  g.game->combo = 2;
  g.game->MissNote(1, 3);
  EXPECT_EQ(g.game->combo, 0);
  EXPECT_EQ(g.game->gameState(), State::PAUSE_TUTORIAL);
  EXPECT_EQ(g.game->missCount, 0);
  EXPECT_EQ(g.game->healthBar->currentHealth, health);
}

TEST(CharacterTestSimulator, PausingDuringTheWaitStopsTheClockAndCutsOffEveryNote) {
  SimulatorGame g;
  ASSERT_TRUE(g.Start({N(2.0f, 1.0f, 1), N(2.2f, 0, 2)}));
  ASSERT_TRUE(g.RunUntilState(State::PAUSE_TUTORIAL));
  // The finger is not lifted, so the long note goes on sounding when the pause comes.
  g.Finger(0, engine::TouchPhase::Began, g.Lane(1));
  g.app.RunFrame();
  ASSERT_FALSE(Sounding().empty()) << "the held note sings";
  // The press ended the wait, so it is entered again here; otherwise PauseGame would be tested
  // from normal play and not from the wait.
  g.game->PauseTutorial();
  ASSERT_EQ(g.game->gameState(), State::PAUSE_TUTORIAL);
  g.game->PauseGame();
  EXPECT_EQ(g.game->gameState(), State::PAUSE);
  EXPECT_FALSE(g.clock()->isPlaying);
  EXPECT_TRUE(Sounding().empty());
  const float time = g.MusicTime();
  g.app.RunFrames(5);
  EXPECT_EQ(g.MusicTime(), time);
}

// The lanes are crossed on purpose: finger 0 presses lane 3 and takes the earlier note in lane 0,
// finger 1 presses lane 0 and takes the one in lane 3. A release matched by lane would end the
// wrong note; only the touchIndex kept on each box pairs them rightly.
TEST(CharacterTestSimulator, ASecondFingerLeavesTheFirstFingersNoteAlone) {
  SimulatorGame g;
  ASSERT_TRUE(g.Start({N(3.0f, 1.0f, 0), N(3.1f, 1.0f, 3)}));
  ASSERT_TRUE(g.RunUntilBox(3.1f));
  BoxBase* first = g.Box(3.0f);
  BoxBase* second = g.Box(3.1f);
  g.Finger(0, engine::TouchPhase::Began, g.Lane(3));
  g.app.RunFrame();
  ASSERT_TRUE(first->isTouched);
  EXPECT_EQ(first->touchIndex, 0);
  // Finger 0 is reported as resting in each later frame, so it still counts as down while the
  // other finger lands and lifts.
  g.Finger(0, engine::TouchPhase::Stationary, g.Lane(3));
  g.Finger(1, engine::TouchPhase::Began, g.Lane(0));
  g.app.RunFrame();
  ASSERT_TRUE(second->isTouched);
  EXPECT_EQ(second->touchIndex, 1);
  g.Finger(0, engine::TouchPhase::Stationary, g.Lane(3));
  g.Finger(1, engine::TouchPhase::Ended, g.Lane(0));
  g.app.RunFrame();
  EXPECT_TRUE(second->IsTouchEnd()) << "finger 1 lets go of its own note";
  EXPECT_FALSE(first->IsTouchEnd()) << "and not of finger 0's";
}

TEST(CharacterTestSimulator, WithTheMouseTheReleaseEndsOnlyTheFirstHeldNote) {
  // False turns the mobile flag off, so the game reads the mouse button and not the touches.
  SimulatorGame g(false);
  ASSERT_TRUE(g.Start({N(3.0f, 1.0f, 0), N(3.1f, 1.0f, 3)}));
  ASSERT_TRUE(g.RunUntilBox(3.1f));
  BoxBase* first = g.Box(3.0f);
  BoxBase* second = g.Box(3.1f);
  g.Mouse(true, g.Lane(1));
  g.app.RunFrame();
  ASSERT_TRUE(first->isTouched) << "the press takes the lowest note";
  EXPECT_EQ(first->touchIndex, -1) << "the mouse marks no finger";
  // The list must hold just the pressed note, so that the one added below comes second; the
  // release goes by that order, as neither note carries a finger to match.
  ASSERT_EQ(g.game->touchList.size(), 1u);
  // A second note held beside it (as one held before the button went down).
  g.game->TryTouchBox(second, 0, {}, {});
  g.game->touchList.emplace_back(second);
  g.Mouse(false, g.Lane(1));
  g.app.RunFrame();
  EXPECT_TRUE(first->IsTouchEnd());
  EXPECT_FALSE(second->IsTouchEnd());
}

// --- set-up ------------------------------------------------------------------------------

struct CameraCase {
  // The screen is width by height in pixels, and size is the camera's expected orthographicSize.
  const char* name;
  engine::Vec2 screen;
  float size;
};

class SimulatorCamera : public ::testing::TestWithParam<CameraCase> {};

TEST_P(SimulatorCamera, IsAsHighAsTheAspectBoundAsks) {
  SimulatorGame g;
  // Has to come before Start, because the camera is sized while the scene sets up.
  g.app.backend().set_screenSize(GetParam().screen);
  ASSERT_TRUE(g.Start({N(6.0f)}));
  EXPECT_NEAR(g.game->mainCamera->orthographicSize, GetParam().size, 1e-4f);
  EXPECT_NEAR(g.game->baseCameraSize, GetParam().size, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, SimulatorCamera,
                         ::testing::Values(CameraCase{"Narrow", {540, 960}, 3.2f / 0.5625f},
                                           CameraCase{"AtTheBound", {600, 1000}, 3.2f / 0.6f},
                                           CameraCase{"Wide", {720, 960}, 3.2f / 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterTestSimulator, TheStagesPlayerWearsTheCharactersLookAndOnlyItAndTheStageHearTheBeats) {
  SimulatorGame g;
  // The listeners are added before the first frame, so they are already there when the game
  // collects who hears the beats.
  g.beforeStart = [](CharacterTestSimulatorGameController& game) {
    // The stage and one object of its tick list listen to the beats.
    game.mapData->gameObject()->AddComponent<gameplay_test::BeatCounter>();
    engine::GameObject* prop = engine::GameObject::New("Prop", game.mapData->transform());
    prop->AddComponent<gameplay_test::BeatCounter>();
    game.mapData->listTick.emplace_back(prop);
  };
  ASSERT_TRUE(g.Start({N(2.0f), N(2.5f, 0, 1), N(3.0f, 0, 2)}));
  EXPECT_EQ(g.game->GetSpawnTimeOffset(), 0);
  MapData* stage = g.game->mapData.get();
  ASSERT_TRUE(stage && stage->myPlayer && stage->opPlayer);
  g.app.RunFrames(5);
  EXPECT_TRUE(Near(BodyColour(*stage->myPlayer), {0.1f, 0.3f, 0.85f, 1})) << "default-bf's look";
  EXPECT_TRUE(Near(BodyColour(*stage->opPlayer), {1.0f, 0.45f, 0.45f, 1})) << "the opponent keeps its own";
  EXPECT_EQ(engine::Find("default-bf"), nullptr) << "the template's copy is gone";

  // The tap area and the lucky stars, made hidden ahead of play, listen as
  // in every mode.
  std::vector<engine::GameObject*> listening;
  // Collects the remaining listeners in list order. The comparison below is exact, so an extra, a
  // missing, a repeated or a reordered listener fails it.
  for (const auto& object : g.game->musicController->listTick)
    if (object && object != g.game->tTapArea->gameObject() && !object->GetComponent<LuckyStarItem>())
      listening.push_back(object.get());
  EXPECT_EQ(listening, (std::vector<engine::GameObject*>{stage->myPlayer->gameObject(), stage->gameObject(),
                                                          stage->listTick.front().get()}))
      << "the player, the stage and its tick list; not the opponent";

  // Presses move the song on; the focus stays at the centre.
  for (int i = 0; i < 6; ++i) {
    // Goes through lanes 0, 1, 2, 3, 0, 1, so a focus that followed the pressed lane would have
    // shifted the background sideways.
    g.Press(g.Lane(i % 4));
    g.app.RunFor(0.4);
  }
  EXPECT_EQ(g.game->background->transform()->localPosition().x, 0);
}

// --- the character's voice ------------------------------------------------------------------

TEST(CharacterTestSimulator, ACharacterWithASoundFontSingsFromItAndOneWithoutFromItsLaneClips) {
  {
    // The first game has its own scope, so its engine is gone before the second one is built.
    SimulatorGame g;
    ASSERT_TRUE(g.Start({N(6.0f)}, 1));  // default-gf: its look carries a sound font
    Character* player = g.game->mapData->myPlayer.get();
    // The game's character is the singer handed to the piano player. It is the stage's player when
    // the look has a sound font, and stays null when the lane clips do the singing.
    EXPECT_EQ(g.game->character.get(), player);
    EXPECT_TRUE(player->SoundFontClip);
    EXPECT_TRUE(player->IsVoiceEnabled());
  }
  SimulatorGame g;
  // Three voices for four lanes, the second one empty, cover both ways a lane can lack a clip. No
  // keys are given for song1 itself, so the common ones apply.
  auto config = Config(R"({"characters": [{"characterID": "default-bf", "songIds": ["song1"],
      "voices": ["Audio/CharacterVoices/default-op-0", "", "Audio/CharacterVoices/default-op-2"],
      "commonInstOffsets": [60, 62, 64, 66]}]})");
  ASSERT_TRUE(g.Start({N(6.0f)}, 0, config));
  EXPECT_FALSE(g.game->character);
  PianoSoundController* piano = PianoSoundController::Instance();
  ASSERT_EQ(piano->customInstruments.size(), 4u);
  EXPECT_EQ(piano->customInstruments[0], config->characters[0].voices[0]);
  EXPECT_EQ(piano->customInstruments[1], piano->FallbackClip()) << "an empty entry sings Instrument1";
  EXPECT_EQ(piano->customInstruments[2], config->characters[0].voices[2]);
  EXPECT_EQ(piano->customInstruments[3], piano->FallbackClip()) << "so does a lane beyond the list";

  // The common keys 60, 62, 64, 66: a note of its lane's key plays at its
  // recorded pitch, an octave off at twice or half of it.
  struct Sung {
    int lane;
    int midi;
    float pitch;
  };
  // An octave is 12 keys and doubles the pitch: lane 2 has key 64, so 76 plays at 2 and 64 at 1;
  // lane 0 has key 60, so 48 plays at 0.5.
  for (const Sung& sung : {Sung{2, 76, 2.0f}, Sung{2, 64, 1.0f}, Sung{0, 48, 0.5f}}) {
    // The notes last half a second and no frame runs between them, so without this the earlier one
    // would still be counted.
    piano->StopSound();
    BoxBaseData note;
    note.midi = sung.midi;
    note.length = 0.5f;
    piano->PlaySound(note, g.game->character.get(), sung.lane);
    const auto sounds = Sounding();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NEAR(sounds.front()->pitch(), sung.pitch, 1e-4f) << "lane " << sung.lane << " key " << sung.midi;
  }
}

TEST(CharacterTestSimulator, TwoGamesInARowSingWithTheSecondCharactersClips) {
  SimulatorGame g;
  ASSERT_TRUE(g.Start({N(6.0f)}, 0));
  // The level controller outlives the scene, so changing the index and loading the registered
  // scene again is enough to start the second game.
  g.level->currentCharacterIndex = 3;  // rival-singer
  ASSERT_TRUE(g.Load(SimulatorGame::kScene));
  PianoSoundController* piano = PianoSoundController::Instance();
  // The piano player is reached through a shared instance, so clips left from the first game would
  // show up as 8 entries instead of 4.
  ASSERT_EQ(piano->customInstruments.size(), 4u) << "replaced, not appended to";
  const auto& voices = g.game->currentCharacter->voices;
  EXPECT_EQ(g.game->currentCharacter->characterID, "rival-singer");
  for (size_t lane = 0; lane < 4; ++lane) EXPECT_EQ(piano->customInstruments[lane], voices[lane]) << lane;
  // default-bf's keys for song1 start at 60, so keys kept from the first game would show here.
  EXPECT_EQ(piano->InstOffsets, (std::vector<int>{65, 66, 67, 68})) << "its own keys for song1";
}

// --- the end ---------------------------------------------------------------------------------

TEST(CharacterTestSimulator, AWonSongWithoutABonusPaysFiveAndNextLevelLeavesForTheCharacterList) {
  SimulatorGame g;
  ASSERT_TRUE(g.Start({N(6.0f)}));
  EXPECT_EQ(g.game->GetCoinBonus(ChallengeResult::WIN), 5);
  EXPECT_EQ(g.game->GetCoinBonus(ChallengeResult::LOSE), 0);
  EXPECT_EQ(g.game->GetCoinBonus(ChallengeResult::CHALLENGE_BROKEN), 0);
  // Start sends one progression event, and the completion must carry the same name so that the two
  // can be paired.
  const auto starts = g.analytics->Of(engine::ProgressionStatus::Start);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts.front().name, "song_index_0");

  // A score set by hand, so that the value in the completion event can be recognised.
  g.game->score = 7;
  g.game->NextLevel();
  // The state changes within the call itself, while the scene change follows later and is given up
  // to 5 s of frames.
  EXPECT_EQ(g.game->gameState(), State::PRE_GAME_OVER);
  const auto completes = g.analytics->Of(engine::ProgressionStatus::Complete);
  ASSERT_EQ(completes.size(), 1u);
  EXPECT_EQ(completes.front().name, "song_index_0");
  EXPECT_EQ(completes.front().value, 7);
  ASSERT_TRUE(g.app.RunUntil([] { return engine::SceneManager::activeSceneName() == "CharacterSelect"; }, 60 * 5));
}

// The index asks for a character of the given configuration, and error is the text the log must
// contain.
struct MissingCase {
  const char* name;
  int index;
  const char* config;
  const char* error;
};

class MissingCharacter : public ::testing::TestWithParam<MissingCase> {};

// Sets the level up by hand instead of calling Start, which waits for the game to play and would
// fail here, where the scene leaves before any music runs.
TEST_P(MissingCharacter, LogsItsErrorAndLeavesForTheCharacterList) {
  const MissingCase& c = GetParam();
  SimulatorGame g;
  g.level->currentCharacterIndex = c.index;
  g.level->StartGame(GameMode::CharacterTest, "song1", false);
  auto config = Config(c.config);
  // Uses the scene's own builder and replaces just the configuration, so the fault comes from the
  // character lookup alone.
  engine::SceneRegistry::Register(SimulatorGame::kScene, [config] {
    GameCharTestSimulatorScene::Build();
    engine::FindObjectOfType<CharacterTestSimulatorGameController>(true)->config = config;
  });
  ASSERT_TRUE(g.app.LoadScene(SimulatorGame::kScene));
  ASSERT_TRUE(g.app.RunUntil([] { return engine::SceneManager::activeSceneName() == "CharacterSelect"; }, 60 * 5));
  EXPECT_TRUE(g.app.logs().Contains(c.error));
}

// Index 7 lies outside a list of one, so the lookup in the list fails. The name nobody is found in
// the list at index 0 but has no template to build a look from, so the fault comes one step later.
INSTANTIATE_TEST_SUITE_P(
    Faults, MissingCharacter,
    ::testing::Values(MissingCase{"OutsideTheList", 7, R"({"characters": [{"characterID": "default-bf"}]})",
                                  "Character test: no character 7"},
                      MissingCase{"NoTemplate", 0, R"({"characters": [{"characterID": "nobody"}]})",
                                  "Character test: no template chars_test_sim/nobody"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
