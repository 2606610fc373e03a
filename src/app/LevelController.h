#pragma once
// LevelController: the process-lived play-state object (current song, mode,
// difficulty, week). `ins` is the one created last; as a Ref it reads empty
// once that object is gone, so callers test it.
//
// So far it carries only what the saved-data stores and the settings screen
// read: the current week-event id and the clearing of cached song assets.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LevelController : public engine::Component {
  ENGINE_COMPONENT(LevelController)

 public:
  static inline engine::Ref<LevelController> ins;

  // The current week-event id; empty outside events.
  std::string eventId;

  void Awake() override;

  // Removes the cached downloaded files and asset cache times of every
  // catalogue song. True when every delete succeeded or nothing needed
  // deleting; false when any cached file could not be removed, so the
  // caller can tell the player instead of claiming success. With no
  // catalogue loaded there is nothing to delete.
  bool ClearAllCachedSongAssets();
};
