/*
 * Adds speed times frame time to the picture's z angle, and skips an unset picture.
 */
#include "ui/Spinner.h"

#include "engine/time/Time.h"

void Spinner::Update() {
  if (!Progress) return;
  engine::Vec3 angles = Progress->localEulerAngles();
  angles.z += RotationSpeed * engine::Time::deltaTime();
  Progress->set_localEulerAngles(angles);
}
