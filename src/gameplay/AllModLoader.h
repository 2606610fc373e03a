#pragma once
// AllModLoader: an optional stage component that switches between several
// stages during one song. `isLoadMapDone` tells set-up that its stages are
// there; SetCurrentMap shows the current one and copies its characters
// (each only when set), companion, rating anchor (only when set), hit
// effect and game-over animation into the running controller's stage. The
// stage-switching work adds the stages' loading and the switch itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MapData;

class AllModLoader : public engine::Component {
  ENGINE_COMPONENT(AllModLoader)

 public:
  bool isLoadMapDone = true;
  std::vector<engine::Ref<MapData>> maps;
  int currentIndex = 0;

  MapData* CurrentMap() const;
  void SetCurrentMap();

  void RemapReferences(const engine::CloneMap& map) override;
};
