// The developer data checks as tables of fixture objects: the parts of a
// stage character, the names of a stage's music clips, and a catalogue's
// songs against the built-in maps and chart levels. They only log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "devtools/CharacterDataUnitTest.h"
#include "devtools/MapDataUnitTest.h"
#include "devtools/SongDataUnitTest.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/Character.h"
#include "gameplay/MapData.h"

namespace {

using engine::LogLevel;
using engine::testing::HeadlessEngine;
using engine::testing::LogCapture;
using Lines = std::vector<std::string>;

// Every line the check wrote, "I " or "E " before each, so the level shows.
Lines Written(const LogCapture& log) {
  Lines lines;
  for (const auto& line : log.lines()) {
    // Lines of other levels are left out, so a warning would not change the result. The order of
    // the rest is kept, which lets the tests compare whole lists.
    if (line.level == LogLevel::Info) lines.push_back("I " + line.text);
    if (line.level == LogLevel::Error) lines.push_back("E " + line.text);
  }
  return lines;
}

// Everything is present by default, so {} is a complete character. The cases fill the fields by
// position: idleClip, iconDie, icon, animator, which is also the order in which the check reports
// them.
struct Parts {
  bool idleClip = true, iconDie = true, icon = true, animator = true;
};

// A part that is switched off is simply not assigned. Both icons share one sprite, since the check
// asks only whether each is set.
engine::GameObject* NewCharacter(const std::string& name, Parts parts) {
  engine::GameObject* object = engine::GameObject::New(name);
  auto* character = object->AddComponent<Character>();
  auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
  if (parts.idleClip) character->idleClip = std::make_shared<engine::AnimationClip>("idle", 1);
  if (parts.iconDie) character->iconDie = sprite;
  if (parts.icon) character->icon = sprite;
  if (parts.animator) character->animator = engine::Ref<engine::Animator>(object->AddComponent<engine::Animator>());
  return object;
}

// Two missing icons give two lines after the start line, and four missing parts give four: the
// check goes on after a finding instead of stopping at the first.
TEST(CharacterDataUnitTest, LogsTheStartLineThenEachMissingPartInOrder) {
  const struct {
    const char* name;
    Parts parts;
    Lines lines;
  } cases[] = {
      {"complete", {}, {"I START Checking character complete"}},
      {"noIcons",
       {true, false, false, true},
       {"I START Checking character noIcons", "E noIcons :: Character thieu iconDie",
        "E noIcons :: Character thieu icon"}},
      {"bare",
       {false, false, false, false},
       {"I START Checking character bare", "E bare :: Character thieu idleClip", "E bare :: Character thieu iconDie",
        "E bare :: Character thieu icon", "E bare :: Character thieu animator"}},
  };
  for (const auto& c : cases) {
    // A new engine for each case, so that the check object of an earlier case cannot log again.
    HeadlessEngine app;
    auto* check = engine::GameObject::New("Check")->AddComponent<CharacterDataUnitTest>();
    // The list must be filled before the frames run, because the check does its work during them.
    check->listCharacters.emplace_back(NewCharacter(c.name, c.parts));
    LogCapture log;
    app.RunFrames(2);
    EXPECT_EQ(Written(log), c.lines) << c.name;
  }
}

TEST(CharacterDataUnitTest, AnObjectWithoutACharacterGetsOneLineAndAnEmptyListNone) {
  HeadlessEngine app;
  LogCapture log;
  // Called directly, without a check component in the world. With no Character to look at, the
  // check stops after one line and does not list the four parts.
  CharacterDataUnitTest::CheckCharacter(*engine::GameObject::New("prop"));
  EXPECT_EQ(Written(log), (Lines{"I START Checking character prop", "E prop :: thieu class Character"}));
  log.Clear();
  engine::GameObject::New("Check")->AddComponent<CharacterDataUnitTest>();
  app.RunFrames(2);
  // With an empty list this check writes nothing, not even a start line, unlike the map check,
  // which logs its opening line all the same.
  EXPECT_TRUE(Written(log).empty());
}

// A null name stands for a clip that was not assigned. The cases differ by name alone, so the
// length and format given here are the same for all.
std::shared_ptr<engine::AudioClip> Clip(const char* name) {
  if (!name) return nullptr;
  return engine::AudioClip::Create(name, 8, 1, 44100);
}

// The piece before the first underscore must occur in the map's name, upper and lower case alike.
// "forest_Inst" gives "forest", which is in Map_Forest; "Desert_Inst" gives "Desert", which is
// not. "mapforest" has no underscore, so it is tried whole and fails on the underscore in
// Map_Forest. A missing instrumental is an error, a missing voice is not, and the voice is tested
// whatever the instrumental gave.
TEST(MapDataUnitTest, ChecksTheInstrumentalAndTheVoiceByTheFirstPieceOfTheirNames) {
  const struct {
    const char* what;
    const char* map;
    const char *inst, *voice;
    Lines findings;
  } cases[] = {
      {"both fit", "Map_Forest", "forest_Inst", "Forest_Voices", {}},
      {"a misnamed instrumental, the voice still tested", "Map_Forest", "Desert_Inst", "Desert_Voices",
       {"E File nhac inst gan vao map bi sai ten Map_Forest", "E File nhac voice gan vao map bi sai ten Map_Forest"}},
      {"no instrumental", "Map_Forest", nullptr, "Desert_Voices",
       {"E Chua gan file nhac cho map Map_Forest", "E File nhac voice gan vao map bi sai ten Map_Forest"}},
      {"no instrumental, a fitting voice", "Map_Forest", nullptr, "forest", {"E Chua gan file nhac cho map Map_Forest"}},
      {"an empty first piece fits any map", "Map_Forest", "_Inst", nullptr, {}},
      {"no underscore: the whole name", "Map_Forest", "mapforest", nullptr,
       {"E File nhac inst gan vao map bi sai ten Map_Forest"}},
  };
  for (const auto& c : cases) {
    HeadlessEngine app;
    // The check reads the name of the game object, so the case's map name goes there.
    auto* map = engine::GameObject::New(c.map)->AddComponent<MapData>();
    map->musicInst = Clip(c.inst);
    map->musicVoice = Clip(c.voice);
    auto* check = engine::GameObject::New("Check")->AddComponent<MapDataUnitTest>();
    check->listMap.emplace_back(map);
    LogCapture log;
    app.RunFrames(2);
    // The opening line comes in every case, so the table holds just the findings that follow it.
    Lines expected{"I TestAllMusicFileInMapData"};
    expected.insert(expected.end(), c.findings.begin(), c.findings.end());
    EXPECT_EQ(Written(log), expected) << c.what;
  }
}

TEST(MapDataUnitTest, AnEmptyListLogsOnlyItsOpeningLine) {
  HeadlessEngine app;
  engine::GameObject::New("Check")->AddComponent<MapDataUnitTest>();
  LogCapture log;
  app.RunFrames(2);
  EXPECT_EQ(Written(log), Lines{"I TestAllMusicFileInMapData"});
}

// A content folder of chart levels, and map templates registered in the
// world, for the song check; the real content folder comes back after.
class SongDataUnitTestFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The content root is shared by the whole process, so it must be kept here and put back in
    // TearDown, or later tests would look in a deleted folder.
    saved_ = engine::Resources::contentRoot();
    // The fixture's address in the folder name keeps two fixtures alive at the same time in one
    // process apart.
    root_ = std::filesystem::temp_directory_path() /
            ("song-check-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(root_ / "Level");
    engine::Resources::set_contentRoot(root_);
  }
  void TearDown() override {
    engine::Resources::set_contentRoot(saved_);
    std::filesystem::remove_all(root_);
  }
  // The name of the file is what counts; the content is a bare "{}". The stream is a temporary, so
  // the file is written and closed when the statement ends.
  void Level(const std::string& name) { std::ofstream(root_ / "Level" / (name + ".txt")) << "{}"; }
  // Registers a map under the "maps/" prefix, the key by which the check finds it.
  static void Map(const std::string& id) {
    engine::Template::Register("maps/" + id, [](engine::Transform* parent) {
      return engine::GameObject::New("map", parent);
    });
  }
  static std::shared_ptr<Song> NewSong(const std::string& id, const std::string& fileId, bool builtIn) {
    auto song = std::make_shared<Song>(id, fileId, id, "singer", true, false, true, false);
    song->isIncludeInBuild = builtIn;
    return song;
  }
  // Hands the songs over before any frame runs, then returns what two frames logged. The capture
  // starts after the setup, so only the check's own lines are in it.
  Lines Check(std::vector<std::shared_ptr<Song>> songs) {
    auto* check = engine::GameObject::New("Check")->AddComponent<SongDataUnitTest>();
    check->songData = std::make_shared<SongData>();
    check->songData->listSong = std::move(songs);
    LogCapture log;
    app_.RunFrames(2);
    return Written(log);
  }

