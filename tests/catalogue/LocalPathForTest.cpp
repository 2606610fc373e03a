// Where FileDownloader puts a URL's body: only under the data folder, never
// over a file or folder that a store keeps there, and only when the URL
// has a path of its own.
#include <gtest/gtest.h>

#include <string>

#include "ads/BannerAds.h"
#include "catalogue/FileDownloader.h"
#include "devtools/HeadlessWallClock.h"
#include "engine/store/AppPaths.h"
#include "engine/store/KeptDataFiles.h"
#include "engine/testing/HeadlessEngine.h"
#include "save/BinaryFileStore.h"
#include "util/ImageDownloader.h"

namespace {

constexpr const char* kKeptReason = "the URL path names a file the game keeps";

TEST(LocalPathFor, RefusesEveryKeptFileAndFolderAndWhatLiesBelowThem) {
  engine::testing::HeadlessEngine app;
  // Each store declares its files beside its own code; the game links every
  // store, so this program must too (a store it never uses would be left out).
  BinaryFileStore::Instance();
  ImageDownloader::isFileExist("linked");
  HeadlessWallClock::Read(engine::AppPaths::persistentDataPath());
  BannerAds::ClickEventName("linked", 2026, 1, 1);
  // Every store's files, written out here so that a store that stops
  // declaring one fails this test.
  const char* kept[] = {
      "/prefs.sqlite",       "/prefs.sqlite-wal",         "/prefs.sqlite-shm",   "/prefs.sqlite.lock",
      "/prefs.sqlite-journal", "/prefs.sqlite.corrupt-20260501T080000Z", "/analytics.jsonl", "/remote_config.json",
      "/gamedata.dat",       "/song1.dat",                "/.dat",               "/Cached/SongData/cachedSongData",
      "/Cached/SongData",    "/Cached/tmp",               "/Cached/tmp/download-1", "/song1.json",
      "/PREFS.SQLITE",       "//prefs.sqlite",            "/bundles/../prefs.sqlite", "/analytics.jsonl.1",
      "/wall_clock.txt",     "/home-fullscreen",          "/home-fullscreenbg",  "/week-banner",
      "/week-bannerbg",      "/result-Kovra",             "/result-Kovrabg"};
  for (const char* path : kept) {
    for (const std::string& below : {std::string(), std::string("/x")}) {
      const std::string url = std::string("https://cdn.test") + path + below + "?v=1";
      SCOPED_TRACE(url);
      std::string why;
      EXPECT_FALSE(FileDownloader::LocalPathFor(url, &why).has_value());
      // ".." is refused before the kept files are looked at.
      if (std::string(path).find("..") == std::string::npos) {
        EXPECT_EQ(why, kKeptReason);
      }
    }
  }
  EXPECT_FALSE(engine::KeptDataFiles::Declared().empty());
}

TEST(LocalPathFor, NamesAFileOnlyFromThePathOfTheUrl) {
  engine::testing::HeadlessEngine app;
  const std::string data = engine::AppPaths::persistentDataPath().lexically_normal().string();
  struct Case {
    const char* url;
    std::string expected;  // empty: refused
  };
  const Case cases[] = {
      {"http://cdn.test/bundles/song9", data + "/bundles/song9"},
      {"https://cdn.test/bundles/song9?token=a/b#frag", data + "/bundles/song9"},
      {"http://cdn.test/bundles/song9.dat", data + "/bundles/song9.dat"},  // only top-level ".dat" files are kept
      {"http://cdn.test/Cached/other", data + "/Cached/other"},
      {"http://cdn.test?x=/bundles/song9", ""},
      {"http://cdn.test#/bundles/song9", ""},
      {"http://cdn.test", ""},
      {"http://cdn.test/", ""},
      {"http://cdn.test/bundles/", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const auto path = FileDownloader::LocalPathFor(c.url);
    EXPECT_EQ(path.value_or(""), c.expected);
  }
}

}  // namespace
