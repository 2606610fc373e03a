/*
 * Tells whether the running build is one that the banner's record wants updated, and reports taps
 * on the banner.
 */
#include "ads/cloudbanners/ForceUpdateCloudBanner.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "util/DebugLog.h"

bool ForceUpdateCloudBanner::IsOutdated() const {
  const std::string packageLine = "Force update's package id: " + GamePackageId.value_or("");
  const std::string version = engine::Application::version();
  const std::string versionLine = "Gameversion: " + version;
  DebugLog::Log(packageLine);
  DebugLog::Log(versionLine);
  engine::Log::Info(packageLine);
  engine::Log::Info(versionLine);
  if (!GamePackageId || *GamePackageId != engine::Application::identifier()) return false;
  // Compares plain text: with "2.0" in the record, a running "2.0.0" counts as outdated too.
  return GameVersion != version;
}

void ForceUpdateCloudBanner::OnClick() { PostClick(); }
