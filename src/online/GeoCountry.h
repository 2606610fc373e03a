#pragma once
// GeoCountry: in which country the device is, asked of the IP-geolocation
// service at the deployment's GEO_SERVICE_URL + "/json" (https by default:
// the answer decides what the player is shown, and the player's address
// should not travel in the clear). The GET carries no header, no query and
// no token, and is bounded by kTimeoutSeconds and kMaxBodyBytes.
//
// GetCurrentGeoCountry(callback) is a routine the caller starts on an object
// of its own; the callback gets (found, country code):
//   - cloud calls off ("ISCLLAPI" below 1): the routine ends on its first
//     step, nothing sent, no callback;
//   - a connection error or an error status: the error logged, (false, "");
//   - a JSON object with "status": (status == "success", its "countryCode"
//     text, "" when that is missing or not a text);
//   - anything else (not JSON, not an object, no "status"): (false, "").
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class GeoCountry : public engine::Component {
  ENGINE_COMPONENT(GeoCountry)

 public:
  static constexpr double kTimeoutSeconds = 10;
  static constexpr uint64_t kMaxBodyBytes = 64 * 1024;

  static engine::Routine GetCurrentGeoCountry(std::function<void(bool, std::string)> callback);
};
