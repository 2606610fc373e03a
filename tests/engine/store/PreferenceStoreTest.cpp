/*
 * Checks the SQLite-backed preference store: typed values, writes that survive a kill, recovery
 * from damaged files, and read-only use when the writer lock cannot be had. Most tests write
 * through one store, close it and open a second on the same path, since what the second reads must
 * have reached the disk. Closing matters: while one store holds the file, another opened on it is
 * read-only. LogCapture counts the log lines, because a damaged or locked file must be reported
 * exactly once.
 */
#include "engine/store/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/store/AppPaths.h"
#include "engine/store/Files.h"
#include "engine/time/WallClock.h"
#include "engine/store/TempFolder.h"
#include "engine/testing/LogCapture.h"

namespace {
using engine::LogLevel;
using engine::PreferenceStore;
using engine::testing::LogCapture;
using storetest::TempFolder;

// Members are initialised in order of declaration, so folder must stay ahead of file, whose path
// is built from it. In reverse order the folder is removed last.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path file = folder / "prefs.sqlite";
};

TEST_F(PreferenceStoreTest, ValuesOfEveryKindSurviveCloseAndReopen) {
  {
    // The block ends the first store, and with it its hold on the file, before the second one
    // opens the same path.
    PreferenceStore store(file);
    ASSERT_TRUE(store.isPersistent());
    store.SetInt("min", std::numeric_limits<int32_t>::min());
    store.SetInt("max", std::numeric_limits<int32_t>::max());
    store.SetFloat("pi", 3.14159274f);
    store.SetFloat("tiny", -1.17549435e-38f);
    store.SetFloat("inf", std::numeric_limits<float>::infinity());
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetString("empty", "");
    store.SetString("long", std::string(100000, 'x'));
    store.SetInt("changesKind", 5);
    // A key holds one value of one kind: the text replaces the 5, so GetInt on this key later
    // returns its default of -1.
    store.SetString("changesKind", "now text");
    store.SetInt("deleted", 1);
    store.DeleteKey("deleted");
  }
  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(store.GetFloat("pi"), 3.14159274f);
  EXPECT_EQ(store.GetFloat("tiny"), -1.17549435e-38f);
  EXPECT_EQ(store.GetFloat("inf"), std::numeric_limits<float>::infinity());
  // NaN is not equal to itself, so EXPECT_EQ would fail here. The default of 0 would reveal a
  // value that was lost.
  EXPECT_TRUE(std::isnan(store.GetFloat("nan", 0.0f)));
  EXPECT_TRUE(store.HasKey("empty"));
  // A stored empty string is a value, not a missing key, so the fallback must not be returned.
  EXPECT_EQ(store.GetString("empty", "fallback"), "");
  EXPECT_EQ(store.GetString("long"), std::string(100000, 'x'));
  EXPECT_EQ(store.GetString("changesKind"), "now text");
  EXPECT_EQ(store.GetInt("changesKind", -1), -1);
  EXPECT_FALSE(store.HasKey("deleted"));

  store.DeleteAll();
  // Closed by hand because store stays in scope while reopened takes the file.
  store.Close();
  PreferenceStore reopened(file);
  EXPECT_TRUE(reopened.Keys().empty());
}

TEST_F(PreferenceStoreTest, ReadingAnotherKindGivesTheDefault) {
  PreferenceStore store(file);
  store.SetInt("i", 7);
  store.SetFloat("f", 7.5f);
  store.SetString("s", "7");
  // The flags say which getter finds the value. The defaults -99, -99.0f and "default" differ from
  // the stored 7, 7.5f and "7", so a result unlike the default means a hit. Nothing is converted:
  // the text "7" does not read as an int.
  struct Case {
    const char* key;
    bool intOk, floatOk, stringOk;
  } cases[] = {{"i", true, false, false}, {"f", false, true, false}, {"s", false, false, true},
               {"missing", false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store.GetInt(c.key, -99) != -99, c.intOk);
    EXPECT_EQ(store.GetFloat(c.key, -99.0f) != -99.0f, c.floatOk);
    EXPECT_EQ(store.GetString(c.key, "default") != "default", c.stringOk);
  }
}

