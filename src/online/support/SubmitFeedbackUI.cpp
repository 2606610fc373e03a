/*
 * Gathers e-mail, kind and text into one request and reports its outcome as a toast. Start fills
 * the drop-down from kFeedbackTypeNames, whose order OnSubmitFeedback relies on when it sends the
 * option's position as the kind.
 */
#include "online/support/SubmitFeedbackUI.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "online/ISupporterClient.h"
#include "online/support/FeedbackType.h"
#include "online/support/SupportPanelRequest.h"
#include "ui/ToastManager.h"
#include "util/TextUtil.h"

void SubmitFeedbackUI::Start() {
  if (!feedbackType) return;
  std::vector<std::string> names(kFeedbackTypeNames.begin(), kFeedbackTypeNames.end());
  feedbackType->AddOptions(names);
}

void SubmitFeedbackUI::Show(const std::optional<GetUserInformationResponse>& information) {
  gameObject()->SetActive(true);
  // Unlike the e-mail panel, an empty stored address leaves the field alone, so an address typed
  // earlier survives reopening.
  if (information && !information->Email().empty() && emailInput) emailInput->set_text(information->Email());
}

void SubmitFeedbackUI::Hide() { gameObject()->SetActive(false); }

void SubmitFeedbackUI::OnSubmitFeedback() {
  const std::string email = emailInput ? emailInput->text() : std::string();
  const std::string content = feedbackInput ? feedbackInput->text() : std::string();
  // The e-mail is checked first, so with both fields wrong only its toast shows.
  if (!TextUtil::IsValidEmail(email)) return ShowToast(kInvalidEmail);
  // Only a text of no characters is refused; blanks count as content.
  if (content.empty()) return ShowToast(kNoFeedback);
  ISupporterClient* client = SupportPanelRequest::ClientOrToast(kFailed);
  if (!client) return;
  SendFeedbackRequest request;
  // The second option has position 1, which is Bug; without a drop-down the kind is 0, Others.
  request.feedback.type = feedbackType ? feedbackType->value() : 0;
  request.feedback.SetContent(content);
  request.feedback.SetEmail(email);
  engine::Ref<engine::GameObject> panel(gameObject());
  client->SendFeedback(
      request,
      [panel](const SendFeedbackResponse& reply) {
        if (!reply.Success()) return ShowToast(reply.Message());
        SupportPanelRequest::Succeeded(panel, kSuccess);
      },
      [] { ShowToast(kFailed); });
}
