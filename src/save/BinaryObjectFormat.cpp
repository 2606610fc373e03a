/*
 * Builds and checks object files entirely in memory. Encode measures the list first, then Begin
 * writes a header with gaps, the items are appended, and Finish fills the gaps from the completed
 * payload. Decoding goes the other way: OpenPayload verifies the header and checksum, and the list
 * reader then walks the payload and refuses any mismatch between count, lengths and size. Bytes
 * are put together with shifts, so the layout does not depend on the machine's byte order.
 */
#include "save/BinaryObjectFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr std::array<uint8_t, 4> kMagic = {'G', 'D', 'A', 'T'};

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  // Lowest byte first: 0x01020304 goes out as 04 03 02 01.
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Overwrites four bytes that must already exist; it does not grow the buffer.
void PutU32At(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint16_t U16At(std::span<const uint8_t> in, size_t at) { return static_cast<uint16_t>(in[at] | (in[at + 1] << 8)); }

uint32_t U32At(std::span<const uint8_t> in, size_t at) {
  // Each byte is widened before its shift: as a plain int, a byte of 0x80 or more shifted by 24
  // would reach the sign bit.
  return static_cast<uint32_t>(in[at]) | (static_cast<uint32_t>(in[at + 1]) << 8) |
         (static_cast<uint32_t>(in[at + 2]) << 16) | (static_cast<uint32_t>(in[at + 3]) << 24);
}

// The header with room for the payload length and CRC, filled in by Finish.
std::vector<uint8_t> Begin(BinaryObjectFormat::TypeTag tag, uint32_t count) {
  std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
  PutU16(out, BinaryObjectFormat::kVersion);
  PutU16(out, static_cast<uint16_t>(tag));
  PutU32(out, 0);
  PutU32(out, 0);
  // The count sits at offset 16, right after the header, so it is part of the payload and the
  // checksum covers it.
  PutU32(out, count);
  return out;
}

// Call it only after the last item is appended, since length and checksum are taken from what is
// there. Two floats give a payload of 4 + 8 = 12 bytes and a file of 28. The patches fall in bytes
// 8 to 15, outside the payload, so the span stays valid and the checksum stays true.
std::vector<uint8_t> Finish(std::vector<uint8_t> out) {
  const std::span<const uint8_t> payload(out.data() + BinaryObjectFormat::kHeaderSize,
                                         out.size() - BinaryObjectFormat::kHeaderSize);
  PutU32At(out, 8, static_cast<uint32_t>(payload.size()));
  PutU32At(out, 12, BinaryObjectFormat::Crc32(payload));
  return out;
}

const char* TagName(uint16_t tag) {
  // The tag comes from a file and may be any 16-bit value; values without a case fall through to
  // the last return.
  switch (static_cast<BinaryObjectFormat::TypeTag>(tag)) {
    case BinaryObjectFormat::TypeTag::StringList:
      return "a list of strings";
    case BinaryObjectFormat::TypeTag::FloatList:
      return "a list of floats";
  }
  return "an unknown type";
}

// Returns false so that a check can record its reason and leave in one statement; a null whyNot
// drops the reason.
bool Fail(std::string* whyNot, std::string reason) {
  if (whyNot) *whyNot = std::move(reason);
  return false;
}

std::nullopt_t Reject(std::string* whyNot, std::string reason) {
  Fail(whyNot, std::move(reason));
  return std::nullopt;
}

// Checks the header and checksum; on success `payload` is the checked payload
// and the caller's item reader must consume it exactly.
bool OpenPayload(std::span<const uint8_t> file, BinaryObjectFormat::TypeTag wanted, std::span<const uint8_t>& payload,
                 std::string* whyNot) {
  // This must come first: the fixed-offset reads and the size subtraction below rely on a full
  // header.
  if (file.size() < BinaryObjectFormat::kHeaderSize) return Fail(whyNot, "shorter than its header");
  if (!std::equal(kMagic.begin(), kMagic.end(), file.begin())) return Fail(whyNot, "not an object file");
  if (U16At(file, 4) != BinaryObjectFormat::kVersion)
    return Fail(whyNot, "unknown version " + std::to_string(U16At(file, 4)));
  const uint16_t tag = U16At(file, 6);
  const uint32_t length = U32At(file, 8);
  if (length > BinaryObjectFormat::kMaxPayloadSize || file.size() - BinaryObjectFormat::kHeaderSize != length)
    return Fail(whyNot, "bad payload length");
  payload = file.subspan(BinaryObjectFormat::kHeaderSize);
  // The checksum covers the payload alone; the header fields are each compared by value instead.
  if (BinaryObjectFormat::Crc32(payload) != U32At(file, 12)) return Fail(whyNot, "bad checksum");
  // The tag is compared last, so this message means the file is otherwise whole and just holds
  // something else.
  if (tag != static_cast<uint16_t>(wanted))
    return Fail(whyNot, std::string("holds ") + TagName(tag) + ", not " + TagName(static_cast<uint16_t>(wanted)));
  return true;
}

}  // namespace

