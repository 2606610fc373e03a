/*
 * Checks the typed address against the kept information and sends it, reporting the outcome as a
 * toast. Show must come first for the duplicate check to have anything to compare with; without
 * information only the format is checked.
 */
#include "online/support/SubmitEmailUI.h"

#include "engine/core/GameObject.h"
#include "online/ISupporterClient.h"
#include "online/support/SupportPanelRequest.h"
#include "ui/ToastManager.h"
#include "util/TextUtil.h"

void SubmitEmailUI::Show(const std::optional<GetUserInformationResponse>& information) {
  userInformation = information;
  gameObject()->SetActive(true);
  if (userInformation && emailInput) emailInput->set_text(userInformation->Email());
}

void SubmitEmailUI::Hide() { gameObject()->SetActive(false); }

void SubmitEmailUI::OnSubmitEmail() {
  const std::string email = emailInput ? emailInput->text() : std::string();
  if (!TextUtil::IsValidEmail(email)) return ShowToast(kInvalidEmail);
  if (userInformation && email == userInformation->Email()) return ShowToast(kAlreadySubmitted);
  ISupporterClient* client = SupportPanelRequest::ClientOrToast(kFailed);
  // ClientOrToast has already shown the failure toast when there is no client.
  if (!client) return;
  FollowUsRequest request;
  request.email = email;
  // The answer arrives later, so the callback keeps a Ref to the panel's object rather than
  // `this`.
  engine::Ref<engine::GameObject> panel(gameObject());
  client->FollowUs(
      request,
      [panel](const FollowUsResponse& response) {
        if (!response.Success()) return ShowToast(kFailed);
        SupportPanelRequest::Succeeded(panel, kSuccess);
      },
      [] { ShowToast(kFailed); });
}
