#pragma once
// The one way data files are replaced: write a temporary file in the target's
// own folder, flush it to disk, rename it over the target, then flush the
// folder so the rename itself survives a power cut. A reader therefore sees
// the old file or the new one, never a torn mix.
//
// Missing parent folders are created. On any failure the target is left as
// it was, no temporary file remains, and `error` (when given) says why.
// Temporaries are named ".<target name>.tmp-XXXXXX" beside the target; the
// writer holds flock(LOCK_EX) on its temporary for as long as it is open, so
// a sweep can tell a live write from one whose process was killed mid-way.
// (Once the rename has happened the call succeeds even if the folder flush
// is refused by the file system: the new data is in place either way.)
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

bool WriteFileAtomic(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                     std::string* error = nullptr);
bool WriteTextAtomic(const std::filesystem::path& target, std::string_view text, std::string* error = nullptr);

// The target file name a temporary of these writers stands for
// (".<target>.tmp-XXXXXX" gives "<target>", six letters or digits after the
// dash); nothing for any other name.
std::optional<std::string> AtomicTemporaryTarget(std::string_view fileName);

// Removes, directly in `folder` (not below it), the temporaries that writers
// killed mid-way left behind, for the targets `owns` accepts. Other files,
// links, folders and temporaries a live writer still holds are left alone.
// Returns the number removed; a missing folder removes nothing.
size_t RemoveStaleTemporaries(const std::filesystem::path& folder,
                              const std::function<bool(std::string_view target)>& owns);
// The same in `folder` and every folder below it (linked folders are not
// followed), for writers whose targets may lie in any sub-folder.
size_t RemoveStaleTemporariesBelow(const std::filesystem::path& folder,
                                   const std::function<bool(std::string_view target)>& owns);

// Streaming form, for data that arrives in chunks (downloads):
//   AtomicFileWriter w;
//   if (!w.Open(target)) ...; w.Write(chunk) ...; w.Commit();
// Until Commit succeeds the target is untouched; Abort(), or destroying the
// writer without a successful Commit, removes the temporary file.
// After a failed Write the writer stays failed: Commit refuses and cleans up.
class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
  AtomicFileWriter(AtomicFileWriter&& other) noexcept;
  AtomicFileWriter& operator=(AtomicFileWriter&& other) noexcept;

  // Creates the temporary file (and missing parent folders). An open writer
  // is aborted first.
  bool Open(const std::filesystem::path& target, std::string* error = nullptr);
  bool Write(std::span<const uint8_t> chunk, std::string* error = nullptr);
  bool Write(std::string_view chunk, std::string* error = nullptr);
  // Flushes, renames into place and flushes the folder. The writer is closed
  // afterwards whatever the outcome.
  bool Commit(std::string* error = nullptr);
  void Abort();

  bool isOpen() const { return fd_ >= 0; }
  uint64_t bytesWritten() const { return written_; }
  const std::filesystem::path& target() const { return target_; }
  const std::filesystem::path& temporaryPath() const { return temp_; }

 private:
  void CloseAndRemove();

  int fd_ = -1;
  bool failed_ = false;
  std::string failure_;
  uint64_t written_ = 0;
  std::filesystem::path target_;
  std::filesystem::path temp_;
};

}  // namespace engine
