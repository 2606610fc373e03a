#pragma once
// ZipArchive: a read-only zip archive over libzip, from a file or from bytes.
//
// Opening checks the archive's consistency (a truncated or damaged archive
// fails to open with one error text); reading an entry checks its CRC, so a
// damaged entry reads as an error, never as wrong bytes. A read is bounded:
// the caller gives the most bytes the entry may inflate to, and the reader
// refuses an entry whose header declares more, or which inflates to more than
// its header declares, counting while it inflates; it never holds more than
// the smaller of the two. One archive may be
// read from several threads: libzip's handle is not thread-safe, so every
// call goes through a mutex.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace engine {

class ZipArchive {
 public:
  static std::unique_ptr<ZipArchive> OpenFile(const std::filesystem::path& path, std::string* error);
  static std::unique_ptr<ZipArchive> OpenMemory(std::vector<uint8_t> bytes, std::string* error);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // Entry names (paths with '/') in archive order; folders are left out.
  std::vector<std::string> EntryNames() const;
  // Exact, case-sensitive entry path.
  bool Contains(std::string_view entry) const;
  // The inflated bytes of `entry`, or nothing with one error text naming the
  // entry (too large, damaged, missing).
  std::optional<std::vector<uint8_t>> Read(std::string_view entry, uint64_t maxBytes, std::string* error) const;

 private:
  ZipArchive(zip* archive, std::vector<uint8_t> bytes);

  zip* archive_;
  std::vector<uint8_t> bytes_;  // the memory an in-memory archive reads from
  mutable std::mutex mutex_;
};

// One entry for BuildZip. `compress` deflates it; data that is already
// compressed (images, audio) is better stored as it is.
struct ZipEntryData {
  std::string path;
  std::vector<uint8_t> data;
  bool compress = true;
};

// Builds a zip archive in memory, entries in the given order.
std::optional<std::vector<uint8_t>> BuildZip(const std::vector<ZipEntryData>& entries, std::string* error);

}  // namespace engine
