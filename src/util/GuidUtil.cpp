/*
 * Builds GUID text from four 32-bit random words, drawn either from the caller's or the shared
 * generator without a lock, or from a process-wide generator under its own mutex, and formats both
 * the same way.
 */
#include "util/GuidUtil.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <random>

#include "util/RandomUtil.h"

namespace {

// The process's id generator: seeded from the device on first use, then
// drawn under a lock.
struct ProcessGenerator {
  std::mutex lock;
  std::mt19937 generator;

  ProcessGenerator() {
    std::random_device device;
    std::array<uint32_t, std::mt19937::state_size> words;
    for (uint32_t& word : words) word = device();
    std::seed_seq seed(words.begin(), words.end());
    generator.seed(seed);
  }
};

ProcessGenerator& Process() {
  static ProcessGenerator process;
  return process;
}

}  // namespace

std::string GuidUtil::NewGuid(std::mt19937* generator) {
  std::mt19937& g = generator ? *generator : RandomUtil::Generator();
  // Separate declarators are drawn left to right; calls written as arguments could run in any
  // order and change what a seeded generator yields.
  const uint32_t a = g(), b = g(), c = g(), d = g();
  return FromWords(a, b, c, d);
}

void GuidUtil::Format(uint32_t a, uint32_t b, uint32_t c, uint32_t d, char (&text)[kBufferSize]) {
  // Bits 12 to 15 of b and bits 16 and 17 of c are dropped: b = 0x12345678 gives 1234-4678, and
  // the fourth group runs from 8000 to bfff.
  std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%04x%08x", a, b >> 16, b & 0xfffu, 0x8000u | (c >> 18),
                c & 0xffffu, d);
}

std::string GuidUtil::FromWords(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  char text[kBufferSize];
  Format(a, b, c, d, text);
  return text;
}

std::string GuidUtil::NewProcessGuid() {
  std::string id;
  WriteProcessGuid(id);
  return id;
}

void GuidUtil::WriteProcessGuid(std::string& out) {
  uint32_t words[4];
  {
    ProcessGenerator& process = Process();
    const std::lock_guard<std::mutex> hold(process.lock);
    for (uint32_t& word : words) word = process.generator();
  }
  char text[kBufferSize];
  Format(words[0], words[1], words[2], words[3], text);
  out.assign(text, kTextSize);
}
