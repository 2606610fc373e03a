// Whole-file access: folders made on write, atomic replacement, quiet and
// loud failures.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/store/Files.h"
#include "engine/testing/LogCapture.h"
#include "save/FileStore.h"

namespace fs = std::filesystem;
using engine::LogLevel;
using Bytes = std::vector<uint8_t>;

namespace {

// Runs the file store against real files in a temporary folder that SetUp makes and TearDown
// removes. A test calls store_ or plants a file with Put, then checks the outcome from outside the
// store: Raw gives the bytes on disk, Entries the names left in the folder, and logs_ the errors
// reported. The test framework builds a new fixture object for each test, so neither files nor log
// counts carry over from one test to the next.
class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/filestore-test-XXXXXX";
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with an empty
    // root_.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string PathOf(const std::string& relative) const { return (root_ / relative).string(); }
  // An unreadable file gives two bytes that no test here writes, so a missing file cannot pass for
  // the empty one that a test expects.
  static Bytes Raw(const std::string& path) { return engine::ReadFileBytes(path).value_or(Bytes{0xDE, 0xAD}); }
  // The temporary stream closes at the end of the statement, so the content is on disk when this
  // returns. It makes no folders: the parent must exist already.
  static void Put(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }
  // Names of every entry under the test folder (catches stray temporary files).
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(root_))
      names.push_back(fs::relative(e.path(), root_).string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared
    // with a literal list.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root_;
  FileStore store_;
  // One capture serves the whole test, so the counts add up over successive calls.
  engine::testing::LogCapture logs_;
};

TEST_F(FileStoreTest, WriteBytesMakesMissingFoldersAndReturnsThePath) {
  const std::string path = PathOf("a/b/c/file.bin");
  EXPECT_EQ(store_.WriteBytes(path, Bytes{1, 2, 3}), path);
  EXPECT_EQ(Raw(path), (Bytes{1, 2, 3}));
  EXPECT_TRUE(store_.Exists(path));
}

TEST_F(FileStoreTest, AWriteLeavesExactlyTheNewContent) {
  const std::string path = PathOf("file.bin");
  // The old content is longer than the new: writing 2 bytes over 100 without cutting the file
  // would leave 98 old ones behind.
  Put(path, std::string(100, 'x'));
  EXPECT_EQ(store_.WriteBytes(path, Bytes{7, 8}), path);
  EXPECT_EQ(Raw(path), (Bytes{7, 8}));
  EXPECT_EQ(store_.WriteBytes(path, Bytes{}), path);
  EXPECT_TRUE(store_.Exists(path));
  EXPECT_EQ(Raw(path), Bytes{});
  EXPECT_EQ(Entries(), std::vector<std::string>{"file.bin"});
}

TEST_F(FileStoreTest, TextIsWrittenWithoutAndReadWithoutAByteOrderMark) {
  const std::string path = PathOf("deep/text.json");
  const std::string text = "{\"name\":\"Tiếng Việt\"}\n";
  EXPECT_EQ(store_.WriteText(path, text), path);
  // Comparing raw bytes shows that nothing was put in front of the text and that the newline and
  // the multi-byte letters went through unchanged.
  EXPECT_EQ(Raw(path), Bytes(text.begin(), text.end()));
  EXPECT_EQ(store_.ReadText(path), text);

  // Three mark bytes and five letters: 8 bytes when read as bytes, 5 characters when read as text.
  // The escape ends at the h, which is no hex digit.
  Put(path, "\xEF\xBB\xBFhello");
  EXPECT_EQ(store_.ReadText(path), "hello");
  EXPECT_EQ(store_.ReadBytes(path)->size(), 8u);  // bytes are given as they are
}

