#pragma once
// FollowUsResponse: the answer of "/supporter/follow-us". Its `success` is
// true unless the body says false: the function promises no member, while
// its refusals (401, 500) carry {"success": false}.
#include "online/GeneralResponse.h"

struct FollowUsResponse : GeneralResponse {
  bool subscribed = false;

  FollowUsResponse() { success = true; }

  bool Success() const { return success; }
  bool Subscribed() const { return subscribed; }

  static constexpr auto JsonFields() {
    return JsonFieldsAfter<GeneralResponse>(JsonField{"subscribed", &FollowUsResponse::subscribed});
  }
};
