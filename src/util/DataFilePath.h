#pragma once
// DataFilePath: turns a file name given by the download cache's callers into
// a path inside the app's data folder, as data folder + "/" + name.
//
// The names come from outside (banner ids from the banner service, song ids
// from the backend), so a name that could reach outside the data folder is
// refused: an empty name, one containing "..", "\" or a control character
// (NUL, tab, newline, DEL ...), as the ".dat" store refuses, a drive ("x:"), or
// any other absolute form. One leading "/" is allowed because the chart and
// song-data callers pass "/<id>.json"; it gives a doubled separator, which
// the file system reads as one. Accepted names are joined unchanged.
#include <optional>
#include <string>
#include <string_view>

class DataFilePath {
 public:
  DataFilePath() = delete;

  static bool IsSafeName(std::string_view name);
  // The path for `name`, or nothing after logging an error for a refused name.
  static std::optional<std::string> Resolve(std::string_view name);
};