TEST_F(FileStoreTest, AWriteOntoAFolderFailsWithOneErrorAndNoTemporaryFile) {
  const std::string path = PathOf("taken");
  fs::create_directories(path + "/inside");
  EXPECT_EQ(store_.WriteBytes(path, Bytes{1}), "");
  EXPECT_EQ(logs_.Count(LogLevel::Error), 1);
  EXPECT_EQ(store_.WriteText(path, "x"), "");
  EXPECT_EQ(logs_.Count(LogLevel::Error), 2);
  // Both errors must name the path, not merely be logged.
  EXPECT_EQ(logs_.Count(LogLevel::Error, path), 2);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"taken", "taken/inside"}));
}

TEST_F(FileStoreTest, ExistsIsTrueOnlyForFiles) {
  const std::string file = PathOf("f");
  Put(file, "1");
  fs::create_directories(PathOf("folder"));
  EXPECT_TRUE(store_.Exists(file));
  EXPECT_FALSE(store_.Exists(PathOf("folder")));
  EXPECT_FALSE(store_.Exists(PathOf("missing")));
  EXPECT_FALSE(store_.Exists(""));
  // Cut at the zero byte, this name would be that of the existing file, so the whole string has to
  // count. It is joined from std::string parts because a plain literal would end at that byte.
  EXPECT_FALSE(store_.Exists(std::string(file + std::string(1, '\0') + "x")));
  EXPECT_EQ(logs_.Count(LogLevel::Error), 0);
}

TEST_F(FileStoreTest, DeleteIsQuietWithoutAFileAndRefusesAFolder) {
  const std::string file = PathOf("f");
  Put(file, "1");
  EXPECT_TRUE(store_.Delete(file));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(store_.Delete(file));
  EXPECT_TRUE(store_.Delete(PathOf("no/such/folder/f")));
  // Quiet means no line at any level, not just no error.
  EXPECT_EQ(logs_.lines().size(), 0u);

  fs::create_directories(PathOf("folder"));
  EXPECT_FALSE(store_.Delete(PathOf("folder")));
  EXPECT_TRUE(fs::is_directory(PathOf("folder")));
  EXPECT_EQ(logs_.Count(LogLevel::Error, PathOf("folder")), 1);
}

TEST_F(FileStoreTest, ReadingWhatIsNoFileGivesNothingAndOneErrorWithTheSystemMessage) {
  const std::string missing = PathOf("missing.bin");
  EXPECT_EQ(store_.ReadBytes(missing), std::nullopt);
  EXPECT_EQ(logs_.Count(LogLevel::Error, missing + ": No such file or directory"), 1);
  EXPECT_EQ(store_.ReadText(missing), std::nullopt);
  EXPECT_EQ(logs_.Count(LogLevel::Error), 2);

  fs::create_directories(PathOf("folder"));
  EXPECT_EQ(store_.ReadText(PathOf("folder")), std::nullopt);
  EXPECT_EQ(logs_.Count(LogLevel::Error, "Is a directory"), 1);
}

// A full disk in a child process (a file-size limit makes every write past it
// fail): the failed write leaves the old file whole and no temporary file.
TEST_F(FileStoreTest, AWriteThatRunsOutOfSpaceKeepsTheOldFile) {
  const std::string path = PathOf("keep/file.bin");
  ASSERT_EQ(store_.WriteBytes(path, Bytes{1, 2, 3}), path);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default this signal ends the process. Ignored, it lets the write call fail with an error
    // code that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // The soft and the hard limit are both 1000 bytes, so the 5000-byte write must fail. The limit
    // holds in the child alone.
    rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The child passes its result on as its exit code, and _exit keeps it from running the
    // parent's test cleanup.
    const bool failed = store_.WriteBytes(path, Bytes(5000, 9)).empty();
    ::_exit(failed ? 0 : 1);
  }
  int status = 0;
  // Waiting first ensures that the child is done with the folder before the parent looks into it.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not report its failure";
  EXPECT_EQ(Raw(path), (Bytes{1, 2, 3}));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"keep", "keep/file.bin"}));
}

}  // namespace
