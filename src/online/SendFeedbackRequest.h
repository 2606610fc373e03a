/*
 * Wraps the caller's feedback record as a JSON body with the one member "feedback".
 */
#pragma once
// SendFeedbackRequest: body of "/supporter/feedback".
#include "online/Feedback.h"

struct SendFeedbackRequest : IRequestBody {
  Feedback feedback;

  static constexpr auto JsonFields() { return std::make_tuple(JsonField{"feedback", &SendFeedbackRequest::feedback}); }
};
