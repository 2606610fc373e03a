#pragma once
// SubmitFeedbackUI: the support screen's panel where the player sends
// feedback of a chosen kind to the supporter function.
//
// Before its first frame it appends one option per FeedbackType, in value
// order, to feedbackType (which the scene leaves empty), so that the chosen
// option's position is the kind sent.
// Show(information): activates the panel and puts the information's e-mail,
// when there is one and it is not empty, into emailInput.
// OnSubmitFeedback: a refused e-mail or an empty text only toasts;
// otherwise a Feedback is sent. An answer with "success" true toasts
// "Success!" and hides (texts and kind kept); one with false toasts its
// message as it came; a failure toasts "Submit feedback failed, please try
// again!". While cloud calls are off the failure toast comes at once and
// nothing is sent. Hide only deactivates the panel.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "online/GetUserInformationResponse.h"

class SubmitFeedbackUI : public engine::Component {
  ENGINE_COMPONENT(SubmitFeedbackUI)

 public:
  static constexpr const char* kInvalidEmail = "Please submit your correct email!";
  static constexpr const char* kNoFeedback = "Please input your feedback!";
  static constexpr const char* kSuccess = "Success!";
  static constexpr const char* kFailed = "Submit feedback failed, please try again!";

  engine::Ref<engine::InputField> emailInput;
  engine::Ref<engine::InputField> feedbackInput;
  engine::Ref<engine::Dropdown> feedbackType;

  void Start() override;

  void Show(const std::optional<GetUserInformationResponse>& information);
  void Hide();
  void OnSubmitFeedback();

  void RemapReferences(const engine::CloneMap& map) override {
    map.Remap(emailInput);
    map.Remap(feedbackInput);
    map.Remap(feedbackType);
  }
};
