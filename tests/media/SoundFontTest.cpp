// Sound fonts: reading a description, choosing a region, and singing notes
// from pooled sound objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "MediaTestSupport.h"
#include "chart/BoxBaseData.h"
#include "chart/LevelData.h"
#include "engine/assets/TextAsset.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/Character.h"
#include "media/PianoSoundController.h"
#include "media/SoundFontData.h"
#include "ui/GameObjectPool.h"

namespace {

// The asset holds just the characters of the text, with no terminating zero.
std::shared_ptr<engine::TextAsset> Text(const std::string& name, const std::string& text) {
  return std::make_shared<engine::TextAsset>(name, std::vector<uint8_t>(text.begin(), text.end()));
}

// Three regions of one second each in a 48 kHz clip, keys 48, 60 and 72;
// each plays half a second from its offset and loops its last quarter.
constexpr const char* kThreeRegions = R"([
  {"key": 60, "offset": 48000, "end": 72000, "loop_start": 60000, "loop_end": 72000, "sample": "b.wav"},
  {"key": 48, "offset": 0, "end": 24000, "loop_start": 12000, "loop_end": 24000},
  {"key": 72, "offset": 96000, "end": 120000, "loop_start": 108000, "loop_end": 0, "unknown": 3}
])";

// Builds a character with a sound font. The sample rate, clip and description are set before
// InitSoundFont, which works from them. The 3 s clip reaches past the last region of the fixture,
// which ends at 120000 / 48000 = 2.5 s. The default chart average of 60 equals the fixture's
// average key, (48 + 60 + 72) / 3, so no octave offset shifts the notes.
Character* MakeSinger(const std::string& description, bool force = true, int averageBfMidi = 60,
                      int sampleRate = 48000) {
  auto* object = engine::GameObject::New("Singer");
  auto* character = object->AddComponent<Character>();
  character->soundFontSampleRate = sampleRate;
  character->SoundFontClip = mediatest::Tone("font", 3.0, 440);
  character->SoundFontTextAsset = Text("font", description);
  auto* level = object->AddComponent<LevelData>();
  level->averageBfMidi = averageBfMidi;
  character->InitSoundFont(level, force);
  return character;
}

// The other fields of the note keep their defaults. The length is in seconds.
BoxBaseData Note(int midi, float length, int id = 0) {
  BoxBaseData note;
  note.midi = midi;
  note.length = length;
  note.note_id = id;
  return note;
}

// Relies on the pool adding each object it hands out at the back of its in-use list, so it has to
// be called right after the note is played. Gives null when nothing is in use.
engine::AudioSource* LastTaken(PianoSoundController* player) {
  const auto& inUse = player->soundPool->inUseObjects;
  return inUse.empty() ? nullptr : inUse.back()->GetComponent<engine::AudioSource>();
}

TEST(SoundFontData, ReadsTheThreeRegionFixture) {
  engine::testing::HeadlessEngine app;
  Character* singer = MakeSinger(kThreeRegions);
  ASSERT_TRUE(singer->SoundFontData);
  EXPECT_TRUE(app.logs().Contains("Sfz item count 3 average key 60"));
  const auto& items = *singer->SoundFontData->Items;
  ASSERT_EQ(items.size(), 3u);
  // The fixture lists key 60 first, so finding 48 here shows that the regions were reordered. The
  // check of "b.wav" below then shows that the other fields moved along with their key.
  EXPECT_EQ(items[0].key, 48) << "sorted by key";
  EXPECT_EQ(items[1].sample, "b.wav");
  EXPECT_EQ(singer->SoundFontData->minKey, 48);
  EXPECT_EQ(singer->SoundFontData->maxKey, 72);
  EXPECT_TRUE(singer->HasVoiceData());
  EXPECT_TRUE(singer->IsVoiceEnabled());
  struct Pick {
    int key, region;
  };
  // A key between two regions takes the next one up, even when the lower is nearer: 61 goes to 72,
  // not to 60. Above the highest region the highest serves, and below the lowest the lowest.
  for (Pick p : {Pick{60, 60}, Pick{61, 72}, Pick{80, 72}, Pick{10, 48}})
    EXPECT_EQ(singer->SoundFontData->GetSoundItem(p.key)->key, p.region) << "key " << p.key;
}

