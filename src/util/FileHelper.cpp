/*
 * Builds a jar address for an asset from the configured package path.
 */
#include "util/FileHelper.h"

#include "app/DeploymentSettings.h"

std::string FileHelper::GetStreamingAssetPath(std::string_view path) {
  return "jar:file://" + DeploymentSettings::Load().PackagePath() + "!/assets/" + std::string(path);
}
