/*
 * Checks that the music clips attached to the listed maps have names that fit their map. Start
 * runs the check once, and its findings go to the log alone.
 */
#include "devtools/MapDataUnitTest.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "util/TextUtil.h"

bool MapDataUnitTest::IsMusicNameOfMap(std::string_view clipName, std::string_view mapName) {
  // Without a "_" the search gives npos and substr takes the whole name, so "Forest" is compared
  // as it stands.
  const std::string_view part = clipName.substr(0, clipName.find('_'));
  return TextUtil::ToLower(mapName).find(TextUtil::ToLower(part)) != std::string::npos;
}

void MapDataUnitTest::TestAllMusicFileInMapData() const {
  engine::Log::Info("TestAllMusicFileInMapData");
  for (const auto& map : listMap) {
    if (!map) continue;
    const std::string& name = map->gameObject()->name();
    if (!map->musicInst) {
      engine::Log::Error("Chua gan file nhac cho map " + name);
    } else if (!IsMusicNameOfMap(map->musicInst->name(), name)) {
      engine::Log::Error("File nhac inst gan vao map bi sai ten " + name);
    }
    if (map->musicVoice && !IsMusicNameOfMap(map->musicVoice->name(), name))
      engine::Log::Error("File nhac voice gan vao map bi sai ten " + name);
  }
}

void MapDataUnitTest::Start() { TestAllMusicFileInMapData(); }

void MapDataUnitTest::RemapReferences(const engine::CloneMap& map) {
  // Each list entry is remapped in place, so a clone's list keeps its length and order.
  for (auto& stage : listMap) map.Remap(stage);
}
