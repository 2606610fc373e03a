#pragma once
// GeneralResponse: the answer of the supporter calls that only report success.
#include "util/IRequestBody.h"

struct GeneralResponse : IRequestBody {
  bool success = false;

  static constexpr auto JsonFields() { return std::make_tuple(JsonField{"success", &GeneralResponse::success}); }
};