TEST_F(PreferenceStoreTest, HostileKeysAndValuesRoundTripAsData) {
  // The last text passes its length of 10 (3 + 1 + 6), since a plain literal would end at the zero
  // byte. The quotes and the SQL text would break a statement built by joining strings.
  const std::vector<std::string> texts = {
      "it's \"quoted\"",        "../../etc/passwd", "'; DROP TABLE prefs; --", "Tiếng Việt có dấu",
      "日本語のテキスト",       "emoji 🎵🥁",       "tab\tnew\nline",          "%s %n %x",
      std::string("nul\0inside", 10)};
  {
    PreferenceStore store(file);
    for (size_t i = 0; i < texts.size(); ++i) {
      store.SetString(texts[i], texts[i]);              // as key and as value
      store.SetString("value" + std::to_string(i), texts[i]);
    }
  }
  PreferenceStore store(file);
  // Nine texts, each stored under itself and under a numbered key, give 18 keys; fewer would mean
  // that two keys had been merged or cut short.
  EXPECT_EQ(store.Keys().size(), texts.size() * 2);
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(store.GetString(texts[i]), texts[i]);
    EXPECT_EQ(store.GetString("value" + std::to_string(i)), texts[i]);
  }
}

// Every Set* is written through before it returns: a process killed at once
// afterwards (no destructor, no Save) loses nothing.
TEST_F(PreferenceStoreTest, SettingTheValueAKeyHoldsWritesNothing) {
  PreferenceStore store(file);
  ASSERT_TRUE(store.isPersistent());
  store.SetFloat("channel", 0.5f);
  store.SetString("name", "neon");
  const std::filesystem::path wal = file.string() + "-wal";
  // SQLite appends committed changes to the -wal file, so its size serves as a write counter. It
  // is taken after both keys exist; if the 100 repeated sets below were written, the file would
  // grow.
  const auto logged = std::filesystem::file_size(wal);
  for (int i = 0; i < 50; ++i) {
    store.SetFloat("channel", 0.5f);
    store.SetString("name", "neon");
  }
  EXPECT_EQ(std::filesystem::file_size(wal), logged);
  // A change of value, or of kind, is written as before.
  store.SetFloat("channel", 0.25f);
  // The key held text, so an int of 0 is a change of kind and has to be written.
  store.SetInt("name", 0);
  EXPECT_GT(std::filesystem::file_size(wal), logged);
  store.Close();
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetFloat("channel"), 0.25f);
  EXPECT_EQ(reopened.GetInt("name", -1), 0);
}

