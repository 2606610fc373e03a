#pragma once
// Turns a video player's url into a local file path. Plain paths and file://
// URLs (percent-escapes decoded) are accepted; any other scheme is refused,
// because the player only plays local files (online video goes through a
// VideoStream, which may map an address to a local file).
#include <string>
#include <string_view>

namespace engine {

// False with the reason in `error` when `url` does not name a local file.
bool ToLocalVideoPath(std::string_view url, std::string& path, std::string& error);

}  // namespace engine
