/*
 * Ties a button's visibility and its click to one configured link, read afresh by each handler.
 */
#include "app/PrivacyPolicyUI.h"

#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/services/LinkOpener.h"

void PrivacyPolicyUI::Start() { gameObject()->SetActive(!GameConstants::POLICYURL.empty()); }

void PrivacyPolicyUI::OnClick() { engine::LinkOpener::Open(GameConstants::POLICYURL); }
