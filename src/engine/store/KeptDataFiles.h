#pragma once
// KeptDataFiles: the files and folders of the app data folder that belong to
// a store (settings, saves, logs, caches), so that code which names a data
// file from outside data (a download's URL path) can refuse to touch them.
//
// Each owner declares its paths once, at static initialisation, beside the
// code that makes them:
//
//   const bool kKept = engine::KeptDataFiles::Declare({"prefs.sqlite", "prefs.sqlite-wal"});
//
// A declaration is a path relative to the data folder, "/" between segments;
// a "*" inside a segment stands for any run of characters within that one
// segment ("*.dat" is every ".dat" file at the top of the folder). A path is
// kept when its leading segments match every segment of one declaration:
// the declared file or folder itself and everything under it. Letters are
// compared without case, because the data folder may sit on a file system
// that ignores it.
//
// The list is the same for every world (it describes the program, not a
// world's state), so it is never reset. Declarations happen before main;
// afterwards it is only read.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class KeptDataFiles {
 public:
  KeptDataFiles() = delete;

  // Always true, so that a declaration can initialise a namespace constant.
  static bool Declare(std::initializer_list<std::string_view> relativePaths);

  // `relativePath`: "/"-separated, already normal (no "." or ".." segments).
  static bool IsKept(std::string_view relativePath);
  static std::vector<std::string> Declared();
};

}  // namespace engine
