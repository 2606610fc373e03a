/*
 * Writes a random list entry into the material; the empty check keeps size minus one from
 * wrapping.
 */
#include "gameplay/ChangeMaterialColor.h"

#include <random>

#include "util/RandomUtil.h"

void ChangeMaterialColor::ChangeColor() {
  if (colors.empty() || !targetMaterial) return;
  std::uniform_int_distribution<size_t> pick(0, colors.size() - 1);
  targetMaterial->color = colors[pick(RandomUtil::Generator())];
}