TEST(SoundFontData, OffsetKeysAreWholeOctaves) {
  struct Case {
    int average, chart, offset;
  };
  // The difference of average minus chart is cut towards zero to a multiple of 12: 72 - 50 = 22
  // gives 12, 40 - 62 = -22 gives -12, 55 - 62 = -7 gives 0, and 50 - 74 = -24 stays whole.
  for (Case c : {Case{72, 50, 12}, Case{40, 62, -12}, Case{55, 62, 0}, Case{50, 74, -24}}) {
    SoundFontData data;
    data.averageKey = c.average;
    LevelData level;
    level.averageBfMidi = c.chart;
    data.SetOffsetKey(level);
    EXPECT_EQ(data.offsetKey, c.offset) << c.average << " against " << c.chart;
  }
}

TEST(SoundFontData, DescriptionsThatKeepNothingOrAreNotJson) {
  engine::testing::HeadlessEngine app;
  // Valid JSON whose entries are all dropped, one for its negative key and one for having no key
  // at all. The data object still exists but is empty, unlike for unreadable text, where there is
  // no data object.
  Character* noRegion = MakeSinger(R"([{"key": -1}, {"lokey": 10, "hikey": 20}])");
  ASSERT_TRUE(noRegion->SoundFontData);
  EXPECT_FALSE(noRegion->SoundFontData->HasRegions());
  EXPECT_EQ(noRegion->SoundFontData->GetSoundItem(60), nullptr) << "no out-of-range read";
  EXPECT_FALSE(noRegion->HasVoiceData());

  PianoSoundController* player = PianoSoundController::Instance();
  app.RunFrames(5);
  // The count is taken before the call and compared after it, so the check holds whatever the pool
  // has in use at this point.
  const size_t inUse = player->soundPool->inUseObjects.size();
  player->PlaySoundFont(Note(60, 0.5f), *noRegion);
  EXPECT_EQ(player->soundPool->inUseObjects.size(), inUse) << "nothing plays";

  app.logs().Clear();
  Character* notJson = MakeSinger("{ this is not json");
  EXPECT_FALSE(notJson->SoundFontData);
  EXPECT_FALSE(notJson->HasVoiceData());
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 1);
  // This parses as JSON, but the top level must be an array, so it ends like unreadable text with
  // no data object.
  Character* notArray = MakeSinger(R"({"key": 60})");
  EXPECT_FALSE(notArray->SoundFontData);

  app.logs().Clear();
  // A key of the wrong type counts as absent, and pitch_keycenter then supplies it: the string
  // "60" gives way to 62 and the fraction 64.5 to 66. Their average is 64, the value checked
  // below. Had the bad keys been converted instead, the average would be 62.
  Character* wrongTypes = MakeSinger(R"([{"key": "60", "pitch_keycenter": 62}, {"key": 64.5, "pitch_keycenter": 66}])");
  ASSERT_TRUE(wrongTypes->SoundFontData);
  EXPECT_EQ(wrongTypes->SoundFontData->Items->size(), 2u) << "wrong types keep the defaults";
  EXPECT_EQ(wrongTypes->SoundFontData->averageKey, 64);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "wrong type"), 1) << "one warning per description";
}

TEST(PianoSoundController, OctaveFoldingKeepsTheRatioWithinAnOctave) {
  const int distances[] = {0, 1, 11, 12, 13, 24, 25, -1, -11, -12, -13, -23, -24, -25};
  // Distances fold by whole octaves and keep their sign: 13 becomes 1 and -23 becomes -11. A whole
  // number of octaves folds to 12 or -12, never to 0, so 24 gives 12; only a distance of 0 gives
  // 0.
  const int folded[] = {0, 1, 11, 12, 1, 12, 1, -1, -11, -12, -1, -11, -12, -1};
  for (size_t i = 0; i < std::size(distances); ++i)
    EXPECT_EQ(PianoSoundController::FoldedDistance(60 + distances[i], 60), folded[i]) << distances[i];
  // Any key folds at once, the farthest too (a section chart's key is its
  // note id, which may be any int).
  constexpr int kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
  // A plain int subtraction would overflow here, as the lowest int minus 60 does not fit. The
  // result must still lie within an octave and on the proper side of zero.
  const int lowest = PianoSoundController::FoldedDistance(kLowest, 60);
  const int highest = PianoSoundController::FoldedDistance(kHighest, 60);
  EXPECT_TRUE(lowest >= -12 && lowest <= -1) << lowest;
  // The sum is done in 64 bits because it does not fit an int. A remainder of 0 means that only
  // whole octaves were removed, so the note keeps its name.
  EXPECT_EQ((int64_t{kLowest} - 60 - lowest) % 12, 0);
  EXPECT_TRUE(highest >= 1 && highest <= 12) << highest;
  EXPECT_EQ((int64_t{kHighest} - 60 - highest) % 12, 0);
}

