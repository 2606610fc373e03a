/*
 * Tries to load the resources each song of a catalogue needs and logs the ones that are missing.
 */
#include "devtools/SongDataUnitTest.h"

#include <string>

#include "engine/assets/DataResources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"

void SongDataUnitTest::CheckSongs() const {
  if (songData) {
    for (const auto& song : songData->listSong) {
      if (!song) continue;
      if (song->isIncludeInBuild && !engine::Resources::Load<engine::Template>(kMapFolder + song->id))
        engine::Log::Error("Thieu map trong build " + song->id);
      if (!engine::Resources::Load<engine::TextAsset>(kLevelFolder + song->GetFileId()))
        engine::Log::Error("Thieu level trong build " + song->id);
    }
  }
  // This line is logged after errors and without a catalogue as well, so it marks the end of the
  // check, not its success.
  engine::Log::Info("Hoan thanh unit test songData");
}

void SongDataUnitTest::Start() { CheckSongs(); }