TEST_F(PreferenceStoreTest, ProcessKilledAfterSettingLosesNothing) {
  constexpr int kKeys = 1000;
  // Forks before the parent opens a store, because an SQLite connection must not be carried across
  // fork.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PreferenceStore store(file);
    // Codes 3 and 4 are exits without the kill; the WIFSIGNALED check below prints them.
    if (!store.isPersistent()) _exit(3);
    for (int i = 0; i < kKeys; ++i) {
      if (i % 2) store.SetInt("key" + std::to_string(i), i);
      else store.SetString("key" + std::to_string(i), "value " + std::to_string(i));
    }
    // Dies with the store still open. The parent must then become the writer, so a dead holder may
    // not keep the file locked.
    raise(SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  PreferenceStore store(file);
  ASSERT_TRUE(store.isPersistent());
  EXPECT_EQ(store.Keys().size(), size_t(kKeys));
  for (int i = 0; i < kKeys; ++i) {
    std::string key = "key" + std::to_string(i);
    // Odd keys hold ints and even keys hold text, 500 of each, as the child wrote them. The
    // default of -1 is not a stored value, so a lost key cannot pass.
    if (i % 2) ASSERT_EQ(store.GetInt(key, -1), i) << key;
    else ASSERT_EQ(store.GetString(key), "value " + std::to_string(i)) << key;
  }
}

// What a damaged file looks like, written over the store's path.
struct DamageCase {
  const char* name;
  void (*damage)(const std::filesystem::path&);
};

// The bytes start 7, 138, 13 (262 + 7 = 269, cut to 8 bits), so the file lacks the text with which
// an SQLite file begins.
void WriteGarbage(const std::filesystem::path& p) {
  std::ofstream out(p, std::ios::binary);
  for (int i = 0; i < 8192; ++i) out.put(static_cast<char>((i * 131 + 7) & 0xff));
}

// A failed ASSERT returns from this helper alone; the calling test runs on with the failure
// recorded.
void ExecSql(const std::filesystem::path& p, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// A sound SQLite file, but without the prefs table; the store has to treat it as damaged too.
void WriteForeignDatabase(const std::filesystem::path& p) { ExecSql(p, "CREATE TABLE other(x); INSERT INTO other VALUES(1);"); }
// Here the prefs table exists, and user_version, a number SQLite keeps in the file header for the
// application, is what makes the store refuse the file.
void WriteNewerSchema(const std::filesystem::path& p) {
  ExecSql(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value); PRAGMA user_version=7;");
}
// 2000 values of 200 bytes need at least 400000 bytes, so a cut to 12288 loses most of the rows.
// The inner block closes the store before the file is resized.
void TruncateRealStore(const std::filesystem::path& p) {
  {
    PreferenceStore store(p);
    for (int i = 0; i < 2000; ++i) store.SetString("k" + std::to_string(i), std::string(200, 'v'));
    store.Save();
  }
  // Keep the header page (so it still reads as SQLite) but cut the rest short.
  std::filesystem::resize_file(p, 4096 * 3);
}

// A store closed with rows in it, then cut to nothing.
void EmptyClosedStore(const std::filesystem::path& p) {
  {
    PreferenceStore store(p);
    store.SetString("kept", "value");
  }
  ASSERT_TRUE(std::filesystem::exists(p.string() + ".filled"));
  std::filesystem::resize_file(p, 0);
}

// A store whose leaf page of rows claims one row where it holds many: the
// file still opens and reads, with every other row of that page gone.
void FlipARowPage(const std::filesystem::path& p) {
  {
    PreferenceStore store(p);
    for (int i = 0; i < 2000; ++i) store.SetString("k" + std::to_string(i), std::string(200, 'v'));
  }
  // Opened for both reading and writing, which keeps the contents; an output stream alone would
  // empty the file.
  std::fstream file(p, std::ios::in | std::ios::out | std::ios::binary);
  // Counts pages of 4096 bytes. The search starts halfway, well past page 0, where the file header
  // comes before the page header.
  const auto pages = std::filesystem::file_size(p) / 4096;
  for (auto page = pages / 2; page < pages; ++page) {
    char header[5];
    file.seekg(static_cast<std::streamoff>(page * 4096));
    file.read(header, sizeof header);
    if (header[0] != 0x0a) continue;  // a leaf page of the keys' tree
    const char oneRow[2] = {0, 1};
    // Bytes 3 and 4 of a page header hold the number of cells, high byte first, so {0, 1} reads as
    // one. The rest of the page stays as it was.
    file.seekp(static_cast<std::streamoff>(page * 4096 + 3));
    file.write(oneRow, 2);
    return;
  }
  FAIL() << "no leaf page found";
}

// Adds the damage parameter to the fixture, so the cases share its folder and file path.
class DamagedStoreTest : public PreferenceStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, IsMovedAsideAndAFreshStoreStartsWithOneErrorLine) {
  GetParam().damage(file);
  // Taken before the store sees the file, to prove later that the file moved aside is unchanged
  // byte for byte.
  auto damagedBytes = engine::ReadFileBytes(file);
  ASSERT_TRUE(damagedBytes);
  // The time goes into the name of the file moved aside: 2026-03-07 09:05:04 gives
  // 20260307T090504Z. It has to be set before the store opens, as the constructor does the moving.
  engine::WallClock::Fake(engine::DateTime{2026, 3, 7, 9, 5, 4});
  LogCapture log;
  {
    PreferenceStore store(file);
    engine::WallClock::Unfake();
    EXPECT_TRUE(store.isPersistent());
    EXPECT_TRUE(store.Keys().empty());
    store.SetInt("fresh", 1);
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  // With one error in total, the two text checks that follow must match the same line: it names
  // the damage and the new file.
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "damaged"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "prefs.sqlite.corrupt-20260307T090504Z"), 1);

  auto aside = folder / "prefs.sqlite.corrupt-20260307T090504Z";
  EXPECT_EQ(engine::ReadFileBytes(aside), damagedBytes);
  // Shows that the replacement store at the old path really saves, and is not just an empty one in
  // memory.
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedStoreTest,
                         ::testing::Values(DamageCase{"Garbage", WriteGarbage},
                                           DamageCase{"ForeignDatabase", WriteForeignDatabase},
                                           DamageCase{"NewerSchema", WriteNewerSchema},
                                           DamageCase{"Truncated", TruncateRealStore},
                                           DamageCase{"EmptiedAfterClosing", EmptyClosedStore},
                                           DamageCase{"RowPageFlipped", FlipARowPage}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty file is damage only where a closed store held rows: a fresh
// install, or a file that was never closed (killed on its first run), starts
// empty without a line.
TEST_F(PreferenceStoreTest, AnEmptyFileWithoutTheMarkerIsAFreshStore) {
  std::ofstream(file, std::ios::binary);  // 0 bytes, never closed by a store
  LogCapture log;
  {
    PreferenceStore store(file);
    EXPECT_TRUE(store.isPersistent());
    EXPECT_TRUE(store.Keys().empty());
    store.SetInt("first", 1);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // Closing a store that holds a row leaves the marker, so the same file found empty later would
  // count as damage.
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".filled"));
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("first"), 1);
}

