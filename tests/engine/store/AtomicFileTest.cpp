#include "engine/store/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/store/Files.h"
#include "engine/store/TempFolder.h"

namespace {
using engine::AtomicFileWriter;
using engine::ReadFileText;
using engine::WriteTextAtomic;
using storetest::TempFolder;

std::vector<uint8_t> Pattern(size_t n) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
  return bytes;
}

TEST(AtomicFileTest, ReplacesTheTargetAndCreatesMissingFolders) {
  TempFolder folder;
  auto target = folder / "a" / "b" / "data.bin";
  auto bytes = Pattern(300000);
  std::string error;
  ASSERT_TRUE(engine::WriteFileAtomic(target, bytes, &error)) << error;
  EXPECT_EQ(engine::ReadFileBytes(target), bytes);

  ASSERT_TRUE(WriteTextAtomic(target, "second", &error)) << error;
  EXPECT_EQ(ReadFileText(target), "second");
  ASSERT_TRUE(WriteTextAtomic(target, "", &error)) << error;
  EXPECT_EQ(ReadFileText(target), "");
  EXPECT_EQ(std::vector<std::string>{"data.bin"}, [&] {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(target.parent_path())) names.push_back(e.path().filename());
    return names;
  }());
}

// The write runs out of room part-way: a file size limit makes write() fail
// with EFBIG after a few KiB, the way a full disk would. Run in a child so
// the limit cannot touch the test's own output.
TEST(AtomicFileTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
  TempFolder folder;
  auto target = folder / "save.dat";
  ASSERT_TRUE(WriteTextAtomic(target, "old contents"));

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    bool ok = engine::WriteFileAtomic(target, Pattern(1 << 20), &error);
    _exit(ok ? 1 : (error.find("cannot write") != std::string::npos ? 0 : 2));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write succeeded, 2: wrong error text";
  EXPECT_EQ(ReadFileText(target), "old contents");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"save.dat"});
}

TEST(AtomicFileTest, TargetsThatCannotBeWrittenFailCleanly) {
  struct Case {
    const char* name;
    std::filesystem::path (*setUp)(const TempFolder&);
    bool needsNonRoot;
  } cases[] = {
      {"target is a folder",
       [](const TempFolder& f) {
         std::filesystem::create_directories(f / "taken" / "child");
         return f / "taken";
       },
       false},
      {"parent is a file",
       [](const TempFolder& f) {
         std::ofstream(f / "plain") << "x";
         return f / "plain" / "inside.txt";
       },
       false},
      {"folder not writable",
       [](const TempFolder& f) {
         std::filesystem::create_directories(f / "locked");
         std::ofstream(f / "locked" / "file.txt") << "old";
         chmod((f / "locked").c_str(), 0555);
         return f / "locked" / "file.txt";
       },
       true},
  };
  for (const auto& c : cases) {
    if (c.needsNonRoot && geteuid() == 0) continue;  // root writes anywhere
    SCOPED_TRACE(c.name);
    TempFolder folder;
    auto target = c.setUp(folder);
    auto before = folder.Entries();
    auto oldText = ReadFileText(target);
    std::string error;
    EXPECT_FALSE(WriteTextAtomic(target, "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(folder.Entries(), before);
    EXPECT_EQ(ReadFileText(target), oldText);
    if (std::filesystem::is_directory(target.parent_path())) {
      for (auto& e : std::filesystem::directory_iterator(target.parent_path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
    }
    chmod((folder / "locked").c_str(), 0755);
  }
}

TEST(AtomicFileWriterTest, StreamsChunksAndOnlyCommitReplacesTheTarget) {
  TempFolder folder;
  auto target = folder / "download.bin";
  ASSERT_TRUE(WriteTextAtomic(target, "previous"));

  {  // abandoned without Commit: destructor cleans up
    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Open(target));
    ASSERT_TRUE(writer.Write(std::string_view("partial")));
    EXPECT_EQ(folder.Entries().size(), 2u);  // the temporary is beside the target
    EXPECT_EQ(ReadFileText(target), "previous");
  }
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"download.bin"});

  AtomicFileWriter writer;
  ASSERT_TRUE(writer.Open(target));
  writer.Write(std::string_view("ab"));
  writer.Abort();
  EXPECT_FALSE(writer.isOpen());
  EXPECT_FALSE(writer.Commit());
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"download.bin"});

  ASSERT_TRUE(writer.Open(target));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(writer.Write(std::string_view("chunk" + std::to_string(i) + ";")));
  EXPECT_EQ(writer.bytesWritten(), 21u);
  std::string error;
  ASSERT_TRUE(writer.Commit(&error)) << error;
  EXPECT_EQ(ReadFileText(target), "chunk0;chunk1;chunk2;");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"download.bin"});
}

TEST(FilesTest, ReadsGiveTheExactBytesAndNothingForNonFiles) {
  TempFolder folder;
  auto bytes = Pattern(70000);
  bytes[10] = 0;
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "f.bin", bytes));
  EXPECT_EQ(engine::ReadFileBytes(folder / "f.bin"), bytes);
  EXPECT_EQ(ReadFileText(folder / "f.bin")->size(), bytes.size());
  EXPECT_TRUE(engine::FileExists(folder / "f.bin"));

  std::filesystem::create_directories(folder / "dir");
  for (auto p : {folder / "missing", folder / "dir"}) {
    SCOPED_TRACE(p);
    EXPECT_FALSE(engine::FileExists(p));
    EXPECT_FALSE(engine::ReadFileBytes(p));
    EXPECT_FALSE(ReadFileText(p));
  }
}

}  // namespace
