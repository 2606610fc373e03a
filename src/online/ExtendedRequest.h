#pragma once
// ExtendedRequest: the common head of the supporter and leaderboard requests
// (who asks, for which game, on which system). Only its subclasses are sent.
// A new one names this install (the engine's device id), this app's package
// and "android"; made outside an engine world (plain record checks) the
// three stay empty.
#include <string>

#include "util/IRequestBody.h"

struct ExtendedRequest : IRequestBody {
  std::string deviceId;
  std::string gamePackageId;
  std::string os;

  ExtendedRequest();

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"deviceId", &ExtendedRequest::deviceId},
                           JsonField{"gamePackageId", &ExtendedRequest::gamePackageId},
                           JsonField{"os", &ExtendedRequest::os});
  }
};
