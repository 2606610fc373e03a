#pragma once
// LinkOpener: opens web links in the system browser, and nothing else.
//
// Only absolute http and https URLs with a host pass: the text is parsed as
// a URL (libcurl's parser), not matched by prefix, and refused when it holds
// spaces, control or non-ASCII bytes, credentials ("user:pass@host"), another
// scheme ("javascript:", "file:", "intent:" ...) or no host. A refused link
// is logged (scrubbed) and Open returns false.
//
// An accepted link opens through SDL_OpenURL when the app has a window;
// without one (headless runs, tests) it is only logged as "would open".
// Apps and tests can replace the opening step (SetOpener); validation
// always runs first.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace engine {

class LinkOpener : public WorldService {
 public:
  using Opener = std::function<bool(const std::string& url)>;

  explicit LinkOpener(World&) {}

  // True when the link was accepted and handed on.
  static bool Open(std::string_view url);
  // The normalised URL when `url` is an acceptable link, else empty with `why` set.
  static std::string Validate(std::string_view url, std::string* why = nullptr);
  // Replaces the opening step for the current world; empty restores the default.
  static void SetOpener(Opener opener);

 private:
  Opener opener_;
};

}  // namespace engine