uint32_t BinaryObjectFormat::Crc32(std::span<const uint8_t> bytes) {
  // Built once, on the first call; each entry is the remainder for one byte value, so the loop
  // below takes a byte per step.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::optional<std::vector<uint8_t>> BinaryObjectFormat::Encode(const std::vector<std::string>& items) {
  size_t payloadSize = 4;
  for (const std::string& item : items) {
    payloadSize += 4 + item.size();
    // Checking inside the loop stops at the first item past the limit. It also keeps the count and
    // every length small enough for the 32-bit casts below. The list "s1", "" needs 4 + 6 + 4 = 14
    // bytes.
    if (payloadSize > kMaxPayloadSize) return std::nullopt;
  }
  std::vector<uint8_t> out = Begin(TypeTag::StringList, static_cast<uint32_t>(items.size()));
  out.reserve(kHeaderSize + payloadSize);
  for (const std::string& item : items) {
    PutU32(out, static_cast<uint32_t>(item.size()));
    out.insert(out.end(), item.begin(), item.end());
  }
  return Finish(std::move(out));
}

std::optional<std::vector<uint8_t>> BinaryObjectFormat::Encode(const std::vector<float>& items) {
  // The largest list that fits has 16,777,215 floats, exactly 64 MiB with the count.
  if (4 + 4 * items.size() > kMaxPayloadSize) return std::nullopt;
  std::vector<uint8_t> out = Begin(TypeTag::FloatList, static_cast<uint32_t>(items.size()));
  out.reserve(kHeaderSize + 4 * items.size());
  // The bits are copied, not converted, so values such as -0.0 and infinity come back unchanged.
  for (float item : items) PutU32(out, std::bit_cast<uint32_t>(item));
  return Finish(std::move(out));
}

std::optional<std::vector<std::string>> BinaryObjectFormat::DecodeStringList(std::span<const uint8_t> file,
                                                                             std::string* whyNot) {
  std::span<const uint8_t> payload;
  if (!OpenPayload(file, TypeTag::StringList, payload, whyNot)) return std::nullopt;
  if (payload.size() < 4) return Reject(whyNot, "no item count");
  const uint32_t count = U32At(payload, 0);
  size_t at = 4;
  std::vector<std::string> items;
  // Each item takes at least its length field: a count beyond that is damage,
  // caught before reserving memory for it.
  if (count > (payload.size() - at) / 4) return Reject(whyNot, "item count beyond the payload");
  items.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    // Comparing with the bytes that remain, rather than adding to the offset, cannot wrap, because
    // the offset never passes the payload's end.
    if (payload.size() - at < 4) return Reject(whyNot, "item beyond the payload");
    const uint32_t length = U32At(payload, at);
    at += 4;
    if (payload.size() - at < length) return Reject(whyNot, "item beyond the payload");
    items.emplace_back(reinterpret_cast<const char*>(payload.data() + at), length);
    at += length;
  }
  // For "s1", "s2" the offset goes 4, 10, 16 and must end at the payload size. An empty list has
  // just the count and gives an empty vector, not nothing.
  if (at != payload.size()) return Reject(whyNot, "bytes after the last item");
  return items;
}

std::optional<std::vector<float>> BinaryObjectFormat::DecodeFloatList(std::span<const uint8_t> file,
                                                                      std::string* whyNot) {
  std::span<const uint8_t> payload;
  if (!OpenPayload(file, TypeTag::FloatList, payload, whyNot)) return std::nullopt;
  if (payload.size() < 4) return Reject(whyNot, "no item count");
  const uint32_t count = U32At(payload, 0);
  // The remainder test is needed because division rounds down: 9 bytes after the count would
  // otherwise pass as 2 floats.
  if ((payload.size() - 4) % 4 != 0 || (payload.size() - 4) / 4 != count)
    return Reject(whyNot, "item count does not fill the payload");
  std::vector<float> items;
  items.reserve(count);
  for (size_t at = 4; at < payload.size(); at += 4) items.push_back(std::bit_cast<float>(U32At(payload, at)));
  return items;
}
