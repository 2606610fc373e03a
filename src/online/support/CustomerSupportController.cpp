/*
 * Fetches the supporter information once and holds the two panels back until that request has
 * settled. Start sends it, and its callbacks set isUserInformationDone. Each OpenPanel routine
 * waits on that flag behind the loading overlay, then hands userInformation, still empty after a
 * failure, to its panel. The link and close handlers use none of this state.
 */
#include "online/support/CustomerSupportController.h"

#include <memory>

#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/services/LinkOpener.h"
#include "online/ApplicationClient.h"
#include "online/ISupporterClient.h"
#include "ui/AlphaLoading.h"
#include "ui/ToastManager.h"

void CustomerSupportController::Start() { GetUserInformation(); }

void CustomerSupportController::GetUserInformation() {
  if (isUserInformationDone) return;
  if (GameConstants::ISCLLAPI < 1 || !ApplicationClient::Instance) {
    isUserInformationDone = true;
    return;
  }
  // The answer can come after the screen has gone, so the callbacks look the controller up through
  // a Ref instead of capturing `this`.
  engine::Ref<CustomerSupportController> self(this);
  ApplicationClient::Instance->SupporterClient().GetUserInformation(
      [self](const GetUserInformationResponse& reply) {
        if (CustomerSupportController* screen = self.get()) {
          // Stored before the flag is set, so that a routine released by the flag finds the
          // information in place.
          screen->userInformation = reply;
          screen->isUserInformationDone = true;
        }
      },
      [self] {
        if (CustomerSupportController* screen = self.get()) screen->isUserInformationDone = true;
      });
}

void CustomerSupportController::ShowSubmitEmailScreen() { StartCoroutine(OpenPanel(Panel::Email)); }

void CustomerSupportController::ShowFeedbackScreen() { StartCoroutine(OpenPanel(Panel::Feedback)); }

engine::Routine CustomerSupportController::OpenPanel(Panel panel) {
  AlphaLoading* overlay = AlphaLoading::Instance();
  if (overlay) overlay->StartLoading(kFadeSeconds);
  // A slow supporter function must not hold the player: the overlay's Close
  // or the back key gives the wait up, with the panel's failure toast.
  auto givenUp = std::make_shared<bool>(false);
  // Offered only while the answer is pending; otherwise the wait below ends at once and there is
  // nothing to give up.
  if (overlay && !isUserInformationDone)
    overlay->OfferClose([givenUp, panel] {
      *givenUp = true;
      const char* failed = panel == Panel::Email ? SubmitEmailUI::kFailed : SubmitFeedbackUI::kFailed;
      ShowToast(failed);
    });
  // The routine runs on this object and ends with it.
  const bool* gaveUp = givenUp.get();
  // The raw pointer stays valid during the wait because `givenUp` lives in this routine's frame.
  co_await engine::WaitUntil([this, gaveUp] { return isUserInformationDone || *gaveUp; });
  // Checked before the panel opens: if the press and the answer both come before the routine
  // resumes, giving up wins and no panel follows the failure toast.
  if (*givenUp) co_return;
  if (AlphaLoading* shown = AlphaLoading::Instance()) shown->EndLoading(kFadeSeconds);
  if (panel == Panel::Email) {
    if (SubmitEmailUI* ui = submitEmailUI.get()) ui->Show(userInformation);
  } else if (SubmitFeedbackUI* ui = submitFeedbackUI.get()) {
    ui->Show(userInformation);
  }
}

void CustomerSupportController::OnClickFacebook() { engine::LinkOpener::Open(GameConstants::CSFBU); }

void CustomerSupportController::OnClickYoutube() { engine::LinkOpener::Open(GameConstants::CSYTU); }

void CustomerSupportController::OnClickDiscord() { engine::LinkOpener::Open(GameConstants::CSDISU); }

void CustomerSupportController::OnClickTiktok() { engine::LinkOpener::Open(GameConstants::CSTTU); }

void CustomerSupportController::Close() { gameObject()->SetActive(false); }
