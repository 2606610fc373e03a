#include "achievements/GameActivityBase.h"

#include <cstdint>
#include <random>

#include "util/GuidUtil.h"

GameActivityBase::GameActivityBase() {
  // Drawn from the device, not from the shared game generator, so a seeded
  // sequence elsewhere stays as it was.
  std::random_device random;
  const uint32_t a = random(), b = random(), c = random(), d = random();
  id_ = GuidUtil::FromWords(a, b, c, d);
}
