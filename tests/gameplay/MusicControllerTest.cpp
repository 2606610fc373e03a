// The music clock: the played range, the end of the song, the chart cursor
// and its queries, the tempo, the beats on music and on scene time, and the
// voice notes the stage characters sing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "GameplayTestSupport.h"
#include "MusicFixture.h"
#include "chart/BoxBaseData.h"
#include "chart/LevelData.h"
#include "cosmetics/PrefixedCharacterResource.h"
#include "engine/audio/AudioSource.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "media/PianoSoundController.h"
#include "ui/GameObjectPool.h"

namespace {

using gameplay_test::BeatCounter;
using gameplay_test::Chart;
using gameplay_test::MusicFixture;
using gameplay_test::N;

// Tests the music clock with charts built in code and silent clips of known length, so beats, ends
// and counts can be worked out beforehand. A song and a chart go in through the fixture's Load;
// the timing tests then start the music, step frames of a sixtieth of a second and read the
// clock's own time. The chart queries share one loaded chart and need no playing music. Pool
// counts are checked both against worked numbers and against a direct statement of the rule. Stage
// voice data must be set before Load, which hands it to the clock.
std::shared_ptr<Song> SongWithRange(float start, float end) {
  auto song = std::make_shared<Song>();
  song->id = "fixture";
  song->startTime = start;
  song->endTime = end;
  return song;
}

TEST(MusicController, TheRangeIsClampedToTheAudioAndACustomEndMustFollowTheStart) {
  struct Case {
    const char* name;
    float clip, start, end;
    int customStart, customEnd;
    float playedFrom, playedTo;
  };
  // A start past the clip's 20 s falls back to 0, and an end of 25 is cut to 20. A custom range of
  // 10 to 5 keeps its start but loses its end, so the song's own end of 30 holds.
  const Case cases[] = {
      {"start beyond the audio", 20, 30, 0, 0, 0, 0, 0},
      {"end beyond the audio", 20, 0, 25, 0, 0, 0, 20},
      {"custom end before the custom start", 40, 0, 30, 10, 5, 10, 30},
      {"custom range", 40, 0, 30, 10, 20, 10, 20},
  };
  for (const Case& c : cases) {
    engine::testing::HeadlessEngine app;
    LevelController* level = gameplay_test::MakePlayState();
    // The custom range lives in the play state and is set before the song is loaded.
    level->startTimeCustom = c.customStart;
    level->endTimeCustom = c.customEnd;
    MusicFixture f(app);
    f.Load(Chart(120, {{1}}), c.clip, SongWithRange(c.start, c.end));
    ASSERT_TRUE(f.clock->CanStartGame()) << c.name;
    EXPECT_FLOAT_EQ(f.clock->currentSong->startTime, c.playedFrom) << c.name;
    EXPECT_FLOAT_EQ(f.clock->currentSong->endTime, c.playedTo) << c.name;
    EXPECT_NEAR(f.clock->GetCurrentTimePlay(), c.playedFrom, 1e-3) << c.name << ": the music is skipped to the start";
  }
}

TEST(MusicController, AnEndOfZeroEndsTwoFramesAndATenthBeforeTheAudioAndStopsSpawningASecondEarlier) {
  engine::testing::HeadlessEngine app;
  MusicFixture f(app);
  f.Load(Chart(120, {{1}}), 60);
  // The start is close to the end to save frames: spawning should stop at about 58.87 s and the
  // song end at about 59.87 s, both well within the 200 frames that follow.
  f.clock->SetTimePlayMusic(58.5f);
  f.clock->PlayMusic();
  float spawningStopped = -1;
  float ended = -1;
  for (int frame = 0; frame < 200 && ended < 0; ++frame) {
    app.RunFrame();
    // The time is read before the end check, so both marks use the same reading for the frame.
    const float now = f.clock->GetCurrentTimePlay();
    const bool end = f.clock->CheckEndSong();
    if (spawningStopped < 0 && !f.clock->CanGenerateNextNote()) spawningStopped = now;
    if (end) ended = now;
  }
  const float limit = 60 - 2.0f / 60 - 0.1f;
  EXPECT_GE(ended, limit);
  // The clock is looked at once a frame, so an event may be noticed up to 1/60 s late; the small
  // extra term absorbs float rounding.
  EXPECT_LT(ended, limit + 1.0f / 60 + 1e-4f);
  EXPECT_GT(spawningStopped, limit - 1);
  EXPECT_LT(spawningStopped, limit - 1 + 1.0f / 60 + 1e-4f);
  app.RunFrames(3);
  EXPECT_NEAR(f.clock->GetCurrentTimePlay(), ended, 1e-4) << "the music is paused at the end";
}

class ChartQueries : public ::testing::Test {
 protected:
  // A chart note gives its start, its length and, as fourth value, whether it is the player's. The
  // three "fx" notes form one close run, the opponent has notes at 2 and 13, and the gap before 12
  // separates the ends of the chart.
  void SetUp() override {
    f_.Load(Chart(120, {{1, 0, 0, true},
                        {2, 0, 1, false},
                        {3, 0.1f, 2, true, "fx"},
                        {3.2f, 0.1f, 3, true, "fx"},
                        {3.4f, 0.1f, 0, true, "fx"},
                        {12, 0, 1, true},
                        {13, 0, 2, false}}),
            20);
  }
  engine::testing::HeadlessEngine app_;
  // Built from app_, so it must stay declared after it.
  MusicFixture f_{app_};
};

TEST_F(ChartQueries, NoteByTimeIsStrictlyAfterAndBySide) {
  struct Case {
    float time;
    int side;
    float expected;  // -1: none
  };
  // Side 0 takes both sides, 1 the opponent's notes, 2 the player's, and 3 matches nothing. At
  // time 1 the note starting at 1 is passed over and 2 is returned; nothing follows 13.
  for (const Case& c : {Case{1, 0, 2}, Case{0.5f, 2, 1}, Case{1, 1, 2}, Case{2, 1, 13}, Case{13, 0, -1},
                        Case{0, 3, -1}}) {
    auto note = f_.clock->GetNoteByTime(c.time, c.side);
    EXPECT_FLOAT_EQ(note ? note->start_time : -1, c.expected) << "time " << c.time << " side " << c.side;
  }
  // Looks for the player's first note after 0, at 1 s, and then for the next note of the other
  // side.
  auto swap = f_.clock->GetNextNoteSwap(0, 2);
  ASSERT_TRUE(swap);
  EXPECT_FLOAT_EQ(swap->start_time, 2) << "the opponent's first note after the player's";
}

TEST_F(ChartQueries, PoolSizesCountRunsWithinTheWindowFromEachNotesEnd) {
  // Without a match the answer is still 2: a least run of one and the spare.
  EXPECT_EQ(f_.clock->GetMaxNoteByTag("absent", -1, 1), 2);
  // The first "fx" note ends at 3.1. The others start 0.1 and 0.3 s after that, within the window
  // of 1, so the run is 3 and the answer 4.
  EXPECT_EQ(f_.clock->GetMaxNoteByTag("fx", -1, 1), 4);
  EXPECT_EQ(f_.clock->GetMaxNoteByTag("fx", 0, 1), 2) << "the tagged notes are long";
  EXPECT_EQ(f_.clock->GetMaxNoteByTag("fx", 7, 1), 2) << "an unknown filter keeps nothing";
}

// A note of a pool-count case: start, length and tag ("" untagged).
struct Timed {
  float start;
  float length = 0;
  std::string tag = {};
};

// The notes keep the order they are given in, sorted or not, because the pool count depends on
// chart order.
std::vector<std::shared_ptr<BoxBaseData>> Boxes(const std::vector<Timed>& notes) {
  std::vector<std::shared_ptr<BoxBaseData>> boxes;
  for (const Timed& n : notes) {
    auto box = std::make_shared<BoxBaseData>();
    box->start_time = n.start;
    box->length = n.length;
    // An untagged note leaves the optional tag unset instead of storing an empty text, so the
    // counting must treat unset as the empty tag.
    if (!n.tag.empty()) box->note_tag = n.tag;
    boxes.push_back(box);
  }
  return boxes;
}

// The pool count's rule as stated, one candidate against every later one:
// the run after a candidate goes on, in chart order, while each next
// candidate starts within the window of the first one's end.
int DirectPoolCount(const std::vector<std::shared_ptr<BoxBaseData>>& boxes, const std::string& tag, int filter,
                    float window) {
  std::vector<const BoxBaseData*> kept;
  for (const auto& box : boxes) {
    // -1 keeps all lengths, 1 the long notes and 0 those without length; another number keeps
    // nothing.
    const bool length = filter == -1 || (filter == 1 && box->length > 0) || (filter == 0 && box->length <= 0);
    if (box->note_tag.value_or("") == tag && length) kept.push_back(box.get());
  }
  // Starting at 1 keeps the result at 2 or more even when no note matches.
  int most = 1;
  for (size_t i = 0; i < kept.size(); ++i) {
    const float end = kept[i]->start_time + kept[i]->length;
    // Later notes are measured from this one's end, not from their neighbour's, and the first that
    // fails stops the run even if a later one would fit. A note starting before that end gives a
    // negative gap and counts; a start that is not a number fails the comparison.
    size_t j = i + 1;
    while (j < kept.size() && kept[j]->start_time - end < window) ++j;
    most = std::max(most, static_cast<int>(j - i));
  }
  // One more than the longest run.
  return most + 1;
}

TEST_F(ChartQueries, PoolCountsFollowTheRuleOnEveryShapeOfChart) {
  struct Case {
    const char* name;
    std::vector<Timed> notes;
    std::string tag;
    int filter;
    float window;
    int expected;
  };
  // Traced for the long note: it ends at 5, so the notes at 1 and 2 give gaps of -4 and -3 and
  // count, while the one at 6 gives 1, not below 0.5. The run is 3 and the answer 4.
  const Case cases[] = {
      {"no note", {}, "", -1, 1, 2},
      {"one note", {{4}}, "", -1, 1, 2},
      {"three notes 0.2 s apart, 0.1 s long", {{0, 0.1f}, {0.2f, 0.1f}, {0.4f, 0.1f}}, "", -1, 1, 4},
      {"a long note's run is measured from its end", {{0, 5}, {1}, {2}, {6}}, "", -1, 0.5f, 4},
      {"only long notes", {{0, 5}, {1}, {2, 1}, {6}}, "", 1, 0.5f, 3},
      {"only short notes", {{0, 5}, {1}, {1.2f}, {6}}, "", 0, 0.5f, 3},
      {"the run stops at the first note that fails", {{0}, {5}, {0.1f}, {0.2f}}, "", -1, 1, 4},
      {"unsorted starts", {{3}, {1}, {2}, {0.5f}, {9}, {8.5f}}, "", -1, 1, 5},
      {"notes on one instant, no window", {{1}, {1}, {1}, {1}}, "", -1, 0, 2},
      {"notes on one instant", {{1}, {1}, {1}, {1}}, "", -1, 0.01f, 5},
      {"only the tag's notes", {{0, 0, "fx"}, {0.1f}, {0.2f, 0, "fx"}, {0.3f}, {0.4f}}, "fx", -1, 1, 3},
      {"untagged notes only for the empty tag", {{0, 0, "fx"}, {0.1f}, {0.2f, 0, "fx"}, {0.3f}}, "", -1, 1, 3},
      {"a gap of exactly the window ends the run", {{0}, {1}}, "", -1, 1, 2},
      {"an unknown filter keeps nothing", {{0}, {0.1f}}, "", 5, 1, 2},
      {"a start that is not a number stops the run", {{0}, {std::nanf("")}, {0.1f}, {0.2f}}, "", -1, 1, 3},
  };
  for (const Case& c : cases) {
    f_.clock->levelData->boxes = Boxes(c.notes);
    // The direct count is held to the worked number too, as the shuffled test below uses it as its
    // measure.
    EXPECT_EQ(DirectPoolCount(f_.clock->levelData->boxes, c.tag, c.filter, c.window), c.expected) << c.name;
    EXPECT_EQ(f_.clock->GetMaxNoteByTag(c.tag, c.filter, c.window), c.expected) << c.name;
  }
}

TEST_F(ChartQueries, PoolCountsOfShuffledDenseChartsMatchTheRuleStatedDirectly) {
  // The fixed seed yields the same charts on every run with the same standard library, so a
  // failure can be found again by its chart number.
  std::mt19937 random(75);
  std::uniform_real_distribution<float> when(0, 20), longFor(0, 3);
  for (int chart = 0; chart < 60; ++chart) {
    std::vector<Timed> notes;
    // Chart sizes grow from 1 to 1 + 59 * 7 = 414 notes.
    const int count = 1 + chart * 7;
    for (int i = 0; i < count; ++i) {
      // A third of the notes on a few shared instants, some long, some tagged.
      const float start = random() % 3 == 0 ? static_cast<float>(random() % 4) : when(random);
      // A braced list is evaluated from left to right, so the random draws happen in a fixed
      // order.
      notes.push_back({start, random() % 4 == 0 ? longFor(random) : 0, random() % 3 == 0 ? "fx" : ""});
    }
    // Half the charts are sorted by start and half keep the drawn order, where a run can break at
    // a far note and miss nearer ones behind it.
    if (chart % 2 == 0) std::sort(notes.begin(), notes.end(), [](const Timed& a, const Timed& b) { return a.start < b.start; });
    f_.clock->levelData->boxes = Boxes(notes);
    for (const char* tag : {"", "fx"}) {
      for (int filter : {-1, 0, 1}) {
        // A window of 0 leaves out notes at the very instant a run's first note ends; 4 s gives
        // long overlapping runs.
        for (float window : {0.0f, 0.25f, 1.0f, 4.0f}) {
          EXPECT_EQ(f_.clock->GetMaxNoteByTag(tag, filter, window),
                    DirectPoolCount(f_.clock->levelData->boxes, tag, filter, window))
              << "chart " << chart << " tag \"" << tag << "\" filter " << filter << " window " << window;
        }
      }
    }
  }
}

TEST_F(ChartQueries, TheCursorHandsOutDueNotesInOrderAndASkipMovesItPastTheTime) {
  EXPECT_FALSE(f_.clock->GetNextNote(0.5f));
  auto first = f_.clock->GetNextNote(1);
  ASSERT_TRUE(first);
  EXPECT_FLOAT_EQ(first->start_time, 1) << "a note exactly at the time is due";
  EXPECT_TRUE(first->isGenerate);
  // The skip also passes the note at exactly 12, although GetNextNote counts a note at exactly its
  // time as due. Had it stayed, the next call would return 12 instead of 13.
  f_.clock->SkipNoteToTime(12);
  auto next = f_.clock->GetNextNote(100);
  ASSERT_TRUE(next);
  EXPECT_FLOAT_EQ(next->start_time, 13) << "the first note after the skip, however late the horizon";
}

TEST(MusicController, StarsFollowTheShareOfTheSongPlayed) {
  engine::testing::HeadlessEngine app;
  MusicFixture f(app);
  f.Load(Chart(120, {{1}}), 100);
  struct Case {
    float at;
    int stars;
  };
  // With a 100 s clip and no set end, the seconds are close to percentages. The points lie between
  // the star limits, so the exact limits are not pinned here.
  for (const Case& c : {Case{10, 0}, Case{40, 1}, Case{70, 2}, Case{99, 3}}) {
    f.clock->SetTimePlayMusic(c.at);
    EXPECT_EQ(f.clock->GetGameStarByNotePass(0), c.stars) << c.at << " s";
  }
}

// The music times at which `counter` was ticked while the music plays.
std::vector<float> BeatTimes(engine::testing::HeadlessEngine& app, MusicFixture& f, BeatCounter* counter, int frames) {
  std::vector<float> times;
  for (int i = 0; i < frames; ++i) {
    // Ticks are compared across a single frame, so two ticks in one frame would give one entry.
    // The time noted is the one after the frame, up to a frame later than the beat itself.
    const int before = counter->ticks;
    app.RunFrame();
    if (counter->ticks > before) times.push_back(f.clock->GetCurrentTimePlay());
  }
  return times;
}

TEST(MusicController, BeatsAt120BpmComeAsTheDelayedMusicTimePassesEachBeat) {
  engine::testing::HeadlessEngine app;
  MusicFixture f(app);
  f.Load(Chart(120, {{1}}), 20);
  auto* counter = engine::GameObject::New("Listener")->AddComponent<BeatCounter>();
  // The clock is given the listener's game object, not the counter component.
  f.clock->Add(engine::Ref<engine::GameObject>(counter->gameObject()));
  f.clock->PlayMusic();
  const std::vector<float> times = BeatTimes(app, f, counter, 80);
  ASSERT_GE(times.size(), 3u);
  // At 120 bpm beats are 60 / 120 = 0.5 s apart, and the first comes at 0.225 s because the beat
  // runs on a delayed music time. The 80 frames cover about 1.33 s, enough for three.
  const float expected[] = {0.225f, 0.725f, 1.225f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(times[i], expected[i]) << "beat " << i;
    EXPECT_LE(times[i], expected[i] + 1.0f / 60 + 1e-4f) << "beat " << i << " comes within one frame";
  }
}

TEST(MusicController, At300BpmEveryBeatTicks) {
  engine::testing::HeadlessEngine app;
  MusicFixture f(app);
  f.Load(Chart(300, {{1}}), 20);
  auto* counter = engine::GameObject::New("Listener")->AddComponent<BeatCounter>();
  f.clock->Add(engine::Ref<engine::GameObject>(counter->gameObject()));
  f.clock->PlayMusic();
  const std::vector<float> times = BeatTimes(app, f, counter, 600);  // 10 s
  const float last = f.clock->GetCurrentTimePlay();
  // A beat lasts 60 / 300 = 0.2 s. If the clock reads 10 s, (10 - 0.225) / 0.2 gives 48 whole
  // beats after the first, so 49 in all. The tolerance of 1 allows for a beat falling right at the
  // last frame.
  const int beatsPassed = static_cast<int>(std::floor((last - 0.225f) / 0.2f)) + 1;
  EXPECT_NEAR(static_cast<int>(times.size()), beatsPassed, 1) << "no beat is skipped";
}

TEST(MusicController, BeforeTheAudioPlaysListenersTickOnSceneTime) {
  engine::testing::HeadlessEngine app;
  MusicFixture f(app);
  f.Load(Chart(120, {{1}}), 20);
  auto* counter = engine::GameObject::New("Listener")->AddComponent<BeatCounter>();
  f.clock->Add(engine::Ref<engine::GameObject>(counter->gameObject()));
  const int before = counter->ticks;
  // PlayMusic is not called. Two seconds at 0.5 s a beat make 4 ticks, and one either way is
  // allowed because the beat's phase at the start is not fixed.
  app.RunFor(2.0);
  EXPECT_GE(counter->ticks - before, 3);
  EXPECT_LE(counter->ticks - before, 5);
}

TEST(MusicController, ChangeBpmRestartsTheBeatOnlyForANewPositiveTempo) {
  engine::testing::HeadlessEngine app;
  MusicFixture f(app);
  f.Load(Chart(120, {{1}}), 20);
  // Any value but 0 would do: it shows whether a call restarted the beat count.
  f.clock->nextMusicBeat = 7;
  // Zero, a negative tempo and the tempo already in use all leave the count alone.
  for (int tempo : {0, -1, 120}) {
    f.clock->ChangeBPM(tempo);
    EXPECT_EQ(f.clock->bpm, 120) << tempo;
    EXPECT_EQ(f.clock->nextMusicBeat, 7) << tempo;
  }
  f.clock->ChangeBPM(150);
  EXPECT_EQ(f.clock->bpm, 150);
  EXPECT_EQ(f.clock->nextMusicBeat, 0);
  // The tempo is now 150, whose beat would last 0.4 s, yet this field still holds the beat of the
  // loaded 120. Code that needs the current beat length must not take it from here.
  EXPECT_FLOAT_EQ(f.clock->timePerBeat, 0.5f) << "the base tempo's beat stays";
}

// A voice for `singer`: one region over every key in a clip of its own,
// and, when `voiced`, a chosen character whose voice switch is on (a
// stage's own character stays silent unless forced).
void GiveVoice(Character& singer, bool voiced) {
  // Each call makes a new clip, which lets Sings tell one singer's sound from another's.
  singer.SoundFontClip = gameplay_test::SilentClip(3);
  singer.soundFontSampleRate = 8000;
  singer.SoundFontTextAsset =
      gameplay_test::Text("font", R"([{"lokey": 0, "hikey": 127, "pitch_keycenter": 60, "offset": 0, "end": 8000}])");
  // Without this resource the character stays a plain stage character, and that is how the tests
  // make one that does not sing.
  if (voiced) singer.characterResource = PrefixedCharacterResource::ForHero(std::make_shared<CharacterResource>(singer.gameObject()->name(), nullptr));
}

// Whether a sound of `singer`'s font plays.
bool Sings(const Character& singer) {
  PianoSoundController* piano = PianoSoundController::Instance();
  // No piano controller or no pool yet means that nothing is sounding, which is an answer and not
  // an error.
  if (!piano || !piano->soundPool) return false;
  for (const auto& object : piano->soundPool->inUseObjects) {
    const auto* source = object ? object->GetComponent<engine::AudioSource>() : nullptr;
    // A pooled source has to be playing this singer's clip; merely being in use is not enough.
    if (source && source->isPlaying() && source->clip() == singer.SoundFontClip) return true;
  }
  return false;
}

TEST(MusicController, AVoiceNoteIsSungByItsVoicedCharactersAndOnlyALoneSingerMutesTheVocal) {
  struct Case {
    const char* name;
    bool heroVoiced, rivalVoiced;
    bool forHero, forRival;  // the note's marks
    float length;
    bool heroSings, rivalSings;
    float vocalVolume;
    float sungLength;
  };
  // At 120 bpm a beat is 0.5 s; the stage sings at most 2 beats.
  const Case cases[] = {
      {"the player's alone", true, false, true, false, 3, true, false, 0, 1},
      {"the opponent's alone, short", false, true, false, true, 0.4f, false, true, 0, 0.4f},
      {"both, both voiced", true, true, true, true, 3, true, true, 1, 1},
      {"both, only the player voiced", true, false, true, true, 3, true, false, 1, 1},
      {"the player's, only the opponent voiced", false, true, true, false, 3, false, false, 1, 3},
  };
  // The 3 s notes are cut to 2 * 0.5 = 1 s when sung, while 0.4 s is short enough to stay. In the
  // last case nobody sings, so the note keeps its 3 s and the vocal stays at full volume. A note
  // marked for both leaves the vocal on even if one of them sings.
  for (const Case& c : cases) {
    engine::testing::HeadlessEngine app;
    MusicFixture f(app);
    Character& hero = *f.stage->myPlayer;
    Character& rival = *f.stage->opPlayer;
    GiveVoice(hero, c.heroVoiced);
    GiveVoice(rival, c.rivalVoiced);
    // The voice chart and the vocal clip belong to the stage and must be there before Load, or the
    // clock would have no voice data to check below.
    f.stage->voiceData = gameplay_test::Text("voice", Chart(120, {{2, c.length, 0, true, {}, 60}}));
    f.stage->musicVoice = gameplay_test::SilentClip(20);
    f.Load(Chart(120, {{1}}), 20);
    ASSERT_TRUE(f.clock->voiceData) << c.name << ": the stage has a voice player";
    ASSERT_EQ(f.clock->voiceData->boxes.size(), 1u) << c.name;
    BoxBaseData& note = *f.clock->voiceData->boxes[0];
    // The marks are set on the loaded note, not in the chart text, and before the music starts, so
    // they are in place when the note falls due.
    note.isBfVoice = c.forHero;
    note.isOpVoice = c.forRival;
    f.clock->PlayMusic();
    // The flag turns true when the clock hands the note out, so the checks below look at the
    // moment the singing starts.
    ASSERT_TRUE(app.RunUntil([&] { return note.isGenerate; }, 200)) << c.name << ": the note is due at 2 s";
    EXPECT_EQ(Sings(hero), c.heroSings) << c.name;
    EXPECT_EQ(Sings(rival), c.rivalSings) << c.name;
    EXPECT_FLOAT_EQ(f.player->voiceSource->volume(), c.vocalVolume) << c.name;
    EXPECT_FLOAT_EQ(note.length, c.sungLength) << c.name;
  }
}

TEST(MusicController, AStageCharacterSingsOnlyWhenItsChosenCharactersVoiceIsOn) {
  engine::testing::HeadlessEngine app;
  MusicFixture f(app);
  Character& hero = *f.stage->myPlayer;
  // Gives the font but no chosen character, so having a font alone does not enable the voice.
  GiveVoice(hero, false);
  EXPECT_FALSE(hero.IsVoiceEnabled()) << "a stage's own character, not forced";
  hero.InitSoundFont(nullptr, true);
  EXPECT_TRUE(hero.IsVoiceEnabled()) << "forced";
  // Takes the forcing back, so that the next check depends on the chosen character alone.
  hero.InitSoundFont(nullptr, false);
  GiveVoice(hero, true);
  EXPECT_TRUE(hero.IsVoiceEnabled()) << "a voice switch never written is on";
  // The switch is stored under the prefix and the character's name. Writing 0 is an explicit off,
  // unlike a key that was never written.
  engine::PreferenceStore::Default().SetInt(std::string(PrefixedCharacterResource::kVoiceKeyPrefix) + "Hero", 0);
  EXPECT_FALSE(hero.IsVoiceEnabled()) << "switched off";
  Character& rival = *f.stage->opPlayer;
  // The copy shares the very same resource object, so both slots follow one voice switch.
  rival.CopyPublicFields(hero);
  EXPECT_EQ(rival.characterResource, hero.characterResource) << "a stage slot takes over the chosen character";
}

}  // namespace
