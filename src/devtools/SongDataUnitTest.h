#pragma once
// SongDataUnitTest: a developer check of a song catalogue against the
// built-in resources. Once, before its first frame, it walks songData's
// songs in order and logs, as errors, "Thieu map trong build " + id for a
// song built in (isIncludeInBuild) without a map template at "maps/" + id,
// and "Thieu level trong build " + id for any song without a chart text at
// "Level/" + its file id (Song::GetFileId); then the info line
// "Hoan thanh unit test songData". It changes nothing.
#include <memory>

#include "catalogue/SongData.h"
#include "engine/core/Component.h"

class SongDataUnitTest : public engine::Component {
  ENGINE_COMPONENT(SongDataUnitTest)

 public:
  static constexpr const char* kMapFolder = "maps/";
  static constexpr const char* kLevelFolder = "Level/";

  std::shared_ptr<SongData> songData;

  void CheckSongs() const;

  void Start() override;
};
