#pragma once
// Swing: the phase and the offset shared by MovingLoop and MovingLopUI, which
// swing an x value between -range and +range about 0.
//
// At each enable the swing draws two numbers from RandomUtil's shared
// generator, uniform in [0, 1]: r1 sets timeOffset = r1 / speed (with the
// speed held before this enable; a speed of 0 gives timeOffset 0, not a
// division by zero), r2 keeps the speed's sign when above 0.5 and flips it
// otherwise, so |speed| never changes. The offset at a scaled game time t
// is lerp(-range, range, (cos((t + timeOffset) x speed) + 1) / 2), that is
// range x cos((t + timeOffset) x speed).
struct Swing {
  // Draws a new phase and direction into the fields passed.
  static void Redraw(float& speed, float& timeOffset);
  static float OffsetAt(float time, float range, float speed, float timeOffset);
};
