/*
 * Carries an e-mail address and a subscription flag, matched by name through JsonFields; when read
 * by JsonRecordReader, an absent or wrongly typed member leaves the default, empty or false.
 */
#pragma once
// GetUserInformationResponse: the answer of "/supporter/user-information".
#include <string>

#include "util/IRequestBody.h"

struct GetUserInformationResponse : IRequestBody {
  std::string email;
  bool subscribed = false;

  const std::string& Email() const { return email; }
  bool Subscribed() const { return subscribed; }

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"email", &GetUserInformationResponse::email},
                           JsonField{"subscribed", &GetUserInformationResponse::subscribed});
  }
};
