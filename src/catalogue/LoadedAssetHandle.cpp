/*
 * Destroys the held object through its Ref, so one already destroyed elsewhere is skipped.
 */
#include "catalogue/LoadedAssetHandle.h"

#include "engine/core/Objects.h"

void LoadedAssetHandle::Dispose() {
  if (engine::Object* live = asset.get()) engine::Destroy(live);
}
