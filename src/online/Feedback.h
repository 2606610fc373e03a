#pragma once
// Feedback: one message the player sends from the feedback screen. A new one
// names this install (the engine's device id) and this app's package; made
// outside an engine world (plain record checks) the two stay empty.
#include <cstdint>
#include <string>

#include "online/support/FeedbackType.h"
#include "util/IRequestBody.h"

struct Feedback : IRequestBody {
  std::string userId;
  int32_t type = 0;
  std::string gamePackageId;
  std::string email;
  std::string content;

  Feedback();

  FeedbackType Type() const { return static_cast<FeedbackType>(type); }
  void SetType(FeedbackType value) { type = static_cast<int32_t>(value); }
  const std::string& Email() const { return email; }
  void SetEmail(std::string value) { email = std::move(value); }
  const std::string& Content() const { return content; }
  void SetContent(std::string value) { content = std::move(value); }

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"userId", &Feedback::userId}, JsonField{"type", &Feedback::type},
                           JsonField{"gamePackageId", &Feedback::gamePackageId}, JsonField{"email", &Feedback::email},
                           JsonField{"content", &Feedback::content});
  }
};
