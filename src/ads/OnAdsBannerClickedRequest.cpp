#include "ads/OnAdsBannerClickedRequest.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

// The caller sets only the id; made outside an engine world (plain record
// checks) the package and system stay empty.
OnAdsBannerClickedRequest::OnAdsBannerClickedRequest() {
  if (!engine::World::Current()) return;
  gamePackageId = engine::Application::identifier();
  os = "android";
}
