// Application::deviceUniqueIdentifier, beside the data-folder code it keeps
// its file with (the platform layer itself has no files).
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/AppPaths.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/KeptDataFiles.h"

namespace engine {

namespace {

constexpr const char* kDeviceIdFile = "device_id";
const bool kKept = KeptDataFiles::Declare({kDeviceIdFile});

bool IsDeviceId(const std::string& text) {
  return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string NewDeviceId() {
  std::random_device source;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  while (id.size() < 32) {
    uint32_t bits = source();
    for (int i = 0; i < 8; ++i, bits >>= 4) id += kHex[bits & 0xF];
  }
  return id;
}

}  // namespace

std::string Application::deviceUniqueIdentifier() {
  Platform& platform = Platform::Get();
  if (!platform.deviceUniqueIdentifier.empty()) return platform.deviceUniqueIdentifier;
  const auto file = AppPaths::persistentDataPath() / kDeviceIdFile;
  std::string kept;
  if (std::ifstream in(file); in) {
    std::getline(in, kept);
    while (!kept.empty() && (kept.back() == '\r' || kept.back() == ' ')) kept.pop_back();
  }
  if (!IsDeviceId(kept)) {
    kept = NewDeviceId();
    std::string why;
    if (!WriteTextAtomic(file, kept, &why)) Log::Warning("Application: could not keep the device id: " + why);
  }
  platform.deviceUniqueIdentifier = kept;
  return kept;
}

size_t Application::RemoveStaleDeviceIdTemporaries() {
  return RemoveStaleTemporaries(AppPaths::persistentDataPath(),
                                [](std::string_view target) { return target == kDeviceIdFile; });
}

}  // namespace engine
