#pragma once
// ImageLoader: sits beside a RawImage and fills it from a URL, showing or
// hiding its own object to match the outcome.
//
// LoadFromUrlWithoutCache(url) runs a routine on this component (so it stops
// when the object is deactivated or destroyed, and cannot begin while the
// object is inactive: callers activate it first). The request and the
// decoding follow the picture rules of RemotePicture, those of the download
// cache: http and https only, at most GameConstants::MAXIMGBYTES, the size
// checked before decoding, the decoding on the asset worker. While it runs
// nothing changes. When it ends:
//  - a connection error (also a body over the limit) logs the error text
//    and hides the object;
//  - an answer whose bytes do not decode as an image (a 404 or 500 HTML page,
//    truncated data, a picture over the decoder's limits) is treated the
//    same: log, then hide;
//  - any answer that decodes, whatever its status, logs
//    "Download <url> succes", shows the object and becomes rawImage's texture.
// An empty URL, or one that is not a web address ("ImageLoader: not a web
// address"), hides the object and sends nothing. Loads are not
// serialised: of two running loads the one that finishes last decides.
// URLs reach the log without their query string.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"

class ImageLoader : public engine::Component {
  ENGINE_COMPONENT(ImageLoader)

 public:
  // Set on the scene object, never by this class.
  engine::Ref<engine::RawImage> rawImage;

  void LoadFromUrlWithoutCache(const std::string& imageUrl);

  void RemapReferences(const engine::CloneMap& map) override { map.Remap(rawImage); }

 private:
  static engine::Routine Download(engine::Ref<ImageLoader> self, std::string imageUrl);
  void Hide();
};
