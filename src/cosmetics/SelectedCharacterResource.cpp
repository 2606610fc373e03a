#include "cosmetics/SelectedCharacterResource.h"

// Nothing to set up yet beyond what the base does.
void SelectedCharacterResource::OnInstanceCreated() { Singleton<SelectedCharacterResource>::OnInstanceCreated(); }
