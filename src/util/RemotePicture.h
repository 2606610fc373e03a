#pragma once
// RemotePicture: the rules for a picture that a server names, shared by the
// download cache (ImageDownloader) and the banner picture loader
// (ImageLoader), so that both take exactly the same pictures:
//  - the address must be http or https; anything else (a "file:" address
//    would read the device's own files) is refused before any request, with
//    "<what>: not a web address (<address>)" in the log;
//  - the body may hold at most GameConstants::MAXIMGBYTES, and must keep
//    arriving (GameConstants::LOWSPDSEC); otherwise the request ends as a
//    connection error ("Downloaded file is too large", or a stall);
//  - the picture's size is read from its header and checked before any pixel
//    is decoded, and a PNG whose chunk checksums fail is refused
//    (engine::Texture2D::LoadImage), so no damaged picture is shown or kept;
//    the decoding runs on the engine's asset worker, so no frame waits for a
//    large picture.
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"

class RemotePicture {
 public:
  RemotePicture() = delete;

  // The request for `url` (it starts at the next frame), or nullptr for an
  // address that is not a web address.
  static std::shared_ptr<engine::WebRequest> Request(const std::string& url, std::string_view what);

  // What the worker made of an answer's bytes: the picture, or, when asked
  // for, only its PNG encoding; `failure` says why there is neither.
  struct Decoded {
    std::shared_ptr<engine::Texture2D> texture;
    std::vector<uint8_t> png;
    std::string failure;
  };
  // Decodes `body` on the asset worker, encoding it as PNG there too with
  // `encodePng`. The flag turns true on the main thread, at a frame start
  // after the job, when `result` holds what it made.
  static std::shared_ptr<bool> DecodeOnWorker(std::vector<uint8_t> body, bool encodePng,
                                              std::shared_ptr<Decoded> result);

  // The thread that decoded the last picture, for tests that check no frame
  // did it; reset with every world.
  static std::atomic<std::thread::id> lastDecodeThread;
};
