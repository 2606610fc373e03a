#pragma once
// KovraColor: one colour key of a stage character, shared by every character
// that points to it (characters read it, never change it). `time` is how
// long a change to this colour takes, in seconds; 0 changes it at once.
#include "engine/core/Math.h"

struct KovraColor {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  float time = 0;

  engine::Color ToColor() const { return {r, g, b, a}; }
};
