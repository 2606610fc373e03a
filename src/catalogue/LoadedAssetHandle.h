#pragma once
// LoadedAssetHandle: the disposable base of the object sources. Dispose
// destroys `asset` when it holds a live engine object; no source sets it, so
// disposing a source releases nothing (StreamingAssetResource replaces
// Dispose with a trace line).
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class LoadedAssetHandle {
 public:
  virtual ~LoadedAssetHandle() = default;
  virtual void Dispose();

 protected:
  LoadedAssetHandle() = default;
  engine::Ref<engine::Object> asset;
};
