/*
 * Extends the common request head with an email, listed for JSON on top of the inherited fields.
 */
#pragma once
// FollowUsRequest: body of "/supporter/follow-us".
#include <string>

#include "online/ExtendedRequest.h"

struct FollowUsRequest : ExtendedRequest {
  std::string email;

  static constexpr auto JsonFields() {
    return JsonFieldsAfter<ExtendedRequest>(JsonField{"email", &FollowUsRequest::email});
  }
};
