#include "online/support/SubmitEmailUI.h"

#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "online/ApplicationClient.h"
#include "online/ISupporterClient.h"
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
  if (GameConstants::ISCLLAPI < 1 || !ApplicationClient::Instance) return ShowToast(kFailed);
  FollowUsRequest request;
  request.email = email;
  engine::Ref<SubmitEmailUI> self(this);
  ApplicationClient::Instance->SupporterClient().FollowUs(
      request,
      [self](const FollowUsResponse& response) {
        if (!response.Success()) return ShowToast(kFailed);
        ShowToast(kSuccess);
        if (SubmitEmailUI* panel = self.get()) panel->Hide();
      },
      [] { ShowToast(kFailed); });
}
