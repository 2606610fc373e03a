#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr size_t kTemporaryRandomLength = 6;  // the XXXXXX of mkostemp

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

std::string ErrnoText(const std::string& what, const fs::path& path, int err) {
  return what + " " + path.string() + ": " + std::strerror(err);
}

fs::path FolderOf(const fs::path& target) {
  fs::path parent = target.parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

// Flushes a folder's entries (the rename) to disk.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter() { Abort(); }

AtomicFileWriter::AtomicFileWriter(AtomicFileWriter&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      failed_(other.failed_),
      failure_(std::move(other.failure_)),
      written_(other.written_),
      target_(std::move(other.target_)),
      temp_(std::move(other.temp_)) {}

AtomicFileWriter& AtomicFileWriter::operator=(AtomicFileWriter&& other) noexcept {
  if (this != &other) {
    Abort();
    fd_ = std::exchange(other.fd_, -1);
    failed_ = other.failed_;
    failure_ = std::move(other.failure_);
    written_ = other.written_;
    target_ = std::move(other.target_);
    temp_ = std::move(other.temp_);
  }
  return *this;
}

bool AtomicFileWriter::Open(const fs::path& target, std::string* error) {
  Abort();
  if (target.empty() || !target.has_filename()) return Fail(error, "not a file path: " + target.string());
  fs::path folder = FolderOf(target);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return Fail(error, "cannot create folder " + folder.string() + ": " + ec.message());

  std::string pattern =
      (folder / ("." + target.filename().string() + std::string(kTemporaryMark) + "XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return Fail(error, ErrnoText("cannot create a temporary file in", folder, errno));
  // mkostemp makes the file 0600; data files are ordinary user files.
  ::fchmod(fd, 0644);
  // Marks the write as live for a sweep in another process; on a file system
  // without locks the sweep cannot tell, and the write goes on regardless.
  ::flock(fd, LOCK_EX | LOCK_NB);
  fd_ = fd;
  failed_ = false;
  failure_.clear();
  written_ = 0;
  target_ = target;
  temp_ = fs::path(name.data());
  return true;
}

bool AtomicFileWriter::Write(std::span<const uint8_t> chunk, std::string* error) {
  if (fd_ < 0) return Fail(error, "writer is not open");
  if (failed_) return Fail(error, failure_);
  const uint8_t* p = chunk.data();
  size_t left = chunk.size();
  while (left > 0) {
    ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      failed_ = true;
      failure_ = ErrnoText("cannot write", temp_, errno);
      return Fail(error, failure_);
    }
    p += n;
    left -= static_cast<size_t>(n);
    written_ += static_cast<uint64_t>(n);
  }
  return true;
}

bool AtomicFileWriter::Write(std::string_view chunk, std::string* error) {
  return Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(chunk.data()), chunk.size()), error);
}

bool AtomicFileWriter::Commit(std::string* error) {
  if (fd_ < 0) return Fail(error, "writer is not open");
  if (failed_) {
    std::string why = failure_;
    CloseAndRemove();
    return Fail(error, why);
  }
  if (::fsync(fd_) != 0) {
    std::string why = ErrnoText("cannot flush", temp_, errno);
    CloseAndRemove();
    return Fail(error, why);
  }
  int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) {
    std::string why = ErrnoText("cannot close", temp_, errno);
    ::unlink(temp_.c_str());
    return Fail(error, why);
  }
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    std::string why = ErrnoText("cannot replace", target_, errno);
    ::unlink(temp_.c_str());
    return Fail(error, why);
  }
  temp_.clear();
  // The new file is in place from here on; a folder that cannot be flushed
  // only weakens durability across a power cut, so it is not a failure.
  SyncFolder(FolderOf(target_));
  return true;
}

void AtomicFileWriter::Abort() {
  if (fd_ >= 0) CloseAndRemove();
}

void AtomicFileWriter::CloseAndRemove() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

std::optional<std::string> AtomicTemporaryTarget(std::string_view fileName) {
  constexpr size_t kSuffixLength = kTemporaryMark.size() + kTemporaryRandomLength;
  // "." + a target of at least one character + the suffix.
  if (fileName.size() < 2 + kSuffixLength || fileName.front() != '.') return std::nullopt;
  const std::string_view suffix = fileName.substr(fileName.size() - kSuffixLength);
  if (suffix.substr(0, kTemporaryMark.size()) != kTemporaryMark) return std::nullopt;
  for (unsigned char c : suffix.substr(kTemporaryMark.size()))
    if (!std::isalnum(c)) return std::nullopt;
  return std::string(fileName.substr(1, fileName.size() - 1 - kSuffixLength));
}

namespace {

// Removes one temporary unless a live writer holds it. The lock is taken on
// the file that is then unlinked, so a writer cannot take it in between.
bool RemoveIfAbandoned(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool removed = false;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    removed = ::unlink(path.c_str()) == 0;
  }
  ::close(fd);
  return removed;
}

}  // namespace

size_t RemoveStaleTemporaries(const fs::path& folder, const std::function<bool(std::string_view target)>& owns) {
  // Names first: removing entries while iterating is left unspecified.
  std::vector<fs::path> candidates;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::optional<std::string> target = AtomicTemporaryTarget(it->path().filename().string());
    if (target && owns(*target)) candidates.push_back(it->path());
  }
  size_t removed = 0;
  for (const fs::path& path : candidates) removed += RemoveIfAbandoned(path) ? 1 : 0;
  return removed;
}

size_t RemoveStaleTemporariesBelow(const fs::path& folder, const std::function<bool(std::string_view target)>& owns) {
  std::vector<fs::path> folders{folder};
  std::error_code ec;
  // Linked folders are not followed: they may lead out of the data folder.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec) && !it->is_symlink(ec)) folders.push_back(it->path());
  }
  size_t removed = 0;
  for (const fs::path& each : folders) removed += RemoveStaleTemporaries(each, owns);
  return removed;
}

bool WriteFileAtomic(const fs::path& target, std::span<const uint8_t> bytes, std::string* error) {
  AtomicFileWriter writer;
  return writer.Open(target, error) && writer.Write(bytes, error) && writer.Commit(error);
}

bool WriteTextAtomic(const fs::path& target, std::string_view text, std::string* error) {
  return WriteFileAtomic(target, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                         error);
}

}  // namespace engine
