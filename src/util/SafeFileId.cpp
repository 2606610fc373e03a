/*
 * Checks an id byte by byte against fixed ASCII ranges, so the locale plays no part and non-ASCII
 * bytes are refused.
 */
#include "util/SafeFileId.h"

namespace SafeFileId {

bool IsSafe(std::string_view id) {
  if (id.empty() || id.size() > 64 || id.front() == '.') return false;
  for (char c : id) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

}  // namespace SafeFileId
