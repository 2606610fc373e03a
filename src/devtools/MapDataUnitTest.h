#pragma once
// MapDataUnitTest: a developer check of stage maps' music. Once, before its
// first frame, it runs TestAllMusicFileInMapData, which only logs: it
// changes nothing.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/MapData.h"

class MapDataUnitTest : public engine::Component {
  ENGINE_COMPONENT(MapDataUnitTest)

 public:
  std::vector<engine::Ref<MapData>> listMap;

  // Logs "TestAllMusicFileInMapData" (info), then for each listed map that
  // still exists, with its object's name, as errors:
  //   no instrumental clip:      "Chua gan file nhac cho map " + name
  //   an instrumental misnamed:  "File nhac inst gan vao map bi sai ten " + name
  //   a voice clip misnamed:     "File nhac voice gan vao map bi sai ten " + name
  // (the voice is tested whether or not the instrumental is there; a map
  // without a voice clip is fine).
  void TestAllMusicFileInMapData() const;
  // A clip's name fits a map when the map's name, lower-cased, holds the
  // clip name's part before its first "_", lower-cased ("forest_Inst" fits
  // "Map_Forest"); an empty part fits every map.
  static bool IsMusicNameOfMap(std::string_view clipName, std::string_view mapName);

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
