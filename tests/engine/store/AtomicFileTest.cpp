/*
 * Checks that a file is replaced whole or not at all, through the one-call helpers and through
 * AtomicFileWriter. New bytes go to a temporary beside the target, and Commit puts them in the
 * target's place; a failed write, Abort or a destroyed writer must leave the old text and no
 * temporary. Two tests fork a child, one to run into a file size limit and one to be killed in
 * mid-write. The leftover of the killed child then feeds the sweep test, which checks what
 * RemoveStaleTemporaries may delete.
 */
#include "engine/store/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <string_view>

#include "engine/store/Files.h"
#include "engine/store/TempFolder.h"

namespace {
using engine::AtomicFileWriter;
using engine::ReadFileText;
using engine::WriteTextAtomic;
using storetest::TempFolder;

// The i >> 8 term makes neighbouring 256-byte blocks differ, since i * 7 alone repeats after 256
// bytes. Byte 0 is 0, while byte 256 is 1792 + 1 = 1793, which the cast cuts to 1. Blocks swapped
// or written twice therefore show up in a comparison.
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

  // Six bytes over 300000, then none: a write that reused the old file without cutting it would
  // leave a tail.
  ASSERT_TRUE(WriteTextAtomic(target, "second", &error)) << error;
  EXPECT_EQ(ReadFileText(target), "second");
  ASSERT_TRUE(WriteTextAtomic(target, "", &error)) << error;
  EXPECT_EQ(ReadFileText(target), "");
  // A temporary left by one of the three writes would appear here as a second name.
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
    // The default action of SIGXFSZ ends the process. Once it is ignored, write() returns the
    // error and the writer's own failure path runs.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers the soft limit to 4096 bytes, far below the 1 MiB written next; the hard limit stays
    // as getrlimit reported it.
    limit.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    bool ok = engine::WriteFileAtomic(target, Pattern(1 << 20), &error);
    // _exit skips destructors, so the child's copy of folder does not delete the directory that
    // the parent still has to inspect.
    _exit(ok ? 1 : (error.find("cannot write") != std::string::npos ? 0 : 2));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit code, so this must hold before WEXITSTATUS means
  // something.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write succeeded, 2: wrong error text";
  EXPECT_EQ(ReadFileText(target), "old contents");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"save.dat"});
}

TEST(AtomicFileTest, TargetsThatCannotBeWrittenFailCleanly) {
  // setUp builds the obstacle inside the folder and returns the target to write. needsNonRoot
  // marks a case that rests on mode bits, which do not stop root.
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
         // The file keeps its own mode; it is the folder that refuses new entries, and the
         // temporary has to be created there.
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
    // Holds no value when the target is a folder or is missing, and "old" in the locked case. The
    // comparison after the write covers both situations.
    auto oldText = ReadFileText(target);
    std::string error;
    EXPECT_FALSE(WriteTextAtomic(target, "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(folder.Entries(), before);
    EXPECT_EQ(ReadFileText(target), oldText);
    // Entries lists just the top folder, so the target's own folder is searched too. When the
    // parent is a plain file there is nothing to iterate, and directory_iterator would throw.
    if (std::filesystem::is_directory(target.parent_path())) {
      for (auto& e : std::filesystem::directory_iterator(target.parent_path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
    }
    // Gives back write permission so that TempFolder can delete the file inside. In the other
    // cases the path does not exist and the failed chmod has no effect.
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
  // Abort dropped the temporary, so there is nothing to commit and "ab" must not reach the target.
  EXPECT_FALSE(writer.Commit());
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"download.bin"});

  // The same writer can be opened again after Abort, and its byte count starts over: three chunks
  // of 7 bytes give 21, without the 2 bytes of "ab".
  ASSERT_TRUE(writer.Open(target));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(writer.Write(std::string_view("chunk" + std::to_string(i) + ";")));
  EXPECT_EQ(writer.bytesWritten(), 21u);
  std::string error;
  ASSERT_TRUE(writer.Commit(&error)) << error;
  EXPECT_EQ(ReadFileText(target), "chunk0;chunk1;chunk2;");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"download.bin"});
}

