/*
 * Turns a content path into a text or JSON asset by locating the file, reading it whole and
 * wrapping the result under the path's last segment.
 */
#include "engine/assets/DataResources.h"

#include "engine/log/Log.h"

namespace engine {
namespace {
// "ui/menu" gives "menu"; a path without a slash comes back whole.
std::string LastSegment(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::shared_ptr<TextAsset> ResourceLoader<TextAsset>::Load(const std::string& path) {
  auto file = Resources::Locate(path, {".txt", ".json", ".csv", ".bytes", ""});
  if (!file) return nullptr;
  auto text = Resources::ReadText(*file);
  if (!text) return nullptr;
  // The name comes from the path asked for, so "ui/help" found as a ".json" file is still named
  // "help".
  return std::make_shared<TextAsset>(LastSegment(path), std::vector<uint8_t>(text->begin(), text->end()));
}

std::shared_ptr<JsonAsset> ResourceLoader<JsonAsset>::Load(const std::string& path) {
  auto file = Resources::Locate(path, {".json"});
  if (!file) return nullptr;
  auto text = Resources::ReadText(*file);
  if (!text) return nullptr;
  JsonResult parsed = ParseJson(*text);
  if (!parsed.ok()) {
    Log::Error("Resources: '" + path + "' is not valid JSON: " + parsed.error);
    return nullptr;
  }
  return std::make_shared<JsonAsset>(LastSegment(path), std::move(*text), std::move(parsed.value));
}

}  // namespace engine
