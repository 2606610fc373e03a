/*
 * Fills the shared request fields at construction, so they are set before a subclass's constructor
 * body runs.
 */
#include "online/ExtendedRequest.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

ExtendedRequest::ExtendedRequest() {
  if (!engine::World::Current()) return;
  deviceId = engine::Application::deviceUniqueIdentifier();
  gamePackageId = engine::Application::identifier();
  os = "android";
}
