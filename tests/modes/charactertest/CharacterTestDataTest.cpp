// The character-test configuration: what a record reads from its file (its
// voices and keys), what a broken list does to the file, the built-in file,
// and which keys a song's voice set-up hands the piano player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/testing/HeadlessEngine.h"
#include "media/PianoSoundController.h"
#include "modes/charactertest/CharacterConfig.h"

namespace {

// Malformed JSON would throw in parse before the configuration is reached, so the texts in these
// tests are well formed and only their contents are wrong. A failed read gives a null pointer and,
// if asked for, the reason.
std::shared_ptr<CharacterConfig> Parse(const std::string& text, std::string* error = nullptr) {
  return CharacterConfig::FromJson(nlohmann::json::parse(text), error);
}

TEST(CharacterTestConfig, ARecordReadsItsVoicesAndItsKeys) {
  engine::testing::HeadlessEngine app;
  auto config = Parse(R"({"characters": [{"characterID": "singer", "characterName": "The Singer", "songIds": ["song1", "song2"],
      "voices": ["Audio/CharacterVoices/default-bf-0", "", "Audio/CharacterVoices/no-such-voice"],
      "commonInstOffsets": [60, 62, 64, 66],
      "instOffsets": [{"songId": "song1", "instOffsets": [50, 52, 54, 56]},
                      {"songId": "song1", "instOffsets": [1, 2, 3, 4]},
                      {"songId": "Song2", "instOffsets": [70, 71, 72]}]}]})");
  ASSERT_TRUE(config);
  // A reference into the configuration, valid only while config is held.
  const CharacterData& singer = config->characters.at(0);
  EXPECT_EQ(singer.characterName, "The Singer");
  // An empty entry and a missing clip keep their slots as null, so a voice's index stays its
  // position in the file and neither fails the read. Users of the list have to check each entry.
  ASSERT_EQ(singer.voices.size(), 3u);
  ASSERT_TRUE(singer.voices[0]);
  EXPECT_GT(singer.voices[0]->length(), 0);
  EXPECT_FALSE(singer.voices[1]) << "an empty entry";
  EXPECT_FALSE(singer.voices[2]) << "a missing clip";
  EXPECT_EQ(singer.commonInstOffsets, (std::vector<int>{60, 62, 64, 66}));
  // The second record for song1 is stored too; it is the lookup that settles on the first.
  ASSERT_EQ(singer.instOffsets.size(), 3u);

  struct Lookup {
    const char* song;
    std::vector<int> keys;
  };
  for (const Lookup& lookup : {Lookup{"song1", {50, 52, 54, 56}},  // the first record of the song
                               Lookup{"song2", {60, 62, 64, 66}},  // "Song2" is another id
                               Lookup{"other", {60, 62, 64, 66}}}) {
    // A song without a record of its own falls back to the common keys, and ids are compared with
    // their case.
    EXPECT_EQ(singer.GetInstOffsets(lookup.song), lookup.keys) << lookup.song;
  }
  // The addresses are equal, so the lookup returns a reference and makes no copy. The result must
  // not be kept longer than the character data.
  EXPECT_EQ(&singer.GetInstOffsets("song1"), &singer.instOffsets[0].instOffsets) << "the stored list itself";
}

struct BadList {
  const char* name;
  // A piece of raw JSON that is spliced into the second character's record.
  const char* member;
  const char* error;
};

class BrokenCharacterList : public ::testing::TestWithParam<BadList> {};

TEST_P(BrokenCharacterList, FailsTheFileWithItsReason) {
  std::string error;
  // The first character is valid, so the index in each message is 1, counted from 0. One bad
  // record still fails the whole file and the good character is not returned.
  const std::string text = std::string(R"({"characters": [{"characterID": "a"}, {"characterID": "b", )") +
                           GetParam().member + "}]}";
  EXPECT_FALSE(Parse(text, &error));
  EXPECT_EQ(error, GetParam().error);
}

