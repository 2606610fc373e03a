#pragma once
// GuidUtil: random version-4 GUIDs in their standard text form: 36
// characters, 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and
// 12 joined by hyphens, with the version digit 4 and the variant bits 10.
#include <cstdint>
#include <random>
#include <string>

class GuidUtil {
 public:
  GuidUtil() = delete;

  // Four words drawn from `generator`, or from the shared RandomUtil
  // source without one.
  static std::string NewGuid(std::mt19937* generator = nullptr);
  // For ids of hub objects, which are made at times that differ from run
  // to run: drawn from a generator of their own, seeded once per process
  // from the device (so not predictable across runs), not from the shared
  // game generator, whose seeded sequences elsewhere stay as they were.
  // Any thread may draw.
  static std::string NewProcessGuid();
  // The same, written over `out`: once `out` has held a GUID it needs no
  // new storage.
  static void WriteProcessGuid(std::string& out);
  // The text form of four random 32-bit words; the version and variant
  // bits are forced, the rest is taken as it comes.
  static std::string FromWords(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

 private:
  static constexpr size_t kTextSize = 36;
  static constexpr size_t kBufferSize = 40;
  static void Format(uint32_t a, uint32_t b, uint32_t c, uint32_t d, char (&text)[kBufferSize]);
};