  // As a member, the engine outlives TearDown, so the content root is put back while the engine
  // still exists.
  HeadlessEngine app_;
  std::filesystem::path saved_, root_;
};

TEST_F(SongDataUnitTestFixture, ReportsMissingMapsOfBuiltInSongsAndMissingLevelsByFileIdUnderTheId) {
  Map("built");
  Level("built");
  Level("other-file");
  Level("online");
  Level("last");
  Map("last");
  const Lines lines = Check({NewSong("built", "", true), NewSong("renamed", "other-file", true),
                             NewSong("online", "", false), NewSong("gap", "", false), NewSong("by-id", "by-id-file", false),
                             NewSong("last", "", true)});
  // "renamed" has its level as other-file but no map, so only the map is reported. "online" has no
  // map either, but is not built in. "by-id" lacks by-id-file and is reported by its id, not its
  // file id. "last" is complete and adds nothing, and the closing line still follows the errors.
  EXPECT_EQ(lines, (Lines{"E Thieu map trong build renamed", "E Thieu level trong build gap",
                          "E Thieu level trong build by-id", "I Hoan thanh unit test songData"}))
      << "a song not built in needs no map; a missing level stops nothing";
}

TEST_F(SongDataUnitTestFixture, ACompleteCatalogueLogsOnlyTheClosingLine) {
  Map("a");
  Level("a");
  // The level of song b is stored under its file id; no file named b exists, and b needs no map
  // because it is not built in.
  Level("b-file");
  EXPECT_EQ(Check({NewSong("a", "", true), NewSong("b", "b-file", false)}), Lines{"I Hoan thanh unit test songData"});
}

}  // namespace