TEST(PianoSoundController, AShortNotePlaysThenFadesForTheShortestLength) {
  // Each length gets its own engine, so no note or pool is carried over. The second value is 1/6
  // s, which does not have the same rounding as 0.2.
  for (float minLength : {0.2f, 20.0f / 120.0f}) {
    engine::testing::HeadlessEngine app;
    Character* singer = MakeSinger(kThreeRegions);
    PianoSoundController* player = PianoSoundController::Instance();
    player->minLength = minLength;
    app.RunFrames(5);
    // With a length of 0 the controller's minLength decides how long the note sounds, and the fade
    // after it takes that long again.
    player->PlaySound(Note(60, 0), singer, 0);
    engine::AudioSource* source = LastTaken(player);
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->isPlaying());
    // The region for key 60 starts at sample 48000, which at 48 kHz is 1.0 s into the clip.
    EXPECT_NEAR(source->time(), 1.0, 1e-3) << "from the region's offset";
    const double step = 1.0 / 60;
    // Stops two frames short of the note's end, where the volume must not have begun to fall.
    app.RunFor(minLength - 2 * step);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f) << minLength;
    // Lands inside the fade. For a minLength of 0.2 the total is now about 0.28 s, and the fade
    // runs from 0.2 to 0.4 s.
    app.RunFor(minLength / 2 + step);
    EXPECT_GT(source->volume(), 0.0f);
    EXPECT_LT(source->volume(), 1.0f);
    // The total is now about 0.43 s for a minLength of 0.2, past the end of the fade with a little
    // room for frame steps.
    app.RunFor(minLength / 2 + 3 * step);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    const auto& free = player->soundPool->freeObjects;
    EXPECT_NE(std::find(free.begin(), free.end(), engine::Ref<engine::GameObject>(source->gameObject())), free.end())
        << "back in the pool";
  }
}

