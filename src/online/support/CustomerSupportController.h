#pragma once
// CustomerSupportController: the support screen: four social links and the
// e-mail and feedback panels.
//
// At its start (the screen's first activation) it asks the supporter
// function once what it holds for the device; the answer, or the failure,
// is kept for the object's life (isUserInformationDone never goes back).
// While cloud calls are off no answer could ever come, so the request
// counts as failed at once and the panels open unfilled.
//
// ShowSubmitEmailScreen / ShowFeedbackScreen each start a routine on this
// object: the overlay fades in (AlphaLoading 0.5 s), the routine waits for
// the information, starts the fade-out (0.5 s) and shows the panel with the
// information in that frame. Every tap starts its own routine. While the
// information is still awaited the overlay offers its close: its "Close"
// button or the back key gives the wait up, the overlay goes, the panel
// stays shut and its failure toast shows (SubmitEmailUI::kFailed or
// SubmitFeedbackUI::kFailed), in the frame of the press.
//
// OnClickFacebook / Youtube / Discord / Tiktok hand "CSFBU", "CSYTU",
// "CSDISU" or "CSTTU", as they are at the tap, to the engine's link
// opener, which opens http and https links only and logs any other.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "online/GetUserInformationResponse.h"
#include "online/support/SubmitEmailUI.h"
#include "online/support/SubmitFeedbackUI.h"

class CustomerSupportController : public engine::Component {
  ENGINE_COMPONENT(CustomerSupportController)

 public:
  static constexpr float kFadeSeconds = 0.5f;

  engine::Ref<SubmitEmailUI> submitEmailUI;
  engine::Ref<SubmitFeedbackUI> submitFeedbackUI;
  std::optional<GetUserInformationResponse> userInformation;
  bool isUserInformationDone = false;

  void Start() override;

  void GetUserInformation();
  void ShowSubmitEmailScreen();
  void ShowFeedbackScreen();
  void OnClickFacebook();
  void OnClickYoutube();
  void OnClickDiscord();
  void OnClickTiktok();
  // Deactivates the screen.
  void Close();

  void RemapReferences(const engine::CloneMap& map) override {
    map.Remap(submitEmailUI);
    map.Remap(submitFeedbackUI);
  }

 private:
  enum class Panel { Email, Feedback };
  engine::Routine OpenPanel(Panel panel);
};
