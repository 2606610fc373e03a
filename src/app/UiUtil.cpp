/*
 * Hands the store address to the link opener and reports no result.
 */
#include "app/UiUtil.h"

#include "app/GameConstants.h"
#include "engine/services/LinkOpener.h"

void UiUtil::OpenStore() { engine::LinkOpener::Open(GameConstants::STORE_URL); }
