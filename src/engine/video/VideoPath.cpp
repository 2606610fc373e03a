/*
 * Decides whether an address names a local file and extracts its path. ToLocalVideoPath looks for
 * a scheme first: text without one is taken unchanged as a path, and only a file scheme goes on to
 * host checking and percent-decoding. Whether the file exists is not tested here.
 */
#include "engine/video/VideoPath.h"

#include <cctype>

namespace engine {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes "%20" to a space; a '%' without two hex digits after it is kept as it is, so "100%.mp4"
// survives.
std::string PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

// The scheme of "scheme://rest", or empty when `url` has none.
std::string_view SchemeOf(std::string_view url) {
  size_t colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0) return {};
  for (size_t i = 0; i < colon; ++i) {
    char c = url[i];
    bool ok = std::isalpha(static_cast<unsigned char>(c)) || (i > 0 && (std::isdigit(static_cast<unsigned char>(c)) ||
                                                                        c == '+' || c == '-' || c == '.'));
    if (!ok) return {};
  }
  return url.substr(0, colon);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

bool ToLocalVideoPath(std::string_view url, std::string& path, std::string& error) {
  if (url.empty()) {
    error = "no video url set";
    return false;
  }
  std::string_view scheme = SchemeOf(url);
  if (scheme.empty()) {
    path = std::string(url);
    return true;
  }
  if (!EqualsNoCase(scheme, "file")) {
    error = "only local files can be played, not " + std::string(scheme) + " addresses";
    return false;
  }
  std::string_view rest = url.substr(scheme.size() + 3);
  if (rest.starts_with("localhost/")) rest.remove_prefix(9);
  if (!rest.starts_with('/')) {
    error = "a file url must name an absolute path on this machine";
    return false;
  }
  path = PercentDecode(rest);
  return true;
}

}  // namespace engine