TEST_F(PreferenceStoreTest, SecondHolderWorksReadOnlyFromASnapshot) {
  PreferenceStore writer(file);
  writer.SetInt("shared", 1);
  // Started after the writer has opened, so the counts belong to the second store alone.
  LogCapture log;
  PreferenceStore second(file);
  EXPECT_TRUE(second.isReadOnly());
  EXPECT_FALSE(second.isPersistent());
  EXPECT_EQ(second.GetInt("shared"), 1);
  // The second store changes its own copy: it reads back 2 here, while the file keeps 1, as the
  // reopened store shows.
  second.SetInt("shared", 2);
  second.SetInt("onlyInMemory", 3);
  EXPECT_EQ(second.GetInt("shared"), 2);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  // Opening and two sets give one line in total; later writes do not repeat the report.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "read-only"), 1);

  second.Close();
  writer.Close();
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("shared"), 1);
  EXPECT_FALSE(reopened.HasKey("onlyInMemory"));
}

// A data folder where the lock file cannot be made (read-only, or something
// else in the lock's place) still shows the player's stored values; changes
// stay in memory and never reach the file. A folder in the lock's place holds
// for root too, which ignores file modes; one in the log's place as well
// stands for a read-only folder, where SQLite cannot make the log either.
TEST_F(PreferenceStoreTest, LockThatCannotBeMadeReadsTheStoredValues) {
  namespace fs = std::filesystem;
  const fs::path lock = file.string() + ".lock";
  const fs::path wal = file.string() + "-wal";
  // stored says whether a normal store saves values first, and blocked lists the paths then
  // occupied by folders.
  struct Case {
    const char* name;
    bool stored;
    std::vector<fs::path> blocked;
  } cases[] = {
      {"a folder in the lock's place", true, {lock}},
      {"no lock and no log can be made", true, {lock, wal}},
      {"nothing stored yet", false, {lock}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the folder between cases, so no lock, log or marker carries over. TempFolder keeps
    // just the path, so making the folder again is enough.
    fs::remove_all(folder.path());
    fs::create_directories(folder.path());
    if (c.stored) {
      PreferenceStore writer(file);
      ASSERT_TRUE(writer.isPersistent());
      writer.SetInt("coins", 250);
      writer.SetString("name", "player");
    }
    for (const fs::path& p : c.blocked) {
      fs::remove(p);  // the writer's lock file stays after it closes
      // The inner folder keeps the blocker from being empty, so a plain remove or rmdir cannot
      // clear it away.
      fs::create_directories(p / "inside");
    }

    LogCapture log;
    PreferenceStore store(file);
    EXPECT_TRUE(store.isReadOnly());
    EXPECT_FALSE(store.isPersistent());
    EXPECT_FALSE(store.holdsWriterLock());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "changes will not be saved"), 1);
    EXPECT_EQ(store.GetInt("coins", -1), c.stored ? 250 : -1);
    EXPECT_EQ(store.GetString("name"), c.stored ? "player" : "");

    // Writes are taken in memory for this run and reach nothing on disk.
    store.SetInt("coins", 300);
    store.DeleteKey("name");
    EXPECT_EQ(store.GetInt("coins"), 300);
    // False tells the caller that the changes are not on disk, although the getters already return
    // them.
    EXPECT_FALSE(store.Save());
    store.Close();
    EXPECT_EQ(fs::exists(file), c.stored) << "a read-only store creates no file";
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // With the blockers gone, a normal store can take the lock. It must find 250 and "player",
    // which proves that neither the 300 nor the delete reached the file.
    for (const fs::path& p : c.blocked) fs::remove_all(p);
    PreferenceStore reopened(file);
    EXPECT_TRUE(reopened.holdsWriterLock());
    EXPECT_EQ(reopened.GetInt("coins", -1), c.stored ? 250 : -1);
    EXPECT_EQ(reopened.GetString("name"), c.stored ? "player" : "");
  }
}

TEST_F(PreferenceStoreTest, DefaultStoreLivesInTheWorldsDataFolder) {
  engine::World world;
  // Set before the first Default() call, which opens prefs.sqlite in the data folder of that
  // moment.
  engine::AppPaths::SetPersistentDataPath(folder.path() / "data");
  PreferenceStore& store = PreferenceStore::Default();
  EXPECT_EQ(&store, &PreferenceStore::Default());
  store.SetString("name", "value");
  EXPECT_TRUE(engine::FileExists(folder.path() / "data" / "prefs.sqlite"));
  PreferenceStore::CloseDefault();
  // The value has to come from the file now, because CloseDefault ended the first opening.
  PreferenceStore& again = PreferenceStore::Default();
  EXPECT_EQ(again.GetString("name"), "value");

  // Moving the data folder reopens the same object on the new file, so a
  // reference taken earlier stays valid.
  engine::AppPaths::SetPersistentDataPath(folder.path() / "other");
  EXPECT_EQ(&PreferenceStore::Default(), &again);
  EXPECT_FALSE(again.HasKey("name"));
  EXPECT_EQ(again.path(), folder.path() / "other" / "prefs.sqlite");
}

}  // namespace
