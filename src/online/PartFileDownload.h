#pragma once
// PartFileDownload: the one way the downloaders put a downloaded file in
// place, so that no error page, empty body or cut-off transfer is ever kept
// where a valid file belongs.
//
// Download(client, url, path) is a frame-stepped routine that yields
// RequestProgress items while the transfer runs and then exactly one result:
//   - RequestContentResult (bodyFile = path, bodyLength = its size) when a
//     2xx answer with a non-empty body arrived whole: the body streamed into
//     path + ".part" (through the engine's atomic writer) and that file was
//     renamed over `path`;
//   - RequestTextResult otherwise, with `path` untouched (an older file there
//     stays) and no ".part" left:
//       "Connection error!!!"      no response, or the transfer was cut off
//                                  or stalled (less than 1 byte per second
//                                  over the low-speed window);
//       "Downloaded file is too large"  more than check.maxBodyBytes;
//       "HTTP error " + code       a status outside 200-299;
//       "Empty downloaded file!"   an empty 2xx body;
//       "Downloaded file is not valid!"  a body that `check` refuses, tested
//                                  on the ".part" before the rename;
//       "Download: not a web address"  anything but http or https (nothing sent).
// A ".part" left by an earlier crash is deleted before the request starts.
// Log lines show the URL without its query.
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "online/DownloadCheck.h"

class IWebRequestClient;

namespace PartFileDownload {

constexpr std::string_view kPartSuffix = ".part";

engine::Routine Download(IWebRequestClient& client, std::string url, std::string path, DownloadCheck check = {});

// Start-up: removes the temporaries that downloads killed mid-way left beside
// their ".part" files, in the data folder and below (a download lands where
// its caller or its URL's path says); the number removed.
size_t RemoveStaleTemporaries();

}  // namespace PartFileDownload