// The temporary a writer leaves when its process is killed between Open and
// Commit (what a sweep is for).
std::filesystem::path KilledWriterTemporary(const TempFolder& folder, const std::filesystem::path& target) {
  // Returns the path of the leftover, or an empty path after recording a failure, so the caller
  // has to check for empty. Exit codes 3 and 4 both make the WIFSIGNALED check fail.
  pid_t child = fork();
  if (child == 0) {
    AtomicFileWriter writer;
    if (!writer.Open(target) || !writer.Write(std::string_view("half a save"))) _exit(3);
    // SIGKILL cannot be caught, so the writer's destructor does not run and its temporary stays on
    // disk.
    raise(SIGKILL);
    _exit(4);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  for (const std::string& name : folder.Entries())
    if (name.starts_with("." + target.filename().string() + ".tmp-")) return folder / name;
  ADD_FAILURE() << "the killed writer left no temporary";
  return {};
}

TEST(AtomicFileTest, SweepRemovesOnlyAbandonedTemporariesOfOwnedTargets) {
  namespace fs = std::filesystem;
  TempFolder folder;
  ASSERT_TRUE(WriteTextAtomic(folder / "save.dat", "kept"));
  const fs::path killed = KilledWriterTemporary(folder, folder / "save.dat");
  ASSERT_FALSE(killed.empty());

  // Its temporary belongs to a .dat target, which ownsDat claims, so the name alone does not
  // protect it: the sweep must notice that a writer still has it open.
  AtomicFileWriter live;
  ASSERT_TRUE(live.Open(folder / "live.dat"));
  ASSERT_TRUE(live.Write(std::string_view("still writing")));

  // The names to remove have a leading dot, a claimed target name, ".tmp-" and exactly six letters
  // or digits. The others break one of these rules.
  struct Entry {
    const char* name;
    bool removed;
  } entries[] = {
      {".save.dat.tmp-Ab12Cd", true},
      {".other.dat.tmp-zzzzzz", true},
      {".notes.txt.tmp-Ab12Cd", false},  // a target the owner does not claim
      {".save.dat.tmp-Ab12C", false},    // five characters: not mkostemp's
      {".save.dat.tmp-Ab12C!", false},
      {".save.dat.tmp-Ab12Cd7", false},
      {"save.dat.tmp-Ab12Cd", false},    // no leading dot
      {".save.dat.tmp-Ab12Cd.bak", false},
      {"..tmp-Ab12Cd", false},           // no target name at all
  };
  for (const Entry& e : entries) std::ofstream(folder / e.name) << "x";
  // These names fit the pattern but must stay: a folder, a file one level below the swept folder,
  // and a symbolic link.
  fs::create_directories(folder / ".dir.dat.tmp-Ab12Cd");
  fs::create_directories(folder / "sub");
  std::ofstream(folder / "sub" / ".save.dat.tmp-Ab12Cd") << "below";
  std::ofstream(folder / "elsewhere.txt") << "linked";
  fs::create_symlink(folder / "elsewhere.txt", folder / ".link.dat.tmp-Ab12Cd");

  auto ownsDat = [](std::string_view target) { return target.ends_with(".dat"); };
  // Three are removed: the killed writer's leftover and the two entries marked true.
  EXPECT_EQ(engine::RemoveStaleTemporaries(folder.path(), ownsDat), 3u);

  EXPECT_FALSE(fs::exists(killed)) << "left by a killed process";
  for (const Entry& e : entries) EXPECT_EQ(fs::exists(folder / e.name), !e.removed) << e.name;
  EXPECT_TRUE(fs::is_directory(folder / ".dir.dat.tmp-Ab12Cd"));
  EXPECT_TRUE(fs::exists(folder / "sub" / ".save.dat.tmp-Ab12Cd"));
  EXPECT_TRUE(fs::is_symlink(folder / ".link.dat.tmp-Ab12Cd"));
  EXPECT_EQ(ReadFileText(folder / "elsewhere.txt"), "linked");
  EXPECT_EQ(ReadFileText(folder / "save.dat"), "kept");

  // The live writer's temporary survived the sweep and still commits.
  ASSERT_TRUE(fs::exists(live.temporaryPath()));
  ASSERT_TRUE(live.Commit());
  EXPECT_EQ(ReadFileText(folder / "live.dat"), "still writing");
  EXPECT_EQ(engine::RemoveStaleTemporaries(folder / "missing", ownsDat), 0u);
}

TEST(FilesTest, ReadsGiveTheExactBytesAndNothingForNonFiles) {
  TempFolder folder;
  auto bytes = Pattern(70000);
  bytes[10] = 0;
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "f.bin", bytes));
  EXPECT_EQ(engine::ReadFileBytes(folder / "f.bin"), bytes);
  // Pattern data holds zero bytes, so text that ended at the first one would come back shorter
  // than 70000.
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
