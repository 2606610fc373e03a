/*
 * Stamps a new message with its sender and app, leaving the other fields to the setters.
 */
#include "online/Feedback.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

Feedback::Feedback() {
  if (!engine::World::Current()) return;
  userId = engine::Application::deviceUniqueIdentifier();
  gamePackageId = engine::Application::identifier();
}
