// bundle_pack: builds an asset bundle from a folder and a manifest.
//
//   bundle_pack <input-folder> <manifest.json> <output.bundle>
//
// Every manifest entry must name a file inside the input folder; the bundle
// is written through a temporary file and renamed into place, so a failed
// run leaves no half-written bundle. Exit code 0 on success, 1 on a bad
// manifest or missing file, 2 on wrong usage.
#include <cstdio>
#include <string>

#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"
#include "engine/store/Files.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <input-folder> <manifest.json> <output.bundle>\n", argc > 0 ? argv[0] : "bundle_pack");
    return 2;
  }
  const std::string input = argv[1], manifestPath = argv[2], output = argv[3];
  auto text = engine::ReadFileText(manifestPath);
  if (!text) {
    std::fprintf(stderr, "bundle_pack: cannot read %s\n", manifestPath.c_str());
    return 1;
  }
  std::string error;
  auto manifest = engine::ParseBundleManifest(*text, &error);
  if (!manifest) {
    std::fprintf(stderr, "bundle_pack: %s: %s\n", manifestPath.c_str(), error.c_str());
    return 1;
  }
  if (!engine::PackBundleFolder(input, *manifest, output, &error)) {
    std::fprintf(stderr, "bundle_pack: %s\n", error.c_str());
    return 1;
  }
  std::printf("bundle_pack: wrote %s (%zu assets)\n", output.c_str(), manifest->assets.size());
  return 0;
}
