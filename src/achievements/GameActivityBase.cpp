#include "achievements/GameActivityBase.h"

#include <cstdint>
#include <cstdio>
#include <random>

GameActivityBase::GameActivityBase() {
  // A random version-4 form. Drawn from the device, not from the shared
  // game generator, so a seeded sequence elsewhere stays as it was.
  std::random_device random;
  const uint32_t a = random(), b = random(), c = random(), d = random();
  char text[40];
  std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%04x%08x", a, b >> 16, b & 0xfffu, 0x8000u | (c >> 18),
                c & 0xffffu, d);
  id_ = text;
}
