#include "util/GuidUtil.h"

#include <cstdio>
#include <random>

#include "util/RandomUtil.h"

std::string GuidUtil::NewGuid(std::mt19937* generator) {
  std::mt19937& g = generator ? *generator : RandomUtil::Generator();
  const uint32_t a = g(), b = g(), c = g(), d = g();
  return FromWords(a, b, c, d);
}

std::string GuidUtil::FromWords(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  char text[40];
  std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%04x%08x", a, b >> 16, b & 0xfffu, 0x8000u | (c >> 18),
                c & 0xffffu, d);
  return text;
}

std::string GuidUtil::NewDeviceGuid() {
  std::random_device random;
  const uint32_t a = random(), b = random(), c = random(), d = random();
  return FromWords(a, b, c, d);
}
