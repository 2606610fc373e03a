/*
 * Gates a support panel's request and finishes a successful one, keeping no state between the two
 * calls. A null from ClientOrToast means the player has already seen the failure text, so the
 * caller only has to stop.
 */
#include "online/support/SupportPanelRequest.h"

#include "app/GameConstants.h"
#include "online/ApplicationClient.h"
#include "online/ISupporterClient.h"
#include "ui/ToastManager.h"

ISupporterClient* SupportPanelRequest::ClientOrToast(std::string_view failed) {
  if (GameConstants::ISCLLAPI < 1 || !ApplicationClient::Instance) {
    ShowToast(failed);
    return nullptr;
  }
  return &ApplicationClient::Instance->SupporterClient();
}

void SupportPanelRequest::Succeeded(const engine::Ref<engine::GameObject>& panel, std::string_view success) {
  ShowToast(success);
  // The answer can arrive after the panel is gone; the Ref then reads empty and only the toast is
  // shown.
  if (engine::GameObject* object = panel.get()) object->SetActive(false);
}