// Covers wrong types and values just past a limit. MIDI keys run from 0 to 127, so 128 and -1 are
// refused, and so is the fraction 60.5, which is not rounded. Errors in a song's own record name
// the song, or say that it has no id.
INSTANTIATE_TEST_SUITE_P(
    Lists, BrokenCharacterList,
    ::testing::Values(
        BadList{"VoicesNotAList", R"("voices": "Audio/a")", "character 1: voices is not a short list of texts"},
        BadList{"FiveVoices", R"("voices": ["", "", "", "", ""])", "character 1: voices is not a short list of texts"},
        BadList{"AVoiceNotAText", R"("voices": ["", 3])", "character 1: voices is not a short list of texts"},
        BadList{"AKeyNotANumber", R"("commonInstOffsets": [60, "62"])",
                "character 1: commonInstOffsets is not a short list of MIDI keys"},
        BadList{"AKeyOutOfRange", R"("commonInstOffsets": [128])",
                "character 1: commonInstOffsets is not a short list of MIDI keys"},
        BadList{"AFractionalKey", R"("commonInstOffsets": [60.5])",
                "character 1: commonInstOffsets is not a short list of MIDI keys"},
        BadList{"ASongRecordWithoutId", R"("instOffsets": [{"instOffsets": [60]}])",
                "character 1: an instOffsets record has no songId"},
        BadList{"ASongRecordsBadKeys", R"("instOffsets": [{"songId": "song1", "instOffsets": [-1]}])",
                "character 1: the instOffsets of song1 are not a short list of MIDI keys"},
        BadList{"SongRecordsNotAList", R"("instOffsets": {"songId": "song1"})",
                "character 1: instOffsets is not a short list"},
        BadList{"ANameNotAText", R"("characterName": 7)", "character 1: characterName is not a short text"},
        BadList{"ANameTooLong", R"("characterName": "0123456789012345678901234567890123456789012345678901234567890123X")",
                "character 1: characterName is not a short text"}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks the shipped data and not the reader: four voices and four keys for each character, so
// neither the voices nor the piano's keys have a gap.
TEST(CharacterTestConfig, TheBuiltInCharactersEachHaveFourVoicesAndTheirKeys) {
  engine::testing::HeadlessEngine app;
  // Goes through the resource loader with the class's own path, so a file that is missing or does
  // not read fails here.
  auto config = engine::Resources::Load<CharacterConfig>(std::string(CharacterConfig::kResourcePath));
  ASSERT_TRUE(config);
  ASSERT_EQ(config->characters.size(), 4u);
  for (const CharacterData& character : config->characters) {
    SCOPED_TRACE(character.characterID);
    EXPECT_FALSE(character.characterName.empty()) << "the screens show a name, never the id";
    EXPECT_NE(character.characterName, character.characterID);
    ASSERT_EQ(character.voices.size(), 4u);
    for (const auto& voice : character.voices) EXPECT_TRUE(voice) << "made by the content tool";
    EXPECT_EQ(character.commonInstOffsets, (std::vector<int>{60, 62, 64, 66}));
    ASSERT_EQ(character.instOffsets.size(), 1u);
    EXPECT_EQ(character.instOffsets[0].songId, "song1");
    EXPECT_EQ(character.instOffsets[0].instOffsets.size(), 4u);
    EXPECT_EQ(character.songIds, std::vector<std::string>{"song1"});
  }
}

TEST(CharacterTestConfig, KeyListsOfAnotherLengthLeaveThePianoPlayerAtItsDefaultKeys) {
  engine::testing::HeadlessEngine app;
  // One shared player takes each list in turn, so a case also shows what happens to the keys set
  // before it.
  PianoSoundController* piano = PianoSoundController::Instance();
  CharacterData character;
  // The common keys are left empty, so a song without a record hands over an empty list.
  character.instOffsets = {{"three", {1, 2, 3}}, {"five", {1, 2, 3, 4, 5}}, {"four", {50, 51, 52, 53}}};
  struct Case {
    const char* song;
    std::vector<int> keys;
  };
  // Only a list of exactly four keys is taken. The last case follows the accepted 50 to 53 and
  // still expects 60, 62, 64, 66, so a list of the wrong length restores the defaults and does not
  // keep the previous song's keys.
  for (const Case& c : {Case{"three", {60, 62, 64, 66}}, Case{"five", {60, 62, 64, 66}},
                        Case{"four", {50, 51, 52, 53}}, Case{"none", {60, 62, 64, 66}}}) {
    piano->SetInstOffsets(character.GetInstOffsets(c.song));
    EXPECT_EQ(piano->InstOffsets, c.keys) << c.song << " (no common keys: the empty list)";
  }
}

}  // namespace
