#pragma once
// FileHelper: addresses of files shipped inside the app package.
#include <string>
#include <string_view>

class FileHelper {
 public:
  FileHelper() = delete;

  // "jar:file://" + the app package path + "!/assets/" + path, joined
  // exactly: no separator is added or removed, so "" ends in "!/assets/"
  // and "/a" in "!/assets//a". The package path is the deployment setting
  // PACKAGE_PATH (the engine's streaming folder unless set), read anew on
  // each call; the form is the same on every platform.
  static std::string GetStreamingAssetPath(std::string_view path);
};
