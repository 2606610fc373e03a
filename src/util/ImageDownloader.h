#pragma once
// ImageDownloader: a stateless download cache over the app's data folder.
// Files live at data folder + "/" + name (see DataFilePath for the names
// that are refused); there is no index, no expiry and no size limit, and a
// file is replaced whenever it is downloaded or written again.
//
// download(url, name, type, callback):
//  - logs "Downloading..." and "URL :: <url without its query>", sends a GET
//    under the picture rules of RemotePicture whatever the type (http and
//    https only: another address is refused with "ImageDownloader: not a web
//    address" and nothing is sent; the body may hold at most
//    GameConstants::MAXIMGBYTES, a larger one fails as "Downloaded file is too
//    large") and returns the request at once;
//  - the rest runs in a routine on a hidden host of its own that is kept
//    across scene changes and destroyed when the download ends, so a scene
//    change never cuts a download off;
//  - a connection error or a status of 400 or more logs one error line and
//    ends: no file is touched and the callback is not called;
//  - type "image": the answer is decoded (PNG or JPEG) and stored re-encoded
//    as PNG; both happen on the engine's asset job (RemotePicture), so
//    no frame waits for a large picture, and the file is written and the
//    callback called on the main thread at a later frame. An answer that
//    does not decode (an HTML error page sent with 200, truncated data, a
//    picture the decoder refuses as too large) is handled like a failed
//    request, so it never replaces a good cached image;
//  - type "json": the answer's bytes are stored unchanged when they are a
//    non-empty JSON text; anything else ("Downloaded file is not valid!")
//    is handled like a failed request and the older file stays;
//  - any other type (also ""): nothing is written, yet the download counts
//    as a success;
//  - on success: "Download 100%, save image to disc ...", the callback with
//    true, then "Downloaded finish" followed directly by the path.
// A refused name or address logs why, sends nothing, returns nullptr and
// never calls back.
//
// Every write replaces the file atomically (the engine's atomic-write
// helper, which also creates a missing sub-folder of the data folder): a
// reader sees the old file or the new one, never a torn one.
//
// Main thread only; file reads and JSON checks are synchronous, picture
// decoding is not (see "image").
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/WebRequest.h"
#include "engine/render/Sprite.h"

class ImageDownloader {
 public:
  ImageDownloader() = delete;

  using Callback = std::function<void(bool)>;

  // `unused` is accepted for the callers that pass it; it changes nothing.
  // Returns the request, or nullptr for a refused name.
  static std::shared_ptr<engine::WebRequest> download(const std::string& url, const std::string& imagePath,
                                                      const std::string& type, Callback callback = {},
                                                      bool unused = false);

  // The file as a sprite over the whole image (pivot at the centre, 100
  // pixels per unit), or nullptr: a file that cannot be read logs its
  // reason, an empty file gives nullptr silently, bytes that do not decode
  // log an error.
  static std::shared_ptr<engine::Sprite> loadSprite(std::string_view name);
  // The file's text, or "" after logging why it could not be read.
  static std::string loadText(std::string_view name);
  // Writes UTF-8 text (no byte-order mark). False, with an error logged, when
  // the name is refused or the write fails.
  static bool writeText(std::string_view name, std::string_view text);
  static bool isFileExist(std::string_view name);

  // Start-up: removes the temporaries that writes of the cache's JSON files
  // killed mid-way left in the data folder (the pictures are named by their
  // callers, who sweep their own); the number removed.
  static size_t RemoveStaleTemporaries();
};
