#include "engine/store/KeptDataFiles.h"

namespace engine {
namespace {

std::vector<std::string>& Declarations() {
  static std::vector<std::string> declared;
  return declared;
}

std::vector<std::string_view> Segments(std::string_view path) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) out.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Glob match of one segment, "*" matching any run of characters.
bool SegmentMatches(std::string_view pattern, std::string_view text) {
  size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = t;
    } else if (p < pattern.size() && Lower(pattern[p]) == Lower(text[t])) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool KeptDataFiles::Declare(std::initializer_list<std::string_view> relativePaths) {
  for (std::string_view path : relativePaths) Declarations().emplace_back(path);
  return true;
}

bool KeptDataFiles::IsKept(std::string_view relativePath) {
  const std::vector<std::string_view> path = Segments(relativePath);
  for (const std::string& declared : Declarations()) {
    const std::vector<std::string_view> pattern = Segments(declared);
    if (pattern.empty() || pattern.size() > path.size()) continue;
    bool matches = true;
    for (size_t i = 0; i < pattern.size() && matches; ++i) matches = SegmentMatches(pattern[i], path[i]);
    if (matches) return true;
  }
  return false;
}

std::vector<std::string> KeptDataFiles::Declared() { return Declarations(); }

}  // namespace engine
