/*
 * Toggles active flags only; a tap does nothing when `screen` gives no object.
 */
#include "online/support/CustomerSupportButton.h"

#include "app/GameConstants.h"

void CustomerSupportButton::Start() { gameObject()->SetActive(GameConstants::ISCLLAPI >= 1); }

void CustomerSupportButton::Open() {
  if (engine::GameObject* target = screen.get()) target->SetActive(true);
}
