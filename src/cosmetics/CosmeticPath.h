#pragma once
// CosmeticPath: the template path of a stored or downloaded cosmetic id
// under its folder. Such ids come from outside, so only a safe id names a
// path; any other gives the empty path, which no source finds.
#include <string>
#include <string_view>

#include "util/SafeFileId.h"

namespace CosmeticPath {

inline std::string Of(std::string_view folder, const std::string& id) {
  return SafeFileId::IsSafe(id) ? std::string(folder) + id : std::string();
}

}  // namespace CosmeticPath
