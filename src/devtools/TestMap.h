#pragma once
// TestMap: a developer test scene's stage, played instead of the song's own
// (`Instance`, the one created last; there may be none).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "gameplay/MapData.h"

class TestMap : public engine::Component {
  ENGINE_COMPONENT(TestMap)

 public:
  static inline engine::Ref<TestMap> Instance;

  engine::Ref<MapData> mapData;

  void Awake() override { Instance = engine::Ref<TestMap>(this); }
  void RemapReferences(const engine::CloneMap& map) override { map.Remap(mapData); }
};
