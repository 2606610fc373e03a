// ".dat" object files: the format on disk, round trips, damage, unsafe names.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/store/Files.h"
#include "engine/testing/HeadlessEngine.h"
#include "save/BinaryFileStore.h"
#include "save/BinaryObjectFormat.h"

namespace fs = std::filesystem;
using engine::LogLevel;
using Bytes = std::vector<uint8_t>;
using Strings = std::vector<std::string>;
using Floats = std::vector<float>;

namespace {

// Saves lists of strings or floats as ".dat" files, loads them again, and looks at or alters the
// raw bytes in between. A file is a 16-byte header with magic, version, type tag, payload length
// and checksum, followed by the payload. Loading gives the list or nothing: a name never saved is
// silent, a damaged file or one of the other type logs a warning, and a refused name logs an
// error. The fixture gives each test a data folder through its own engine, and the tests rely on
// that folder starting empty.
BinaryFileStore& Store() { return BinaryFileStore::Instance(); }

class BinaryFileStoreTest : public ::testing::Test {
 protected:
  // Takes the full file name with its ending, while Store() takes the name without ".dat" and adds
  // it.
  fs::path File(const std::string& name) const { return app_.dataFolder() / name; }
  // A file that cannot be read gives no bytes, so a missing file and an empty one look the same
  // here.
  Bytes Raw(const std::string& name) const { return engine::ReadFileBytes(File(name)).value_or(Bytes{}); }
  // The stream is a temporary: it truncates the old file, and it is closed at the end of this
  // statement, so the next Load sees all the bytes.
  void PutRaw(const std::string& name, const Bytes& bytes) const {
    std::ofstream(File(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  // Sorted because a directory is listed in no fixed order. As it names everything in the folder,
  // it also reveals temporary files left behind by a save.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(app_.dataFolder())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  engine::testing::HeadlessEngine app_;
};

TEST(BinaryObjectFormatTest, UsesTheStandardCrc32) {
  const std::string check = "123456789";
  EXPECT_EQ(BinaryObjectFormat::Crc32({reinterpret_cast<const uint8_t*>(check.data()), check.size()}), 0xCBF43926u);
}

TEST_F(BinaryFileStoreTest, WritesTheDocumentedLayout) {
  ASSERT_TRUE(Store().Save(Strings{"ab", ""}, std::string("ids")));
  // Count 2, then each item as a 4-byte length and its bytes: 4 + (4 + 2) + (4 + 0) = 14, the
  // length given in the header. Numbers are stored low byte first.
  const Bytes payload = {2, 0, 0, 0, 2, 0, 0, 0, 'a', 'b', 0, 0, 0, 0};
  Bytes expected = {'G', 'D', 'A', 'T', 1, 0, 1, 0, 14, 0, 0, 0};
  const uint32_t crc = BinaryObjectFormat::Crc32(payload);
  // Shifting gives the low byte first whatever the byte order of the machine, so the expected file
  // does not depend on it.
  for (int i = 0; i < 4; ++i) expected.push_back(static_cast<uint8_t>(crc >> (8 * i)));
  expected.insert(expected.end(), payload.begin(), payload.end());
  EXPECT_EQ(Raw("ids.dat"), expected);

  ASSERT_TRUE(Store().Save(Floats{1.0f}, std::string("times")));
  const Bytes floats = Raw("times.dat");
  // 16 bytes of header, 4 of count and 4 for the one float. Floats have a fixed size and so carry
  // no length of their own.
  ASSERT_EQ(floats.size(), 24u);
  EXPECT_EQ(floats[6], 2);  // type tag: list of floats
  // 1.0f is 0x3F800000, stored low byte first.
  EXPECT_EQ(Bytes(floats.begin() + 16, floats.end()), (Bytes{1, 0, 0, 0, 0x00, 0x00, 0x80, 0x3F}));
}

TEST_F(BinaryFileStoreTest, ASaveReplacesTheWholeFile) {
  ASSERT_TRUE(Store().Save(Strings{"song-1", "song-2", "song-3"}, std::string("list_all_songs_from_server")));
  ASSERT_TRUE(Store().Save(Strings{"song-9"}, std::string("list_all_songs_from_server")));
  // The second list is shorter than the first, so a save that wrote over the old bytes without
  // cutting the file would leave a tail and fail to load.
  EXPECT_EQ(Store().Load<Strings>(std::string("list_all_songs_from_server")), Strings{"song-9"});
  EXPECT_EQ(Files(), (std::vector<std::string>{"list_all_songs_from_server.dat"}));
}

TEST_F(BinaryFileStoreTest, ListsComeBackAsSaved) {
  // The explicit length 10 is needed, since a string built from the bare literal would end at the
  // zero byte. Items are stored by length, so a zero byte inside one is ordinary data.
  const Strings ids = {"a", "", "Tiếng Việt", std::string("nul\0inside", 10)};
  ASSERT_TRUE(Store().Save(ids, std::string("ids")));
  EXPECT_EQ(Store().Load<Strings>(std::string("ids")), ids);

  // The floats must come back exactly, hence plain equality. A NaN would not work in this list, as
  // it never equals itself.
  const Floats times = {0.0f, -1.5f, 1e-30f, 123456.78f, INFINITY};
  ASSERT_TRUE(Store().Save(times, std::string("song-7")));
  EXPECT_EQ(Store().Load<Floats>(std::string("song-7")), times);

  ASSERT_TRUE(Store().Save(Floats{}, std::string("none")));
  // An empty list that was saved is a result of its own and differs from the nullopt of a name
  // never saved.
  EXPECT_EQ(Store().Load<Floats>(std::string("none")), Floats{});
  EXPECT_EQ(app_.logs().Count(LogLevel::Warning) + app_.logs().Count(LogLevel::Error), 0);
}

TEST_F(BinaryFileStoreTest, AFileOfTheOtherKindGivesNothing) {
  ASSERT_TRUE(Store().Save(Floats{1.0f, 2.0f}, std::string("song-7")));
  EXPECT_EQ(Store().Load<Strings>(std::string("song-7")), std::nullopt);
  ASSERT_TRUE(Store().Save(Strings{"x"}, std::string("ids")));
  EXPECT_EQ(Store().Load<Floats>(std::string("ids")), std::nullopt);
  EXPECT_EQ(app_.logs().Count(LogLevel::Warning), 2);
}

TEST_F(BinaryFileStoreTest, ANameNeverSavedGivesNothingAndCreatesNothing) {
  EXPECT_EQ(Store().Load<Strings>(std::string("list_new_songs_from_server")), std::nullopt);
  EXPECT_EQ(Store().Load<Floats>(std::nullopt), std::nullopt);
  EXPECT_EQ(Files(), std::vector<std::string>{});
  EXPECT_EQ(app_.logs().Count(LogLevel::Warning) + app_.logs().Count(LogLevel::Error), 0);
}

TEST_F(BinaryFileStoreTest, TheNullNameUsesGamedataAndTheEmptyNameDotDat) {
  // No name means gamedata.dat, while an empty name is used as it is and gives just the ending.
  // The two must not fall together, or one save would replace the other.
  ASSERT_TRUE(Store().Save(Strings{"n"}, std::nullopt));
  ASSERT_TRUE(Store().Save(Strings{"e"}, std::string("")));
  EXPECT_EQ(Files(), (std::vector<std::string>{".dat", "gamedata.dat"}));
  EXPECT_EQ(Store().Load<Strings>(std::nullopt), Strings{"n"});
  EXPECT_EQ(Store().Load<Strings>(std::string("")), Strings{"e"});
}

TEST_F(BinaryFileStoreTest, ADamagedFileGivesNothingWithOneWarning) {
  ASSERT_TRUE(Store().Save(Strings{"song-1", "song-2"}, std::string("ids")));
  // Most cases change one thing in a copy of these bytes, so each reaches the check it is meant
  // for.
  const Bytes good = Raw("ids.dat");
  // A payload whose checksum is right but whose items do not fill it.
  auto withPayload = [](Bytes payload) {
    Bytes file = {'G', 'D', 'A', 'T', 1, 0, 1, 0};
    const auto length = static_cast<uint32_t>(payload.size());
    const uint32_t crc = BinaryObjectFormat::Crc32(payload);
    for (uint32_t v : {length, crc})
      for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(v >> (8 * i)));
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
  };
  struct Case {
    const char* label;
    std::function<Bytes()> make;
  };
  const Case cases[] = {
      {"one payload byte flipped",
       [&] {
         Bytes b = good;
         // This byte is the '-' in "song-2". All lengths stay right, so only the checksum can
         // tell.
         b[good.size() - 2] ^= 0x01;
         return b;
       }},
      {"wrong magic",
       [&] {
         Bytes b = good;
         b[0] = 'X';
         return b;
       }},
      {"unknown version",
       [&] {
         Bytes b = good;
         b[4] = 2;
         return b;
       }},
      {"unknown type tag",
       [&] {
         Bytes b = good;
         b[6] = 9;
         return b;
       }},
      {"length larger than the file",
       [&] {
         Bytes b = good;
         // Offset 8 is the low byte of the payload length: 24 becomes 25, one more than the file
         // holds.
         b[8] += 1;
         return b;
       }},
      {"cut short", [&] { return Bytes(good.begin(), good.end() - 1); }},
      {"a tail after the payload",
       [&] {
         Bytes b = good;
         b.push_back(0);
         return b;
       }},
      {"empty file", [] { return Bytes{}; }},
      {"header only", [&] { return Bytes(good.begin(), good.begin() + 12); }},
      {"count beyond the items",
       [&] {
         return withPayload({5, 0, 0, 0, 1, 0, 0, 0, 'x'});
       }},
      {"item length beyond the payload",
       [&] {
         return withPayload({1, 0, 0, 0, 9, 0, 0, 0, 'x'});
       }},
      {"bytes after the last item",
       [&] {
         return withPayload({1, 0, 0, 0, 1, 0, 0, 0, 'x', 'y'});
       }},
      {"a huge count",
       [&] {
         // The count reads as 4294967295 with no items behind it. It must be checked against the
         // bytes left before memory is reserved for it, or the load could fail with an exception
         // instead of a warning.
         return withPayload({0xFF, 0xFF, 0xFF, 0xFF});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PutRaw("ids.dat", c.make());
    // Clearing the log for each case makes the counts below belong to this one load.
    app_.logs().Clear();
    EXPECT_EQ(Store().Load<Strings>(std::string("ids")), std::nullopt);
    EXPECT_EQ(app_.logs().Count(LogLevel::Warning), 1);
    EXPECT_EQ(app_.logs().Count(LogLevel::Warning, "ids.dat"), 1);
  }
}

TEST_F(BinaryFileStoreTest, UnsafeNamesAreRefusedAndTouchNothing) {
  const fs::path outside = app_.dataFolder().parent_path() / "x.dat";
  // Removes what an earlier run may have left, so that the check at the end speaks only of this
  // one.
  fs::remove(outside);
  // Both kinds of slash, any "..", even inside a name as in "x..y", and control characters are
  // refused. The length 3 keeps the zero byte in "a\0b".
  const std::string names[] = {"../x",      "a/b",         "/etc/x", "a\\b", "..", "x..y", std::string("a\0b", 3),
                               "tab\tname", "line\nbreak", "del\x7f"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    app_.logs().Clear();
    EXPECT_FALSE(Store().Save(Strings{"evil"}, name));
    EXPECT_EQ(app_.logs().Count(LogLevel::Error), 1);
    EXPECT_EQ(Store().Load<Strings>(name), std::nullopt);
    // The log is not cleared between the two calls, so 2 means one error from Save and one from
    // Load.
    EXPECT_EQ(app_.logs().Count(LogLevel::Error), 2);
  }
  EXPECT_FALSE(fs::exists(outside));
  EXPECT_EQ(Files(), std::vector<std::string>{});
}

// A full disk in a child process (a file-size limit makes every write past it
// fail): Save reports it and the old object stays loadable.
TEST_F(BinaryFileStoreTest, ASaveThatRunsOutOfSpaceKeepsTheOldObject) {
  ASSERT_TRUE(Store().Save(Strings{"old"}, std::string("ids")));
  // The size limit cannot be raised again by an ordinary process, so it is set in a child and the
  // parent can go on writing files.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default this signal ends the process at the first write past the limit. When it is
    // ignored, the write returns an error, which is what Save has to handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The object needs 16 + 4 + 100 * (4 + 50) = 5420 bytes, well over the limit of 1000. The
    // child then leaves with _exit, so it does not run the parent's test cleanup on the shared
    // folder.
    const bool refused = !Store().Save(Strings(100, std::string(50, 'n')), std::string("ids"));
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // False if a signal ended the child, so a crash is not mistaken for a reported failure.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not report its failure";
  EXPECT_EQ(Store().Load<Strings>(std::string("ids")), Strings{"old"});
  // The failed save may leave neither a damaged ids.dat nor a partly written file beside it.
  EXPECT_EQ(Files(), std::vector<std::string>{"ids.dat"});
}

}  // namespace
