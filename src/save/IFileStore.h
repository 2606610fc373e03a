#pragma once
// IFileStore: whole files by path, as text or bytes. Not a preference store.
// Paths are used as given (callers pass absolute paths under the data folder).
//
//   Exists      true only for a regular file; false for a folder, a missing
//               or malformed path; never fails.
//   Delete      true when no file remains at the path (a missing file is
//               quiet); false, with one error line, when the file system
//               refuses (a folder stands there, no permission).
//   ReadText    the whole file as UTF-8 text, a leading byte-order mark
//               dropped; ReadBytes the whole file. Nothing, with one error
//               line holding the path and the system's message, when the
//               file is missing or unreadable.
//   WriteText / WriteBytes
//               replace the whole file atomically, creating missing folders;
//               the path on success, "" on failure (one error line, the old
//               file untouched, no temporary file left).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class IFileStore {
 public:
  virtual ~IFileStore() = default;

  virtual bool Exists(std::string_view path) const = 0;
  virtual bool Delete(std::string_view path) = 0;
  virtual std::optional<std::string> ReadText(std::string_view path) const = 0;
  virtual std::optional<std::vector<uint8_t>> ReadBytes(std::string_view path) const = 0;
  virtual std::string WriteText(std::string_view path, std::string_view text) = 0;
  virtual std::string WriteBytes(std::string_view path, std::span<const uint8_t> bytes) = 0;
};
