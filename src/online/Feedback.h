#pragma once
// Feedback: one message the player sends from the feedback screen.
#include <cstdint>
#include <string>

#include "util/IRequestBody.h"

struct Feedback : IRequestBody {
  std::string userId;
  int32_t type = 0;
  std::string gamePackageId;
  std::string email;
  std::string content;

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"userId", &Feedback::userId}, JsonField{"type", &Feedback::type},
                           JsonField{"gamePackageId", &Feedback::gamePackageId}, JsonField{"email", &Feedback::email},
                           JsonField{"content", &Feedback::content});
  }
};
