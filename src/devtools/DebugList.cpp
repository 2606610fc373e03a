#include "devtools/DebugList.h"

#include "save/IProgressStore.h"
#include "save/StoreRegistry.h"

void DebugList::UnlockAllChallenge() { StoreRegistry::Instance().GetProgressStore().UnlockAll(); }
