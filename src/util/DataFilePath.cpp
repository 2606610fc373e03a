#include "util/DataFilePath.h"

#include "engine/log/Log.h"
#include "engine/store/AppPaths.h"

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The name as it may appear in a log line: control bytes shown as '?'.
std::string Printable(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return out;
}

}  // namespace

bool DataFilePath::IsSafeName(std::string_view name) {
  std::string_view rest = name;
  if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  if (rest.empty()) return false;
  if (rest.front() == '/') return false;  // "//host/..." and the like
  if (rest.find("..") != std::string_view::npos) return false;
  if (rest.find('\\') != std::string_view::npos) return false;
  for (unsigned char c : rest)
    if (c < 0x20 || c == 0x7f) return false;  // NUL, tab, newline ...: never part of a cache name
  if (rest.size() >= 2 && IsAsciiLetter(rest[0]) && rest[1] == ':') return false;
  return true;
}

std::optional<std::string> DataFilePath::Resolve(std::string_view name) {
  if (!IsSafeName(name)) {
    engine::Log::Error("Refused file name \"" + Printable(name) + "\": it must name a file inside the data folder");
    return std::nullopt;
  }
  return engine::AppPaths::persistentDataPath().string() + "/" + std::string(name);
}
