/*
 * Reads, writes and deletes whole files by path, reporting failures through return values and the
 * log. Each method first turns away an empty path or one with an embedded NUL. Both readers share
 * ReadWhole, and ReadText then strips a byte-order mark. The writers create the parent folder
 * before the atomic write, which needs it for its temporary file, and return the caller's path, or
 * an empty string on failure.
 */
#include "save/FileStore.h"

#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Files.h"
#include "util/DebugLog.h"

namespace fs = std::filesystem;

namespace {

// A path the file system would silently cut at an embedded NUL.
bool IsMalformed(std::string_view path) { return path.empty() || path.find('\0') != std::string_view::npos; }

void LogFailure(std::string_view what, std::string_view path, std::string_view message) {
  engine::Log::Error("FileStore: cannot " + std::string(what) + " " + std::string(path) + ": " + std::string(message));
}

// Gives failures detected here the same kind of wording as those the system reports.
std::string SystemMessage(std::errc code) { return std::make_error_code(code).message(); }

std::optional<std::vector<uint8_t>> ReadWhole(std::string_view path) {
  if (IsMalformed(path)) {
    LogFailure("read", path, SystemMessage(std::errc::invalid_argument));
    return std::nullopt;
  }
  std::error_code ec;
  const fs::file_status status = fs::status(fs::path(path), ec);
  // A status that could not be obtained also counts as not existing here, so the system's own
  // message is preferred when there is one.
  if (!fs::exists(status)) {
    LogFailure("read", path, ec ? ec.message() : SystemMessage(std::errc::no_such_file_or_directory));
    return std::nullopt;
  }
  if (fs::is_directory(status)) {
    LogFailure("read", path, SystemMessage(std::errc::is_a_directory));
    return std::nullopt;
  }
  auto bytes = engine::ReadFileBytes(fs::path(path));
  if (!bytes) LogFailure("read", path, SystemMessage(std::errc::io_error));
  return bytes;
}

}  // namespace

// Folders give false, and a malformed path gives false without a log line.
bool FileStore::Exists(std::string_view path) const {
  if (IsMalformed(path)) return false;
  std::error_code ec;
  return fs::is_regular_file(fs::path(path), ec);
}

bool FileStore::Delete(std::string_view path) {
  if (IsMalformed(path)) {
    LogFailure("delete", path, SystemMessage(std::errc::invalid_argument));
    return false;
  }
  std::error_code ec;
  // Looks at a link itself, not its target: a dangling link is still found and removed, and a link
  // to a folder is not refused as a folder.
  const fs::file_status status = fs::symlink_status(fs::path(path), ec);
  // Nothing there (or a missing folder on the way): no file remains.
  if (!fs::exists(status)) return true;
  if (fs::is_directory(status)) {
    // std::filesystem::remove would take an empty folder; this store only deletes files.
    LogFailure("delete", path, SystemMessage(std::errc::is_a_directory));
    return false;
  }
  // False without an error means the file vanished after the check above, which still counts as
  // deleted.
  if (!fs::remove(fs::path(path), ec) && ec) {
    LogFailure("delete", path, ec.message());
    return false;
  }
  return true;
}

std::optional<std::string> FileStore::ReadText(std::string_view path) const {
  auto bytes = ReadWhole(path);
  if (!bytes) return std::nullopt;
  size_t start = 0;
  // A byte-order mark names the encoding; it is not part of the text.
  if (bytes->size() >= 3 && (*bytes)[0] == 0xEF && (*bytes)[1] == 0xBB && (*bytes)[2] == 0xBF) start = 3;
  // A file holding only the mark gives an empty text, not nothing.
  return std::string(bytes->begin() + static_cast<std::ptrdiff_t>(start), bytes->end());
}

// Unlike ReadText, this keeps a byte-order mark.
std::optional<std::vector<uint8_t>> FileStore::ReadBytes(std::string_view path) const { return ReadWhole(path); }

std::string FileStore::WriteText(std::string_view path, std::string_view text) {
  DebugLog::Log(path);
  if (IsMalformed(path)) {
    LogFailure("write", path, SystemMessage(std::errc::invalid_argument));
    return {};
  }
  std::error_code ec;
  // Made absolute so that a bare name such as "a.txt" has a parent folder to create; the write and
  // the result still use the path as given.
  const fs::path absolute = fs::absolute(fs::path(path), ec);
  if (ec) {
    LogFailure("write", path, ec.message());
    return {};
  }
  DebugLog::Log("Create directory: " + absolute.string());
  // A folder that already exists is not an error.
  fs::create_directories(absolute.parent_path(), ec);
  if (ec) {
    LogFailure("write", path, ec.message());
    return {};
  }
  std::string error;
  if (!engine::WriteTextAtomic(fs::path(path), text, &error)) {
    LogFailure("write", path, error);
    return {};
  }
  return std::string(path);
}

std::string FileStore::WriteBytes(std::string_view path, std::span<const uint8_t> bytes) {
  DebugLog::Log(path);
  if (IsMalformed(path)) {
    LogFailure("write", path, SystemMessage(std::errc::invalid_argument));
    return {};
  }
  const fs::path folder = fs::path(path).parent_path();
  std::error_code ec;
  // A bare file name has no parent, so there is nothing to create. Any error from this test is
  // replaced by the one from create_directories.
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    DebugLog::Log("Create directory: " + folder.string());
    fs::create_directories(folder, ec);
    if (ec) {
      LogFailure("write", path, ec.message());
      return {};
    }
  }
  std::string error;
  if (!engine::WriteFileAtomic(fs::path(path), bytes, &error)) {
    LogFailure("write", path, error);
    return {};
  }
  return std::string(path);
}
