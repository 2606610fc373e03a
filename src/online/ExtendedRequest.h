#pragma once
// ExtendedRequest: the common head of the supporter and leaderboard requests
// (who asks, for which game, on which system). Only its subclasses are sent;
// it stays an aggregate (no protected constructor) so that `Subclass{}` works.
#include <string>

#include "util/IRequestBody.h"

struct ExtendedRequest : IRequestBody {
  std::string deviceId;
  std::string gamePackageId;
  std::string os;

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"deviceId", &ExtendedRequest::deviceId},
                           JsonField{"gamePackageId", &ExtendedRequest::gamePackageId},
                           JsonField{"os", &ExtendedRequest::os});
  }
};
