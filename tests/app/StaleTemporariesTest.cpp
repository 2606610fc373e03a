// At start every atomic writer sweeps the temporaries that writes killed
// mid-way left, each in its own folders and only for its own targets.
#include "app/StaleTemporaries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "main/GameScenes.h"

namespace {

namespace fs = std::filesystem;

TEST(StaleTemporariesTest, EachWriterRemovesItsOwnInItsOwnFoldersOnlyAsTheWriter) {
  struct Entry {
    const char* path;  // under the data folder
    bool ours;
  } entries[] = {
      {".song1.dat.tmp-Ab12Cd", true},                          // an object file
      {".device_id.tmp-Ab12Cd", true},                          // the device id
      {".song7.json.tmp-Ab12Cd", true},                         // the download cache's data file
      {".home-fullscreen.tmp-Ab12Cd", true},                    // a banner slot's picture
      {".home-fullscreenbg.tmp-Ab12Cd", true},
      {".result-Kovrabg.tmp-Ab12Cd", true},
      {"bundles/.song9.part.tmp-Ab12Cd", true},                 // a bundle download
      {"Cached/SongData/.cachedSongData.part.tmp-Zz09yY", true},
      {"packs/.week2.bundle.tmp-Ab12Cd", true},                 // an asset pack copy
      {".prefs.sqlite.tmp-Ab12Cd", false},                      // nobody writes it so
      {".notes.txt.tmp-Ab12Cd", false},
      {"bundles/.song9.tmp-Ab12Cd", false},                     // not a download's target
      {"bundles/.song1.dat.tmp-Ab12Cd", false},                 // not the object files' folder
      {"packs/.week2.zip.tmp-Ab12Cd", false},
      {".song7.json.tmp-Ab12", false},                          // not the writers' pattern
  };
  for (const bool otherProcessIsWriter : {false, true}) {
    SCOPED_TRACE(otherProcessIsWriter ? "another holder has the lock" : "this process is the writer");
    engine::testing::HeadlessEngine app;
    AddStartupSweeps();  // the writers above the app frame, as the game boots
    for (const Entry& e : entries) {
      fs::create_directories((app.dataFolder() / e.path).parent_path());
      std::ofstream(app.dataFolder() / e.path) << "cut off";
    }
    std::optional<engine::PreferenceStore> otherWriter;
    if (otherProcessIsWriter) otherWriter.emplace(app.dataFolder() / "prefs.sqlite");

    const size_t removed = StaleTemporaries::RemoveAll();
    size_t ours = 0;
    for (const Entry& e : entries) {
      const bool gone = e.ours && !otherProcessIsWriter;
      ours += gone ? 1 : 0;
      EXPECT_EQ(fs::exists(app.dataFolder() / e.path), !gone) << e.path;
    }
    EXPECT_EQ(removed, ours);
    EXPECT_EQ(app.logs().Contains("removed " + std::to_string(ours) + " temporary file(s)"), ours > 0);
  }
}

}  // namespace
