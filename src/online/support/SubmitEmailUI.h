#pragma once
// SubmitEmailUI: the support screen's panel where the player leaves a
// contact e-mail for the supporter function (FollowUs).
//
// Show(information): keeps it, activates the panel and, when there is one,
// puts its e-mail into emailInput (an empty one empties the field).
// OnSubmitEmail: an address TextUtil::IsValidEmail refuses, or one equal
// (case counted) to the kept information's, only toasts; otherwise it is
// sent, "Success!" then Hide on an answer whose `success` is not false,
// "Submit failed, please try again!" on a refusal or a failure, with the
// panel left open and its text kept. While
// cloud calls are off nothing could answer, so the failure toast comes at
// once and nothing is sent. Hide only deactivates the panel.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "online/GetUserInformationResponse.h"

class SubmitEmailUI : public engine::Component {
  ENGINE_COMPONENT(SubmitEmailUI)

 public:
  static constexpr const char* kInvalidEmail = "Please submit your correct email!";
  static constexpr const char* kAlreadySubmitted = "Your email is already submitted";
  static constexpr const char* kSuccess = "Success!";
  static constexpr const char* kFailed = "Submit failed, please try again!";

  engine::Ref<engine::InputField> emailInput;
  std::optional<GetUserInformationResponse> userInformation;

  void Show(const std::optional<GetUserInformationResponse>& information);
  void Hide();
  void OnSubmitEmail();

  void RemapReferences(const engine::CloneMap& map) override { map.Remap(emailInput); }
};
