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
  // The text form of four random 32-bit words; the version and variant
  // bits are forced, the rest is taken as it comes.
  // Drawn from the device, not from the shared game generator, so a seeded
  // sequence elsewhere stays as it was: for ids of hub objects, which are
  // made at times that differ from run to run.
  static std::string NewDeviceGuid();
  static std::string FromWords(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
};
