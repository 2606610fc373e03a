#pragma once
// SendFeedbackResponse: the answer of "/supporter/feedback": whether the
// feedback was taken, its id at the service, and a text for the player when
// it was not.
#include <string>

#include "online/GeneralResponse.h"

struct SendFeedbackResponse : GeneralResponse {
  std::string id;
  std::string message;

  bool Success() const { return success; }
  const std::string& FeedbackId() const { return id; }
  const std::string& Message() const { return message; }

  static constexpr auto JsonFields() {
    return JsonFieldsAfter<GeneralResponse>(JsonField{"id", &SendFeedbackResponse::id},
                                            JsonField{"message", &SendFeedbackResponse::message});
  }
};
