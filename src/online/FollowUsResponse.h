#pragma once
// FollowUsResponse: the answer of "/supporter/follow-us".
#include "online/GeneralResponse.h"

struct FollowUsResponse : GeneralResponse {
  bool subscribed = false;

  bool Subscribed() const { return subscribed; }

  static constexpr auto JsonFields() {
    return JsonFieldsAfter<GeneralResponse>(JsonField{"subscribed", &FollowUsResponse::subscribed});
  }
};