TEST(PianoSoundController, ALongNoteLoopsBackToTheLoopStart) {
  engine::testing::HeadlessEngine app;
  Character* singer = MakeSinger(kThreeRegions);
  PianoSoundController* player = PianoSoundController::Instance();
  app.RunFrames(5);
  player->PlaySound(Note(60, 2.0f), singer, 0);
  engine::AudioSource* source = LastTaken(player);
  // The region plays from 1.0 s to its loop end (1.5 s), then every 0.25 s
  // goes back to its loop start (1.25 s into the clip).
  app.RunFor(0.7);
  // After 0.7 s the position is about 1.7 s: the first jump back comes 0.25 s after the loop end
  // was reached, at 0.75 s.
  EXPECT_GT(source->time(), 1.65f);
  app.RunFor(0.1);
  // After 0.8 s the jump lies 0.05 s back, so the position is about 1.25 + 0.05 = 1.30 s. The
  // volume stays full because the note lasts 2 s.
  EXPECT_GE(source->time(), 1.25f);
  EXPECT_LT(source->time(), 1.35f) << "back at loop_start";
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

// Values a damaged character or description can carry: none may keep a
// note's sound object out of the pool past the note and its fade.
TEST(PianoSoundController, BadSoundFontValuesNeverHoldASoundObjectPastTheNote) {
  struct Case {
    const char* what;
    int sampleRate;
    const char* description;
    // Whether the note takes a sound object at all. When false, the note is refused with an error
    // line instead.
    bool sings;
  };
  const Case cases[] = {
      {"a sample rate of 0", 0, kThreeRegions, false},
      {"a negative sample rate", -48000, kThreeRegions, false},
      {"a region ending before its offset", 48000,
       R"([{"key": 60, "offset": 48000, "end": 24000, "loop_start": 12000, "loop_end": 0}])", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::testing::HeadlessEngine app;
    Character* singer = MakeSinger(c.description, true, 60, c.sampleRate);
    // A bad sample rate does not switch the voice off when the font is loaded, so the refusal has
    // to happen when a note is played.
    ASSERT_TRUE(singer->IsVoiceEnabled());
    PianoSoundController* player = PianoSoundController::Instance();
    app.RunFrames(5);
    app.logs().Clear();
    // Two notes, so that an error logged for every note would show up as a count of 2.
    for (int i = 0; i < 2; ++i) player->PlaySound(Note(60, 0.5f), singer, 0);
    EXPECT_EQ(player->soundPool->inUseObjects.size(), c.sings ? 2u : 0u);
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), c.sings ? 0 : 1) << "one line, not one per note";
    // Just short of the 0.5 s note length, when a note that sings must still be at full volume,
    // even from a region whose end precedes its offset.
    app.RunFor(0.45);
    if (c.sings) {
      EXPECT_FLOAT_EQ(LastTaken(player)->volume(), 1.0f) << "sounds for the note's length";
    }
    // The last 0.05 s of the note, then its fade of minLength, then three frames of slack.
    app.RunFor(0.05 + player->minLength + 3.0 / 60);
    EXPECT_TRUE(player->soundPool->inUseObjects.empty()) << "back in the pool after the note and its fade";
  }
}

TEST(PianoSoundController, InstrumentOffsetsTakeOnlyFourEntries) {
  engine::testing::HeadlessEngine app;
  PianoSoundController* player = PianoSoundController::Instance();
  // A list that is too short or too long is refused whole: the defaults stay as they are, with no
  // partial copy.
  for (const std::vector<int>& given : {std::vector<int>{1, 2, 3}, std::vector<int>{1, 2, 3, 4, 5}}) {
    player->SetInstOffsets(given);
    EXPECT_EQ(player->InstOffsets, (std::vector<int>{60, 62, 64, 66}));
  }
  player->SetInstOffsets({40, 41, 42, 43});
  EXPECT_EQ(player->InstOffsets, (std::vector<int>{40, 41, 42, 43}));
}

// The sound controller with one instrument, a 3 s tone at key 60 on every
// offset, its sound objects made.
PianoSoundController* TonePlayer(engine::testing::HeadlessEngine& app) {
  PianoSoundController* player = PianoSoundController::Instance();
  player->customInstruments = {mediatest::Tone("inst", 3.0)};
  // With every offset at 60, a note with midi 60 plays the tone at its own pitch, and other notes
  // are measured from there.
  player->SetInstOffsets({60, 60, 60, 60});
  app.RunFrames(5);
  return player;
}

TEST(PianoSoundController, StopSoundReturnsEveryNoteAndCancelsTheirReleases) {
  engine::testing::HeadlessEngine app;
  PianoSoundController* player = TonePlayer(app);
  std::vector<engine::AudioSource*> sources;
  // Three notes sound at once, each on its own pooled object. No character is passed, so they come
  // from the instrument and not from a sound font.
  for (int midi : {60, 64, 67}) {
    player->PlaySound(Note(midi, 0.5f), nullptr, 0);
    sources.push_back(LastTaken(player));
  }
  // Key 64 lies four semitones above the tone's key of 60, so the pitch is 2 to the power 4/12,
  // about 1.26.
  EXPECT_NEAR(sources[1]->pitch(), std::pow(2.0f, 4 / 12.0f), 1e-5);
  app.RunFor(0.2);
  // At 0.2 s all three notes are still within their 0.5 s length, so their releases are still to
  // come. StopSound reports how many it stopped.
  EXPECT_EQ(player->StopSound(), 3);
  EXPECT_TRUE(player->soundPool->inUseObjects.empty());
  for (auto* source : sources) EXPECT_FALSE(source->isPlaying());

  // May get an object that a stopped note has just given back. Those notes would have been
  // released 0.3 s from now, so a release left pending would fade this one well before its own end
  // at 1.0 s.
  player->PlaySound(Note(60, 1.0f), nullptr, 0);
  engine::AudioSource* fresh = LastTaken(player);
  app.RunFor(0.6);  // past the stopped notes' own release time
  EXPECT_FLOAT_EQ(fresh->volume(), 1.0f) << "no stale release fades the new note";
  EXPECT_TRUE(fresh->isPlaying());

  app.logs().Clear();
  // There are four offsets, so 3 is the last instrument index and 4 is the first one refused.
  player->PlaySound(Note(60, 1.0f), nullptr, 4);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 1) << "an instrument outside the offsets";
}

