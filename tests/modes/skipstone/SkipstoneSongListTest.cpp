// The Skipstone song list: a row's star marks by the stored stars, the
// list filled from the built-in folder (and from an empty one), and the
// songs' assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Image.h"
#include "modes/skipstone/SongHolder.h"
#include "modes/skipstone/SongManager.h"
#include "modes/skipstone/SongSkipstone.h"

namespace {

using engine::GameObject;
using namespace Skipstone;

// A row with its name and three marks; the song named "song1".
SongHolder* NewRow(engine::Transform* parent = nullptr) {
  // The text and the marks hang under the row's own transform, because the manager test uses this
  // row as its prefab and reads songName from the rows made out of it.
  GameObject* row = GameObject::NewUI("Row", parent);
  auto* holder = row->AddComponent<SongHolder>();
  holder->songName = engine::Ref<engine::Text>(GameObject::NewUI("Name", row->transform())->AddComponent<engine::Text>());
  // Taken by reference, so the holder's own slots are filled; a copy would leave its stars empty.
  for (auto& star : holder->stars)
    star = engine::Ref<engine::Image>(GameObject::NewUI("Star", row->transform())->AddComponent<engine::Image>());
  return holder;
}

// One row serves all the cases, so SetSong must also clear marks that an earlier case lit: after a
// stored 7 all three are active, and the -2 that follows has to turn them off again.
TEST(SkipstoneSongList, TheMarksTakeTheStoredStarsOfTheSong) {
  engine::testing::HeadlessEngine app;
  SongHolder* row = NewRow();
  struct Case {
    const char* stored;  // none: the key absent
    int active;
  };
  // The limit to three marks applies to the drawing and not to the number: 7 stays 7 in the song
  // but lights three marks, and -2 stays -2 and lights none.
  const Case cases[] = {{nullptr, 0}, {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"7", 3}, {"-2", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    auto song = std::make_shared<SongSkipstone>();
    song->name = "song1";
    song->stars = 2;  // the asset's own count is replaced
    engine::PreferenceStore& store = engine::PreferenceStore::Default();
    // The key is the song's name followed by "Stars". It is deleted first so that the absent case
    // runs without one, whatever was stored before.
    store.DeleteKey("song1Stars");
    if (c.stored) store.SetInt("song1Stars", std::stoi(c.stored));
    // Has to come after the store is prepared: SetSong reads the count there, writes it into the
    // shared song and colours the marks. With no key the asset's 2 becomes 0.
    row->SetSong(song);
    EXPECT_EQ(song->stars, c.stored ? std::stoi(c.stored) : 0);
    // Marks light from index 0 upwards: with two active, marks 0 and 1 have the active colour and
    // mark 2 the inactive one.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(row->stars[i]->color, i < c.active ? row->activeStars : row->inactiveStars) << "mark " << i;
    EXPECT_EQ(row->songName->text, "song1");
  }
}

TEST(SkipstoneSongList, TheBuiltInFolderGivesItsTwoSongsInTheSameOrderEveryTime) {
  engine::testing::HeadlessEngine app;
  const auto first = engine::Resources::LoadAll<SongSkipstone>(SongManager::kSongsFolder);
  const auto again = engine::Resources::LoadAll<SongSkipstone>(SongManager::kSongsFolder);
  // The sizes are asserted and not just expected, since the lines below index into both lists.
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(again.size(), 2u);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i]->name, again[i]->name);
  // The manager test below expects its rows in this same order.
  EXPECT_EQ(first[0]->name, "song1");
  EXPECT_EQ(first[1]->name, "tutorial");
  for (const auto& song : first) {
    EXPECT_EQ(song->BPM, 120) << song->name;
    EXPECT_EQ(song->stars, 0) << song->name;
    EXPECT_TRUE(song->song) << song->name << ": its audio";
  }
}

TEST(SkipstoneSongList, TheManagerMakesOneRowPerSongAndNoneForAFolderWithoutSongs) {
  for (bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "empty folder" : "built-in folder");
    // Created inside the loop, so each pass counts rows in a world of its own and the empty pass
    // does not meet the two rows of the built-in one.
    engine::testing::HeadlessEngine app;
    // The content root is a static setting shared with the other tests, so it is remembered here
    // and put back once the frame has run.
    const std::filesystem::path previous = engine::Resources::contentRoot();
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("skipstone_songs_" + std::to_string(::getpid()));
    if (empty) {
      // A data file of another kind is no song.
      std::filesystem::create_directories(root / SongManager::kSongsFolder);
      // The stream is a temporary that closes at the end of this statement, so the text is on disk
      // before the manager reads the folder.
      std::ofstream(root / SongManager::kSongsFolder / "notes.json") << R"({"kind": "Other", "BPM": 120})";
      engine::Resources::set_contentRoot(root);
    }
    GameObject* content = GameObject::NewUI("Content");
    SongHolder* row = NewRow(content->transform());
    // The template is itself a SongHolder in the world, under the same content object the manager
    // fills; that is why the loop below leaves it out by pointer.
    row->gameObject()->SetActive(false);
    auto* manager = GameObject::New("SongManager")->AddComponent<SongManager>();
    manager->contentHolder = engine::Ref<engine::Transform>(content->transform());
    manager->songHolderPrefab = engine::Ref<GameObject>(row->gameObject());
    // The references above must be set before this frame, as the manager loads the songs and makes
    // its rows from them during it.
    app.RunFrame();
    engine::Resources::set_contentRoot(previous);
    // In the built-in pass the folder was not created; remove_all then removes nothing and reports
    // no error.
    std::filesystem::remove_all(root);
    const size_t songs = empty ? 0 : 2;
    EXPECT_EQ(manager->songs.size(), songs);
    std::vector<std::string> names;
    // The names are collected in the order the search returns the rows, and that order is part of
    // what is compared below.
    for (SongHolder* shown : engine::FindObjectsOfType<SongHolder>())
      if (shown != row) names.push_back(shown->songName->text);
    EXPECT_EQ(names.size(), songs);
    if (!empty) {
      EXPECT_EQ(names, (std::vector<std::string>{"song1", "tutorial"}));
    }
  }
}

TEST(SkipstoneSongList, ASongAssetNeedsAWholeNumberBPMAndAudioThatLoads) {
  struct Case {
    const char* json;
    bool song;
  };
  const Case cases[] = {
      {R"({"song": "streaming/MusicData/tutorial", "BPM": 120, "stars": 0})", true},
      {R"({"song": "streaming/MusicData/tutorial", "BPM": "fast"})", false},
      {R"({"song": 3, "BPM": 120})", false},
      {R"({"song": "streaming/MusicData/none", "BPM": 120})", false},
      {R"([1, 2])", false},
  };
  engine::testing::HeadlessEngine app;
  for (const Case& c : cases) {
    std::string error;
    // Each text is valid JSON, so parse succeeds and a refusal comes from FromJson itself. It
    // answers in two ways that must agree: a song with an empty error, or no song with a message.
    const auto song = SongSkipstone::FromJson("tutorial", nlohmann::json::parse(c.json), &error);
    EXPECT_EQ(static_cast<bool>(song), c.song) << c.json;
    EXPECT_EQ(error.empty(), c.song) << c.json << ": " << error;
  }
}

}  // namespace
