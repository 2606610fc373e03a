#pragma once
// BinaryObjectFormat: the byte layout of the ".dat" object files, all
// numbers little-endian:
//
//   "GDAT"  u16 version = 1  u16 type tag  u32 payload length  u32 CRC-32
//   payload: u32 item count, then each item
//            tag 1 (list of strings): u32 byte length + the UTF-8 bytes
//            tag 2 (list of floats):  IEEE-754 binary32
//
// The CRC is the usual CRC-32 (reflected polynomial 0xEDB88320) of the
// payload. A payload is at most 64 MiB. A file is whole only when its length
// is exactly the header plus the payload length and the items fill the
// payload exactly: with replacing writes there is never a leftover tail, so
// extra bytes mean damage.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class BinaryObjectFormat {
 public:
  BinaryObjectFormat() = delete;

  enum class TypeTag : uint16_t { StringList = 1, FloatList = 2 };

  static constexpr uint16_t kVersion = 1;
  static constexpr size_t kHeaderSize = 16;
  static constexpr size_t kMaxPayloadSize = size_t{64} * 1024 * 1024;

  // The whole file; nothing when the payload would exceed kMaxPayloadSize.
  static std::optional<std::vector<uint8_t>> Encode(const std::vector<std::string>& items);
  static std::optional<std::vector<uint8_t>> Encode(const std::vector<float>& items);

  // The object a whole file holds; nothing, with the reason in `whyNot`, for
  // a damaged file or one that holds the other kind of list.
  static std::optional<std::vector<std::string>> DecodeStringList(std::span<const uint8_t> file,
                                                                  std::string* whyNot = nullptr);
  static std::optional<std::vector<float>> DecodeFloatList(std::span<const uint8_t> file,
                                                           std::string* whyNot = nullptr);

  static uint32_t Crc32(std::span<const uint8_t> bytes);
};
