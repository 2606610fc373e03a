#pragma once
// Archives a well-behaved writer would not make: header fields rewritten
// after the fact, and a huge entry made without holding it in memory.
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace assets_test {

enum class SizeField { Compressed, Uncompressed };

// Rewrites one size field of `entry` in its local and its central header,
// consistently, so the archive still passes libzip's consistency check.
// Gives the number of headers patched (2 when the entry was found).
inline int PatchEntrySize(std::vector<uint8_t>& zip, std::string_view entry, SizeField field, uint32_t value) {
  auto u16 = [&](size_t at) { return uint32_t(zip[at]) | uint32_t(zip[at + 1]) << 8; };
  auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
  auto put32 = [&](size_t at) {
    for (int i = 0; i < 4; ++i) zip[at + i] = uint8_t(value >> (8 * i));
  };
  auto nameIs = [&](size_t at, size_t length) {
    return length == entry.size() && at + length <= zip.size() &&
           std::string_view(reinterpret_cast<const char*>(zip.data() + at), length) == entry;
  };
  int patched = 0;
  for (size_t at = 0; at + 46 <= zip.size(); ++at) {
    const uint32_t signature = u32(at);
    if (signature == 0x04034b50 && nameIs(at + 30, u16(at + 26))) {  // local header
      put32(at + (field == SizeField::Compressed ? 18 : 22));
      ++patched;
    } else if (signature == 0x02014b50 && nameIs(at + 46, u16(at + 28))) {  // central header
      put32(at + (field == SizeField::Compressed ? 20 : 24));
      ++patched;
    }
  }
  return patched;
}

// Writes a bundle archive to `path`: the manifest text, then `entry` as
// `zeroBytes` zero bytes, deflated. The zeros come from a sparse file, so
// neither the test nor libzip holds them in memory. False when libzip fails.
inline bool WriteBundleWithZeros(const std::filesystem::path& path, const std::string& manifest,
                                 const std::string& entry, uint64_t zeroBytes) {
  const std::filesystem::path zeros = path.string() + ".zeros";
  {
    std::ofstream(zeros, std::ios::binary).flush();
  }
  std::filesystem::resize_file(zeros, zeroBytes);
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) return false;
  zip_source_t* manifestSource = zip_source_buffer(archive, manifest.data(), manifest.size(), 0);
  zip_source_t* zeroSource = zip_source_file(archive, zeros.c_str(), 0, -1);
  bool ok = manifestSource && zip_file_add(archive, "manifest.json", manifestSource, 0) >= 0;
  zip_int64_t index = ok && zeroSource ? zip_file_add(archive, entry.c_str(), zeroSource, 0) : -1;
  ok = index >= 0 && zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1) == 0;
  if (!ok) {
    zip_discard(archive);
    return false;
  }
  ok = zip_close(archive) == 0;
  std::filesystem::remove(zeros);
  return ok;
}

}  // namespace assets_test
