#include "cosmetics/CharacterResource.h"

#include "cosmetics/PrefixedCharacterResource.h"

bool CharacterResource::IsVoiceEnabled() const { return PrefixedCharacterResource("", id).IsVoiceEnabled(); }