// Notes of different lengths, released as each ends: each sound object goes
// back to the pool once, when its own fade ends. A controller gone while a
// fade runs takes its fades with it.
TEST(PianoSoundController, EachReleasedNoteGoesBackOnceAndAGoneControllerLeavesNoFadeRunning) {
  engine::testing::HeadlessEngine app;
  PianoSoundController* player = TonePlayer(app);
  std::vector<engine::Ref<engine::GameObject>> sounding;
  for (const float length : {0.3f, 0.6f, 0.9f}) {
    player->PlaySound(Note(60, length), nullptr, 0);
    sounding.emplace_back(LastTaken(player)->gameObject());
  }
  const auto& free = player->soundPool->freeObjects;
  auto waiting = [&](const engine::Ref<engine::GameObject>& object) {
    // Counts rather than finds, so an object put back twice shows up as 2.
    return std::count(free.begin(), free.end(), object);
  };
  // Each one's fade (0.2 s) ends between its note's end and the next one's.
  for (size_t ended = 0; ended < sounding.size(); ++ended) {
    // The checks fall at 0.55, 0.85 and 1.15 s. The fades end at 0.5, 0.8 and 1.1 s, and the next
    // note ends at 0.6 or 0.9 s, so each check sees exactly one more object returned.
    app.RunFor(ended == 0 ? 0.55 : 0.3);
    for (size_t i = 0; i < sounding.size(); ++i)
      EXPECT_EQ(waiting(sounding[i]), i <= ended ? 1 : 0) << "note " << i << " after note " << ended << " ended";
  }

  player->PlaySound(Note(60, 0.1f), nullptr, 0);
  // Held through a Ref so that the check after the controller is destroyed can tell whether the
  // source still exists before reading it.
  engine::Ref<engine::AudioSource> last(LastTaken(player));
  app.RunFor(0.2);  // into the release fade
  ASSERT_GT(last->volume(), 0.0f);
  engine::Destroy(player->gameObject());
  // Longer than the 0.2 s fade: one still running would have brought the volume to 0 by now.
  app.RunFor(0.5);
  ASSERT_TRUE(last);
  EXPECT_GT(last->volume(), 0.0f) << "the fade went with its controller";
}

TEST(PianoSoundController, PianoNotesOutsideTheSampledRangeFallBack) {
  engine::testing::HeadlessEngine app;
  PianoSoundController* player = PianoSoundController::Instance();
  app.RunFrames(5);
  player->playSound(69, 0.25f, false, 0.7f);
  engine::AudioSource* sampled = LastTaken(player);
  ASSERT_TRUE(sampled && sampled->clip());
  EXPECT_EQ(sampled->clip()->name(), "note_69");
  EXPECT_FLOAT_EQ(sampled->volume(), 0.7f);
  // Key 110 has no piano sample. The controller logs it and plays the instrument clip shifted by
  // 110 - 45 - 60 = 5 semitones, a pitch of about 1.33.
  player->playSound(110, 0.25f, false, 0.7f);
  EXPECT_TRUE(app.logs().Contains("PLAY UNWANT NOTE ID 110"));
  EXPECT_EQ(LastTaken(player)->clip()->name(), "Instrument1");
  EXPECT_NEAR(LastTaken(player)->pitch(), std::pow(2.0f, (110 - 45 - 60) / 12.0f), 1e-5);
}

}  // namespace
